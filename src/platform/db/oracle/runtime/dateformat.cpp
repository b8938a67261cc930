// The format elements live in one table with their width and the range TO_DATE accepts,
// so formatting and reading agree on every element.
#include "platform/db/oracle/runtime/dateformat.h"

#include <cctype>
#include <stdexcept>

#include "platform/db/oracle/runtime/sqlfunction.h"

namespace norda::db::oracle::runtime {
namespace {

struct FieldRule {
  std::string_view spelling;
  DateField field;
  int width;
  int min;
  int max;
  const char* rangeError;  // raised by TO_DATE outside min..max
};

// Longer spellings first, so that HH24 is not read as HH followed by "24".
constexpr FieldRule kFieldRules[] = {
    {"YYYY", DateField::Year4, 4, 1, 9999, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
    {"HH24", DateField::Hour24, 2, 0, 23, "ORA-01850: hour must be between 0 and 23"},
    {"HH12", DateField::Hour12, 2, 1, 12, "ORA-01849: hour must be between 1 and 12"},
    {"YY", DateField::Year2, 2, 0, 99, ""},
    {"MM", DateField::Month, 2, 1, 12, "ORA-01843: not a valid month"},
    {"DD", DateField::Day, 2, 1, 31, "ORA-01847: day of month must be between 1 and last day of month"},
    {"HH", DateField::Hour12, 2, 1, 12, "ORA-01849: hour must be between 1 and 12"},
    {"MI", DateField::Minute, 2, 0, 59, "ORA-01851: minutes must be between 0 and 59"},
    {"SS", DateField::Second, 2, 0, 59, "ORA-01852: seconds must be between 0 and 59"},
};

constexpr std::string_view kPunctuation = " -/,.;:";

const FieldRule& ruleFor(DateField field) {
  for (const FieldRule& rule : kFieldRules)
    if (rule.field == field) return rule;
  throw std::logic_error("date field without a rule");
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isPunctuation(char c) {
  return static_cast<unsigned char>(c) < 0x80 && !std::isalnum(static_cast<unsigned char>(c));
}

std::string padded(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return digits;
}

// The fields a text supplied; -1 where it supplied none.
struct DateReading {
  int year = -1;
  bool twoDigitYear = false;
  int month = -1;
  int day = -1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

void matchLiteral(std::string_view text, size_t& pos, const DateFormatElement& literal) {
  if (literal.quoted) {
    if (!startsWithIgnoringCase(text.substr(pos), literal.literal))
      throw OracleError("ORA-01861: literal does not match format string");
    pos += literal.literal.size();
    return;
  }
  if (isDigit(text[pos])) return;  // punctuation left out between full-width numbers
  if (!isPunctuation(text[pos])) throw OracleError("ORA-01861: literal does not match format string");
  while (pos < text.size() && isPunctuation(text[pos])) ++pos;
}

int readNumber(std::string_view text, size_t& pos, const FieldRule& rule) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  const size_t start = pos;
  int value = 0;
  while (pos < text.size() && pos - start < static_cast<size_t>(rule.width) && isDigit(text[pos]))
    value = value * 10 + (text[pos++] - '0');
  if (pos == start) throw OracleError("ORA-01858: a non-numeric character was found where a numeric was expected");
  if (value < rule.min || value > rule.max) throw OracleError(rule.rangeError);
  return value;
}

void store(DateReading& reading, DateField field, int value) {
  switch (field) {
    case DateField::Year4:
      reading.year = value;
      break;
    case DateField::Year2:
      reading.year = value;
      reading.twoDigitYear = true;
      break;
    case DateField::Month:
      reading.month = value;
      break;
    case DateField::Day:
      reading.day = value;
      break;
    case DateField::Hour24:
      reading.hour = value;
      break;
    case DateField::Hour12:
      reading.hour = value % 12;
      break;
    case DateField::Minute:
      reading.minute = value;
      break;
    case DateField::Second:
      reading.second = value;
      break;
    case DateField::Literal:
      break;
  }
}

DateTime encodeReading(DateReading r) {
  if (r.year < 0 || r.month < 0 || r.twoDigitYear) {
    const CalendarDate current = decodeDate(today());
    if (r.year < 0)
      r.year = current.year;
    else if (r.twoDigitYear)
      r.year += current.year / 100 * 100;
    if (r.month < 0) r.month = current.month;
  }
  try {
    return encodeDateTime(r.year, r.month, r.day < 0 ? 1 : r.day, r.hour, r.minute, r.second);
  } catch (const std::invalid_argument&) {
    throw OracleError("ORA-01839: date not valid for month specified");
  }
}

}  // namespace

std::vector<DateFormatElement> parseDateFormat(std::string_view format) {
  std::vector<DateFormatElement> elements;
  size_t i = 0;
  while (i < format.size()) {
    if (format[i] == '"') {
      const size_t close = format.find('"', i + 1);
      if (close == std::string_view::npos) throw OracleError("ORA-01821: date format not recognized");
      elements.push_back({DateField::Literal, std::string(format.substr(i + 1, close - i - 1)), true});
      i = close + 1;
    } else if (kPunctuation.find(format[i]) != std::string_view::npos) {
      elements.push_back({DateField::Literal, std::string(1, format[i])});
      ++i;
    } else {
      const FieldRule* match = nullptr;
      for (const FieldRule& rule : kFieldRules)
        if (!match && startsWithIgnoringCase(format.substr(i), rule.spelling)) match = &rule;
      if (!match) throw OracleError("ORA-01821: date format not recognized");
      elements.push_back({match->field, {}});
      i += match->spelling.size();
    }
  }
  return elements;
}

std::string formatDate(DateTime value, const std::vector<DateFormatElement>& format) {
  const CalendarDate date = decodeDate(value);
  const TimeOfDay time = decodeTime(value);
  std::string text;
  for (const DateFormatElement& element : format) {
    int number = 0;
    switch (element.field) {
      case DateField::Literal:
        text += element.literal;
        continue;
      case DateField::Year4:
        number = date.year;
        break;
      case DateField::Year2:
        number = date.year % 100;
        break;
      case DateField::Month:
        number = date.month;
        break;
      case DateField::Day:
        number = date.day;
        break;
      case DateField::Hour24:
        number = time.hour;
        break;
      case DateField::Hour12:
        number = time.hour % 12 == 0 ? 12 : time.hour % 12;
        break;
      case DateField::Minute:
        number = time.minute;
        break;
      case DateField::Second:
        number = time.second;
        break;
    }
    text += padded(number, ruleFor(element.field).width);
  }
  return text;
}

DateTime parseDate(std::string_view text, const std::vector<DateFormatElement>& format) {
  DateReading reading;
  size_t pos = 0;
  for (const DateFormatElement& element : format) {
    if (pos >= text.size()) break;  // the text may stop before the format does
    if (element.field == DateField::Literal)
      matchLiteral(text, pos, element);
    else
      store(reading, element.field, readNumber(text, pos, ruleFor(element.field)));
  }
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos < text.size()) throw OracleError("ORA-01830: date format picture ends before converting entire input string");
  return encodeReading(reading);
}

}  // namespace norda::db::oracle::runtime
