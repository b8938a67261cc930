// Day counts from 1899-12-30 and their text forms.
#include "platform/db/datetime.h"
#include "platform/db/formatsettings.h"
#include "platform/db/variant.h"

#include <gtest/gtest.h>

using namespace norda::db;

TEST(DateTime, EncodesKnownDays) {
  EXPECT_EQ(encodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(encodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(encodeDate(1970, 1, 1), 25569.0);
  EXPECT_EQ(encodeDate(2024, 2, 29), 45351.0);
  EXPECT_EQ(encodeDate(1899, 12, 29), -1.0);
  EXPECT_DOUBLE_EQ(encodeTime(3, 0, 0), 0.125);
  EXPECT_THROW(encodeDate(2023, 2, 29), std::invalid_argument);
  EXPECT_THROW(encodeTime(24, 0, 0), std::invalid_argument);
}

TEST(DateTime, RoundTripsThroughCalendarAndClock) {
  for (const double day : {-700.0, -1.0, 0.0, 1.0, 36525.0, 45351.0, 2958465.0}) {
    const CalendarDate d = decodeDate(day);
    EXPECT_EQ(encodeDate(d.year, d.month, d.day), day);
  }
  const DateTime v = encodeDateTime(2024, 3, 5, 14, 7, 9);
  const TimeOfDay t = decodeTime(v);
  EXPECT_EQ(t.hour, 14);
  EXPECT_EQ(t.minute, 7);
  EXPECT_EQ(t.second, 9);
  // Negative values: the fraction still counts forward from that day's midnight.
  const DateTime before = encodeDateTime(1899, 12, 29, 6, 0, 0);
  EXPECT_DOUBLE_EQ(before, -1.25);
  EXPECT_EQ(decodeDate(before).day, 29);
  EXPECT_EQ(decodeTime(before).hour, 6);
  // A time a hair under midnight rounds into the next day, consistently.
  const DateTime almost = encodeDate(2024, 3, 5) + 0.9999999999;
  EXPECT_EQ(decodeDate(almost).day, 6);
  EXPECT_EQ(decodeTime(almost).hour, 0);
}

TEST(DateTime, FormatsWithThePlatformTokens) {
  const DateTime v = encodeDateTime(2024, 3, 5, 14, 7, 9);
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"dd/mm/yyyy", "05/03/2024"},       {"dd/mm/yyyy hh:nn", "05/03/2024 14:07"},
      {"HH:MM:SS", "14:07:09"},           {"d/m/yy", "5/3/24"},
      {"dd 'de' mmmm", "05 de março"},    {"hh:nn:ss.zzz", "14:07:09.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatDateTime(QString::fromUtf8(c.format), v), QString::fromUtf8(c.expected)) << c.format;
}

TEST(DateTime, ParsesTheShortFormat) {
  DateTime v = 0;
  ASSERT_TRUE(parseDateTime(QStringLiteral("05/03/2024"), v));
  EXPECT_EQ(v, encodeDate(2024, 3, 5));
  ASSERT_TRUE(parseDateTime(QStringLiteral("05/03/2024 14:07"), v));
  EXPECT_DOUBLE_EQ(v, encodeDateTime(2024, 3, 5, 14, 7, 0));
  EXPECT_FALSE(parseDateTime(QStringLiteral("31/02/2024"), v));
  EXPECT_FALSE(parseDateTime(QStringLiteral("hoje"), v));
}

TEST(Variant, TextFormUsesTheModuleFormats) {
  FormatSettings& f = formatSettings();
  const FormatSettings saved = f;
  f.decimalSeparator = QLatin1Char(',');
  EXPECT_EQ(Variant::fromDouble(1234.5).toText(), QStringLiteral("1234,5"));
  EXPECT_EQ(Variant::fromDouble(3).toText(), QStringLiteral("3"));
  EXPECT_EQ(Variant::fromDouble(0.1 + 0.2).toText(), QStringLiteral("0,3"));
  EXPECT_EQ(Variant::fromCurrency(2.50005).toText(), QStringLiteral("2,5001"));
  EXPECT_EQ(Variant::fromDateTime(encodeDate(2024, 3, 5)).toText(), QStringLiteral("05/03/2024"));
  EXPECT_EQ(Variant::fromDateTime(encodeDateTime(2024, 3, 5, 8, 30, 0)).toText(), QStringLiteral("05/03/2024 08:30:00"));
  EXPECT_EQ(Variant::null().toText(), QString());
  EXPECT_EQ(Variant::fromBool(true).toText(), QStringLiteral("True"));
  double parsed = 0;
  EXPECT_TRUE(parseFloat(QStringLiteral("1234,5"), parsed));
  EXPECT_EQ(parsed, 1234.5);
  EXPECT_FALSE(parseFloat(QStringLiteral("1.234,5"), parsed));
  EXPECT_THROW(Variant::null().toDouble(), std::runtime_error);
  f = saved;
}
