// The Oracle runtime through SQL on a plain in-memory connection: each case is an SQL
// expression and the text SQLite gives for its value (NULL as nullptr), checked against
// Oracle's documented results. Day counts: 45356 is 05/03/2024.
#include "platform/db/oracle/runtime.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDate>
#include <optional>
#include <string>

#include "platform/db/datetime.h"

namespace {

// One row of a table-driven check: the expression put after SELECT, and the exact text SQLite
// returns for its value.
struct Case {
  const char* expression;
  const char* expected;  // nullptr: NULL
};

class OracleRuntime : public ::testing::Test {
 protected:
  // Each test gets a new, empty in-memory database with the runtime's functions registered, so
  // nothing one test does is seen by another.
  void SetUp() override {
    ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    norda::db::oracle::registerRuntime(db_);
  }
  void TearDown() override { sqlite3_close(db_); }

  // The value of "SELECT expression" as text; the error message when it fails.
  struct Outcome {
    bool ok = false;
    std::optional<std::string> value;
    std::string error;
  };
  // Prepares "SELECT expression", steps it once and keeps only the first column of the first row.
  // A failed prepare and a step that yields no row both take their message from sqlite3_errmsg.
  // sqlite3_finalize on a statement left null by a failed prepare is a no-op, so it runs on both
  // paths.
  Outcome evaluate(const std::string& expression) const {
    Outcome outcome;
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "SELECT " + expression;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      outcome.ok = true;
      // A null pointer from sqlite3_column_text means the value is SQL NULL, which leaves value
      // empty. The byte count is read after the text call so it measures that UTF-8 text, and
      // copying by length keeps every byte, control characters included.
      if (const auto* text = sqlite3_column_text(statement, 0))
        outcome.value =
            std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    } else {
      outcome.error = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(statement);
    return outcome;
  }

  // Runs the cases in order. ASSERT_TRUE returns only from this helper, so the first expression
  // that fails to evaluate skips the rest of its list.
  void expectCases(std::initializer_list<Case> cases) const {
    for (const Case& c : cases) {
      const Outcome outcome = evaluate(c.expression);
      ASSERT_TRUE(outcome.ok) << c.expression << ": " << outcome.error;
      // For an expected NULL, the streamed message is built only when the check fails, that is,
      // when value holds something, so dereferencing it there has a value to read. For other
      // cases, value_or puts "<NULL>" in place of a NULL result so it shows in the failure.
      if (c.expected == nullptr)
        EXPECT_FALSE(outcome.value) << c.expression << " gave " << *outcome.value;
      else
        EXPECT_EQ(outcome.value.value_or("<NULL>"), c.expected) << c.expression;
    }
  }

  sqlite3* db_ = nullptr;
};

TEST_F(OracleRuntime, ToCharOfNumbersWithoutMask) {
  // Without a mask a number prints with no zero before the point and no trailing zeros: 0.5 gives
  // ".5" and 12.0 gives "12". Text passes through unchanged, and 1e20 is printed in full rather
  // than with an exponent.
  expectCases({
      {"ora_to_char(0.5)", ".5"},
      {"ora_to_char(-0.5)", "-.5"},
      {"ora_to_char(10)", "10"},
      {"ora_to_char(12.0)", "12"},
      {"ora_to_char(0.1 + 0.2)", ".3"},  // decimal, not binary 0.30000000000000004
      {"ora_to_char(1234567.891)", "1234567.891"},
      {"ora_to_char(0.05)", ".05"},
      {"ora_to_char(1e20)", "100000000000000000000"},
      {"ora_to_char('abc')", "abc"},
      {"ora_to_char(NULL)", nullptr},
  });
}

TEST_F(OracleRuntime, ToCharOfNumbersWithDigitMasks) {
  // Each digit mask reserves one leading place for the sign, so '09' on 5 gives " 05" and on -5
  // gives "-05". A value too wide for its digits becomes one '#' per place, "###" for 123.
  // Fractions round to the mask, so 5.6 gives " 06". A '0' forces zeros from its position
  // rightwards: '9099' on 5 is the sign place, one blank, then "005". A zero value still shows its
  // last digit, "  0".
  expectCases({
      {"ora_to_char(5, '09')", " 05"},
      {"ora_to_char(-5, '09')", "-05"},
      {"ora_to_char(12, '09')", " 12"},
      {"ora_to_char(123, '09')", "###"},
      {"ora_to_char(5.6, '09')", " 06"},
      {"ora_to_char(0.6, '9')", " 1"},
      {"ora_to_char(0.4, '9')", " 0"},
      {"ora_to_char(1234, '000000000000')", " 000000001234"},
      {"ora_to_char('1234', '000000000000')", " 000000001234"},
      {"ora_to_char(0, '99')", "  0"},
      {"ora_to_char(-5, '999')", "  -5"},
      {"ora_to_char(5, '9099')", "  005"},
      {"ora_to_char(5, NULL)", nullptr},
      // The company text of the manifest window.
      {"ora_concat('(', ora_to_char(7, '09'), ') ', 'FRIGORIFICO')", "( 07) FRIGORIFICO"},
  });
}

TEST_F(OracleRuntime, ToCharOfDates) {
  // 05/03/2024 14:07:09 and 1899-12-29 06:00 (a day count before day 0).
  const std::string stamp = "(45356 + (14 * 3600 + 7 * 60 + 9) / 86400.0)";
  // The stamp adds 50829 seconds (14*3600 + 7*60 + 9) over 86400, about 0.5883 of a day, to 45356.
  // Each built string is a temporary whose c_str() stays valid until the whole expectCases call
  // ends. 'HH' is the 12-hour clock, so 14 h prints as 02 and a bare day (no fraction) as 12. Text
  // in double quotes is copied literally. For -1.25, the whole part gives the day 29/12/1899 and
  // the .25 gives 06:00.
  expectCases({
      {("ora_to_char(" + stamp + ", 'DD/MM/YYYY')").c_str(), "05/03/2024"},
      {("ora_to_char(" + stamp + ", 'dd/mm/yyyy hh24:mi:ss')").c_str(), "05/03/2024 14:07:09"},
      {("ora_to_char(" + stamp + ", 'HH:MI YY')").c_str(), "02:07 24"},
      {("ora_to_char(" + stamp + ", 'YYYY-MM-DD\"T\"HH24')").c_str(), "2024-03-05T14"},
      {"ora_to_char(45356, 'HH:MI:SS')", "12:00:00"},
      {"ora_to_char(-1.25, 'DD/MM/YYYY HH24:MI')", "29/12/1899 06:00"},
  });
}

TEST_F(OracleRuntime, ToDate) {
  // A two-digit year takes the current century. In 2024, 2024 / 100 = 20, so '24' reads as 2024;
  // because the expected text is built from the clock, the case holds in any century.
  const std::string century = std::to_string(QDate::currentDate().year() / 100);
  // A bare date yields a whole day count, and 18:00 is 0.75 of a day, giving 45356.75. A format
  // with no day gives the first of the month; one with no date keeps only the time. With 'HH' as a
  // 12-hour field, 12:30 reads as 00:30. Separators in the input need not match the format's and
  // may be left out. An empty string and NULL both give NULL.
  expectCases({
      {"ora_to_date('05/03/2024', 'DD/MM/YYYY')", "45356"},
      {"ora_to_date('5/3/2024', 'DD/MM/YYYY')", "45356"},
      {"ora_to_date('05-03-2024', 'DD/MM/YYYY')", "45356"},  // any punctuation matches
      {"ora_to_date('05032024', 'DD/MM/YYYY')", "45356"},    // punctuation left out
      {"ora_to_date('05/03/2024', 'DD/MM/YYYY HH24:MI:SS')", "45356"},
      {"ora_to_date('05/03/2024 18:00', 'DD/MM/YYYY HH24:MI')", "45356.75"},
      {"ora_to_char(ora_to_date('03/2024', 'MM/YYYY'), 'DD/MM/YYYY')", "01/03/2024"},
      {"ora_to_char(ora_to_date('12:30', 'HH:MI'), 'HH24:MI')", "00:30"},
      {"ora_to_char(ora_to_date('05/03/24', 'DD/MM/YY'), 'YYYY')", (century + "24").c_str()},
      // A date given to TO_DATE keeps only what the format shows: the loading sheet's
      // production dates are printed as to_char(to_date(d, 'DD/MM/YYYY'), 'DD/MM/YYYY').
      {"ora_to_date(45356.75, 'DD/MM/YYYY')", "45356"},
      {"ora_to_char(ora_to_date(45356.75, 'DD/MM/YYYY'), 'DD/MM/YYYY')", "05/03/2024"},
      {"ora_to_date(NULL, 'DD/MM/YYYY')", nullptr},
      {"ora_to_date('', 'DD/MM/YYYY')", nullptr},
  });
}

// Blanks around the number are ignored and exponents are accepted. The result is SQLite's own text
// for the number, so '.5' comes back as "0.5", unlike ora_to_char.
TEST_F(OracleRuntime, ToNumber) {
  expectCases({
      {"ora_to_number('-1.5')", "-1.5"},
      {"ora_to_number(' 12 ')", "12"},
      {"ora_to_number('1E3')", "1000"},
      {"ora_to_number('.5')", "0.5"},
      {"ora_to_number(7)", "7"},
      {"ora_to_number(NULL)", nullptr},
  });
}

// Truncation goes toward zero, so -2.7 gives -2. A negative place count zeroes digits left of the
// point: 1234.5 at -2 gives 1200. Without a place count, a day count loses its time of day, and
// -1.25 keeps day -1. A NULL place count makes the result NULL.
TEST_F(OracleRuntime, TruncOfNumbersAndDates) {
  expectCases({
      {"ora_trunc(2.679, 2)", "2.67"},
      {"ora_trunc(-2.7)", "-2"},
      {"ora_trunc(1234.5, -2)", "1200"},
      {"ora_trunc(-1234.5, -2)", "-1200"},
      {"ora_trunc(5, 2)", "5"},
      {"ora_trunc(45356.99)", "45356"},  // a date to its day
      {"ora_trunc(-1.25)", "-1"},        // the day of 1899-12-29 06:00
      {"ora_trunc(NULL)", nullptr},
      {"ora_trunc(2.5, NULL)", nullptr},
  });
}

TEST_F(OracleRuntime, RoundInDecimal) {
  // Rounding works on the decimal value, with halves going away from zero: 2.675 at 2 places gives
  // 2.68 and -2.5 gives -3. A carry can add a digit (9.995 gives 10). Rounding at or left of the
  // first digit can create a digit (50 at -2 gives 100) or give zero (49 gives 0). Text arguments
  // are read as numbers first.
  expectCases({
      {"ora_round(2.675, 2)", "2.68"},  // binary 2.67499999... rounds down; NUMBER is decimal
      {"ora_round(1.005, 2)", "1.01"},
      {"ora_round(0.285, 2)", "0.29"},
      {"ora_round(2.5)", "3"},
      {"ora_round(-2.5)", "-3"},
      {"ora_round(9.995, 2)", "10"},
      {"ora_round(1250, -2)", "1300"},
      {"ora_round(1249, -2)", "1200"},
      {"ora_round(0.6)", "1"},  // rounding at or before the first digit
      {"ora_round(-0.6)", "-1"},
      {"ora_round(0.4)", "0"},
      {"ora_round(50, -2)", "100"},
      {"ora_round(49, -2)", "0"},
      {"ora_round(0.06, 1)", "0.1"},
      {"ora_round(0.006, 1)", "0"},
      {"ora_round('2.675', 2)", "2.68"},
      {"ora_round(45356.5)", "45357"},  // a date at noon rounds to the next day
      {"ora_round(NULL, 2)", nullptr},
  });
}

TEST_F(OracleRuntime, ModAbsGreatestLeast) {
  // The remainder takes the dividend's sign (-11 mod 4 is -3, 11 mod -4 is 3), and a zero divisor
  // returns the dividend, 11. It is computed in decimal, so 0.3 mod 0.1 is 0. GREATEST and LEAST
  // compare by the first argument's type: 2 makes '10' a number, so 10 wins; '2' makes both text,
  // so '2' wins. Any NULL argument gives NULL.
  expectCases({
      {"ora_mod(11, 4)", "3"},
      {"ora_mod(-11, 4)", "-3"},
      {"ora_mod(11, -4)", "3"},
      {"ora_mod(11, 0)", "11"},
      {"ora_mod(0.3, 0.1)", "0"},
      {"ora_mod(4.9, 3.1)", "1.8"},
      {"ora_mod(NULL, 2)", nullptr},
      {"ora_abs(-2.5)", "2.5"},
      {"ora_abs(-3)", "3"},
      {"ora_greatest(1, 3, 2)", "3"},
      {"ora_least(1, 3, 2)", "1"},
      {"ora_greatest(2, '10')", "10"},   // compared as numbers: the first is one
      {"ora_greatest('2', '10')", "2"},  // compared as text
      {"ora_least('b', 'a', 'c')", "a"},
      {"ora_greatest(1, NULL)", nullptr},
  });
}

TEST_F(OracleRuntime, Division) {
  // Division is decimal even between integers. A NULL on either side gives NULL before any zero
  // divisor is looked at, so NULL / 0 is NULL rather than an error.
  expectCases({
      {"ora_div(7, 2)", "3.5"},  // SQLite's own 7 / 2 is 3
      {"ora_div(-7, 2)", "-3.5"},
      {"ora_div(6, 3)", "2"},
      {"ora_div(0.3, 0.1)", "3"},
      {"ora_div(1, NULL)", nullptr},
      {"ora_div(NULL, 0)", nullptr},
  });
}

TEST_F(OracleRuntime, Substr) {
  // Positions and lengths count characters, not UTF-8 bytes. Position 0 acts as 1, a negative
  // position counts back from the end (-3 on 'abcdef' starts at 'd'), and a fractional one is
  // truncated (1.9 becomes 1). A length past the end stops at the end. An empty result, from a
  // start beyond either end or a length of 0 or less, is NULL. Numbers are taken as their text.
  expectCases({
      {"ora_substr('abcdef', 1, 2)", "ab"},
      {"ora_substr('abcdef', 0, 2)", "ab"},
      {"ora_substr('abcdef', 3)", "cdef"},
      {"ora_substr('abcdef', -2)", "ef"},
      {"ora_substr('abcdef', -3, 2)", "de"},
      {"ora_substr('abcdef', 2, 250)", "bcdef"},
      {"ora_substr('abcdef', 1.9, 1)", "a"},
      {"ora_substr('abcdef', 7)", nullptr},
      {"ora_substr('abcdef', -7)", nullptr},
      {"ora_substr('abcdef', 2, 0)", nullptr},
      {"ora_substr('abcdef', 2, -1)", nullptr},
      {"ora_substr(NULL, 1)", nullptr},
      {"ora_substr('ação', 2, 2)", "çã"},
      {"ora_substr(12345, 2, 3)", "234"},
  });
}

TEST_F(OracleRuntime, InstrAndLength) {
  // A negative start searches backward from that many characters before the end. In 'CORPORATE
  // FLOOR', -3 starts at position 13, and the second 'OR' met going back is at 2; going forward
  // from 3, the matches are at 5 and 14. Matches may overlap, so the second 'aa' in 'aaa' is at 2.
  // Start 0 finds nothing. Length counts characters: 12.5, as its text "12.5", has 4. The empty
  // string is NULL and so has NULL length.
  expectCases({
      {"ora_instr('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
      {"ora_instr('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
      {"ora_instr('CORPORATE FLOOR', 'OR')", "2"},
      {"ora_instr('aaa', 'aa', 1, 2)", "2"},
      {"ora_instr('abc', 'd')", "0"},
      {"ora_instr('abc', 'b', 0)", "0"},
      {"ora_instr('ação', 'ã')", "3"},
      {"ora_instr('abc', NULL)", nullptr},
      {"ora_length('ação')", "4"},
      {"ora_length(12.5)", "4"},
      {"ora_length('')", nullptr},
  });
}

TEST_F(OracleRuntime, ChrUpperLower) {
  // The code is taken mod 256 and read as Latin-1, so 231 returns 'ç' as UTF-8 and 321 becomes 65,
  // 'A'. Case mapping covers accented letters as well as ASCII.
  expectCases({
      {"ora_chr(65)", "A"},
      {"ora_chr(13) = char(13)", "1"},
      {"ora_chr(231)", "ç"},  // Latin-1
      {"ora_chr(321)", "A"},  // 321 mod 256
      {"ora_chr(NULL)", nullptr},
      {"ora_upper('ação')", "AÇÃO"},
      {"ora_upper('àéîõü ñ')", "ÀÉÎÕÜ Ñ"},
      {"ora_lower('AÇÃO ÉÊ')", "ação éê"},
      {"ora_upper(NULL)", nullptr},
  });
}

TEST_F(OracleRuntime, PadAndTrim) {
  // Pad lengths count characters, so 'ação' padded to 6 gets two blanks. The pad text repeats and
  // is cut to fit ('ab' before 'x' to 5 gives "ababx"). A string longer than the target is cut
  // from the right, and a blank is the default pad. A result with nothing left, from length 0 or
  // from trimming every character, is NULL. The trim argument is a set of characters in any order,
  // so 'ãoç' strips all of 'ção'.
  expectCases({
      {"ora_lpad('7', 3, '0')", "007"},
      {"ora_lpad('x', 5, 'ab')", "ababx"},
      {"ora_lpad('abc', 2)", "ab"},
      {"ora_lpad('ação', 6)", "  ação"},
      {"ora_lpad('x', 0)", nullptr},
      {"ora_rpad('ab', 4, '*')", "ab**"},
      {"ora_rpad('ab', 3)", "ab "},
      {"ora_trim('  a b  ')", "a b"},
      {"ora_trim('   ')", nullptr},
      {"ora_ltrim('  a ')", "a "},
      {"ora_ltrim('xxaxx', 'x')", "axx"},
      {"ora_rtrim('xxaxx', 'x')", "xxa"},
      {"ora_rtrim('ção', 'ãoç')", nullptr},
  });
}

TEST_F(OracleRuntime, ReplaceAndConcatenation) {
  // A NULL replacement removes each match, and removing every character leaves '' and so NULL. A
  // NULL search leaves the source as it is, but a NULL source stays NULL. Concatenation skips
  // NULLs and prints numbers as ora_to_char does (0.5 gives ".5", 10.0 gives "10"). When nothing
  // is left, the result is NULL.
  expectCases({
      {"ora_replace('1,2,3', ',', ', ')", "1, 2, 3"},
      {"ora_replace('a' || char(13) || 'b', ora_chr(13), '')", "ab"},  // '' is NULL: removes
      {"ora_replace('abc', 'b')", "ac"},
      {"ora_replace('abc', NULL)", "abc"},
      {"ora_replace('aa', 'a', NULL)", nullptr},
      {"ora_replace(NULL, 'a', 'b')", nullptr},
      {"ora_concat('Local Embarque: ', 3)", "Local Embarque: 3"},
      {"ora_concat(NULL, 'a', NULL)", "a"},
      {"ora_concat(0.5, ' - ', 10.0)", ".5 - 10"},
      {"ora_concat(NULL, NULL)", nullptr},
      {"ora_concat('', '')", nullptr},
  });
}

TEST_F(OracleRuntime, LikeRespectsLetterCase) {
  // SQLite's built-in LIKE ignores ASCII case by default; this one compares case exactly. '_'
  // matches one character even when that character is several UTF-8 bytes. A trailing '%bc' must
  // match at the very end, so 'abcbd' fails. The escape makes the next '%' literal. A NULL input
  // or an empty pattern gives NULL.
  expectCases({
      {"ora_like('NORDA', 'NORDA')", "1"},
      {"ora_like('NORDA', 'norda')", "0"},
      {"ora_like('NORDA', 'NO%')", "1"},
      {"ora_like('NORDA', '%RD%')", "1"},
      {"ora_like('NORDA', 'N_RDA')", "1"},
      {"ora_like('NORDA', 'N_DA')", "0"},
      {"ora_like('abcbc', '%bc')", "1"},
      {"ora_like('abcbd', '%bc')", "0"},
      {"ora_like('ação', 'a_ão')", "1"},
      {"ora_like('10%', '10\\%', '\\')", "1"},
      {"ora_like('100', '10\\%', '\\')", "0"},
      {"ora_like(NULL, '%')", nullptr},
      {"ora_like('a', '')", nullptr},
  });
}

TEST_F(OracleRuntime, AddMonthsAndLastDay) {
  // When the start is its month's last day, or its day is past the end of the target month, the
  // result is the target month's last day: 31/01 gives 29/02, and 28/02/2025 gives 31/03. A
  // fractional month count is truncated toward zero (-1.7 becomes -1), and the time of day is
  // kept.
  expectCases({
      {"ora_to_char(ora_add_months(ora_to_date('31/01/2024', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY')", "29/02/2024"},
      {"ora_to_char(ora_add_months(ora_to_date('29/02/2024', 'DD/MM/YYYY'), 12), 'DD/MM/YYYY')", "28/02/2025"},
      {"ora_to_char(ora_add_months(ora_to_date('28/02/2025', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY')", "31/03/2025"},
      {"ora_to_char(ora_add_months(ora_to_date('15/01/2024', 'DD/MM/YYYY'), -1.7), 'DD/MM/YYYY')", "15/12/2023"},
      {"ora_to_char(ora_add_months(45356.75, 1), 'DD/MM/YYYY HH24:MI')", "05/04/2024 18:00"},
      {"ora_to_char(ora_last_day(ora_to_date('05/02/2024', 'DD/MM/YYYY')), 'DD/MM/YYYY')", "29/02/2024"},
      {"ora_to_char(ora_last_day(ora_to_date('05/12/2024', 'DD/MM/YYYY')), 'DD/MM/YYYY')", "31/12/2024"},
      {"ora_add_months(NULL, 1)", nullptr},
  });
}

TEST_F(OracleRuntime, SessionFunctions) {
  expectCases({{"ora_user()", "NORDA"}, {"ora_trim(ora_user())", "NORDA"}});
  // now() is read just before and after the query. The result must be whole seconds and fall in
  // that window, with the lower bound floored because the value has no fraction of a second.
  const double before = norda::db::now();
  const Outcome outcome = evaluate("ora_sysdate() * 86400");
  const double after = norda::db::now();
  ASSERT_TRUE(outcome.ok) << outcome.error;
  // ora_sysdate gives a day count, so multiplying by 86400 inside the SQL yields seconds.
  const double seconds = std::stod(*outcome.value);
  EXPECT_NEAR(seconds, std::round(seconds), 1e-3) << "whole seconds";
  EXPECT_GE(seconds, std::floor(before * 86400) - 1e-3);
  EXPECT_LE(seconds, after * 86400);
}

TEST_F(OracleRuntime, ErrorsReadLikeOracles) {
  // Every case must fail, and the error text SQLite reports for the function must equal the Oracle
  // message exactly. Any value returned by mistake is printed beside the expression.
  const Case cases[] = {
      {"ora_div(1, 0)", "ORA-01476: divisor is equal to zero"},
      {"ora_div(1.5, 0.0)", "ORA-01476: divisor is equal to zero"},
      {"ora_to_number('12a')", "ORA-01722: invalid number"},
      {"ora_round('x', 2)", "ORA-01722: invalid number"},
      {"ora_to_char(5, '9,999')", "ORA-01481: invalid number format model"},
      {"ora_to_char(45356, 'DD/MM/YYYY XX')", "ORA-01821: date format not recognized"},
      {"ora_to_date('ab/03/2024', 'DD/MM/YYYY')",
       "ORA-01858: a non-numeric character was found where a numeric was expected"},
      {"ora_to_date('05/13/2024', 'DD/MM/YYYY')", "ORA-01843: not a valid month"},
      {"ora_to_date('32/01/2024', 'DD/MM/YYYY')", "ORA-01847: day of month must be between 1 and last day of month"},
      {"ora_to_date('31/02/2024', 'DD/MM/YYYY')", "ORA-01839: date not valid for month specified"},
      {"ora_to_date('05/03/0000', 'DD/MM/YYYY')",
       "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
      {"ora_to_date('25:00', 'HH24:MI')", "ORA-01850: hour must be between 0 and 23"},
      {"ora_to_date('05/03/2024 10:61', 'DD/MM/YYYY HH24:MI')", "ORA-01851: minutes must be between 0 and 59"},
      {"ora_to_date('05/03/2024x', 'DD/MM/YYYY')",
       "ORA-01830: date format picture ends before converting entire input string"},
      {"ora_to_date('05x03/2024', 'DD/MM/YYYY')", "ORA-01861: literal does not match format string"},
      {"ora_instr('abc', 'b', 1, 0)", "ORA-01428: argument '0' is out of range"},
      {"ora_like('a', 'a', 'ab')", "ORA-01425: escape character must be character string of length 1"},
      {"ora_like('a', 'a\\', '\\')", "ORA-01424: missing or illegal character following the escape character"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = evaluate(c.expression);
    EXPECT_FALSE(outcome.ok) << c.expression << " gave " << outcome.value.value_or("<NULL>");
    EXPECT_EQ(outcome.error, c.expected) << c.expression;
  }
}

// A host that overrides ora_user (its login name) after registering keeps its version
// when the runtime is registered on the same connection again.
TEST_F(OracleRuntime, RegisteringAgainKeepsAHostOverride) {
  // A lambda with no captures converts to the plain function pointer SQLite expects, and
  // SQLITE_STATIC fits because the text is a literal.
  const auto hostUser = [](sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_text(context, "HOST_LOGIN", -1, SQLITE_STATIC);
  };
  ASSERT_EQ(sqlite3_create_function_v2(db_, "ora_user", 0, SQLITE_UTF8, nullptr, hostUser, nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Registering a second time must keep the host's ora_user while still providing the other
  // functions, which the ora_to_char case checks.
  norda::db::oracle::registerRuntime(db_);
  expectCases({{"ora_user()", "HOST_LOGIN"}, {"ora_to_char(5, '09')", " 05"}});
}

}  // namespace
