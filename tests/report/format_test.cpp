// Display formats of fields (number masks, dates) and the breaking of memo text.
#include <QFontInfo>

#include "platform/db/datetime.h"
#include "platform/report/displayformat.h"
#include "platform/report/textwrap.h"
#include "reportfixture.h"

using namespace norda::report;
using norda::db::Variant;

namespace {

using FormatTest = reporttest::ReportTest;

TEST_F(FormatTest, NumberMasks) {
  struct Case {
    const char* mask;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"#,0.###;-#,0.###", 1234.5, "1.234,5"},
      {"#,0.###;-#,0.###", -1234.5, "-1.234,5"},
      {"#,0.###;-#,0.###", 0, "0"},
      {"#,0.###;-#,0.###", 0.0004, "0"},
      {"#,0.###;-#,0.###", 1234567.1236, "1.234.567,124"},
      {",0.000", 1234.5, "1.234,500"},
      {",0.000", -0.5, "-0,500"},
      {",0.000", 999999.9996, "1.000.000,000"},
      {"0.00", 2.675, "2,68"},  // decimal rounding, although 2.675 is below in binary
      {"0.00", 12, "12,00"},
      {"0.00", -0.001, "0,00"},  // no "-0,00"
      {"#,0.##;-#,0.##", 10.5, "10,5"},
      {"#,0.##;-#,0.##", -3, "-3"},
      {"#,0.000;-#,0.000", 0.1, "0,100"},
      {"000000", 42, "000042"},
      {"0", 1e20, "100000000000000000000"},
      {"0", 4816087326172085, "4816087326172090"},  // 15 significant digits, the tie rounded up
      {"0.0000000", 1.5e-7, "0,0000002"},
      {"0.00", 0.0049999, "0,00"},
      {"#.##", 0.5, ",5"},
      {"Total:,0", 1234, "Total:1.234"},
      {"0.00;(0.00);zero", -5, "(5,00)"},
      {"0.00;(0.00);zero", 0, "zero"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatNumber(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
        << c.mask << " " << c.value;
}

TEST_F(FormatTest, FieldValuesByKind) {
  const norda::db::DateTime day = norda::db::encodeDateTime(2024, 3, 5, 14, 7, 0);
  EXPECT_EQ(formatValue(Variant::fromDateTime(day), QStringLiteral("dd/mm/yyyy")), QStringLiteral("05/03/2024"));
  EXPECT_EQ(formatValue(Variant::fromDateTime(norda::db::encodeDate(2024, 3, 5)), QString()),
            QStringLiteral("05/03/2024"));
  // A computed date column (TRUNC of a date) reads as a day count.
  EXPECT_EQ(formatValue(Variant::fromDouble(norda::db::encodeDate(2024, 3, 5)), QStringLiteral("dd/mm/yyyy")),
            QStringLiteral("05/03/2024"));
  EXPECT_EQ(formatValue(Variant::fromDouble(12.5), QString()), QStringLiteral("12,5"));
  EXPECT_EQ(formatValue(Variant::fromInt(7), QStringLiteral("0.00")), QStringLiteral("7,00"));
  // A mask does not apply to text, and NULL prints nothing.
  EXPECT_EQ(formatValue(Variant::fromString(QStringLiteral("ABC")), QStringLiteral("0.00")), QStringLiteral("ABC"));
  EXPECT_EQ(formatValue(Variant::null(), QStringLiteral("0.00")), QString());
}

TEST(TextWrap, WordsCharactersAndLineBreaks) {
  const TextMeasure measure(FontSpec{});
  const double widthMm = measure.widthMm(QStringLiteral("gamma delta")) + 0.1;

  EXPECT_EQ(wrapText(QStringLiteral("alpha beta gamma delta"), widthMm, Wrap::Words, measure),
            QStringList({"alpha beta", "gamma delta"}));
  // A word wider than the box is broken at characters.
  const QString longWord(40, u'w');
  const QStringList broken = wrapText(longWord, widthMm, Wrap::Words, measure);
  EXPECT_GT(broken.size(), 1);
  EXPECT_EQ(broken.join(QString()), longWord);
  for (const QString& line : broken) EXPECT_LE(measure.widthMm(line), widthMm);
  // At characters, lines are filled to the width regardless of blanks.
  const QStringList byChars = wrapText(QStringLiteral("alpha beta gamma"), widthMm, Wrap::Characters, measure);
  EXPECT_TRUE(byChars.first().startsWith(QStringLiteral("alpha beta "))) << byChars.first().toStdString();
  EXPECT_EQ(byChars.join(QString()), QStringLiteral("alpha beta gamma"));
  EXPECT_EQ(wrapText(QStringLiteral("one\r\ntwo\rthree"), 100, Wrap::Words, measure),
            QStringList({"one", "two", "three"}));
  EXPECT_TRUE(wrapText(QString(), 100, Wrap::Words, measure).isEmpty());
}

TEST(Fonts, ArialAndTahomaAreServedByLiberationSans) {
  EXPECT_EQ(installedFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(installedFamily(QStringLiteral("Tahoma")), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(toQFont(FontSpec{})).family(), QStringLiteral("Liberation Sans"));
  // Measured at a fixed resolution: 10 pt Liberation Sans lines are about 4 mm apart.
  EXPECT_NEAR(TextMeasure(FontSpec{}).lineHeightMm(), 4.05, 0.2);
}

}  // namespace
