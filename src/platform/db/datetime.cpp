// Day-count conversions use the days-from-civil algorithm (proleptic Gregorian
// calendar), shifted so that 1899-12-30 is day 0.
#include "platform/db/datetime.h"

#include <QDateTime>
#include <array>
#include <cmath>
#include <stdexcept>

namespace norda::db {
namespace {

constexpr long long kUnixEpochDay = 25569;  // 1970-01-01 as a day count
constexpr double kMsPerDay = 86400000.0;

long long daysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

CalendarDate civilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : days[static_cast<size_t>(m - 1)];
}

// Whole days of a value, with a time of day that rounds up to midnight carried over.
long long wholeDays(DateTime value) {
  const double day = std::trunc(value);
  const long long ms = std::llround(std::fabs(value - day) * kMsPerDay);
  return static_cast<long long>(day) + (ms >= 86400000LL ? (value < 0 ? -1 : 1) : 0);
}

const std::array<const char*, 12> kMonthShort{"jan", "fev", "mar", "abr", "mai", "jun",
                                              "jul", "ago", "set", "out", "nov", "dez"};
const std::array<const char*, 12> kMonthLong{"janeiro", "fevereiro", "março",    "abril",
                                             "maio",    "junho",     "julho",    "agosto",
                                             "setembro", "outubro",  "novembro", "dezembro"};
const std::array<const char*, 7> kDayShort{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const std::array<const char*, 7> kDayLong{"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                          "quinta-feira", "sexta-feira", "sábado"};

}  // namespace

DateTime encodeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    throw std::invalid_argument("invalid date");
  return static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                             kUnixEpochDay);
}

DateTime encodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw std::invalid_argument("invalid time");
  return ((hour * 60 + minute) * 60 + second + millisecond / 1000.0) / 86400.0;
}

DateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second) {
  const DateTime date = encodeDate(year, month, day);
  const DateTime time = encodeTime(hour, minute, second);
  return date >= 0 ? date + time : date - time;
}

CalendarDate decodeDate(DateTime value) {
  return civilFromDays(wholeDays(value) - kUnixEpochDay);
}

TimeOfDay decodeTime(DateTime value) {
  const double day = std::trunc(value);
  long long ms = std::llround(std::fabs(value - day) * kMsPerDay) % 86400000LL;
  TimeOfDay t;
  t.millisecond = static_cast<int>(ms % 1000);
  ms /= 1000;
  t.second = static_cast<int>(ms % 60);
  ms /= 60;
  t.minute = static_cast<int>(ms % 60);
  t.hour = static_cast<int>(ms / 60);
  return t;
}

QString formatDateTime(const QString& format, DateTime value) {
  const CalendarDate date = decodeDate(value);
  const TimeOfDay time = decodeTime(value);
  const int weekday = static_cast<int>(((wholeDays(value) % 7) + 7 + 6) % 7);  // 0 = Sunday
  QString out;
  bool lastWasHour = false;
  const auto pad = [](int v, int width) { return QString::number(v).rightJustified(width, QLatin1Char('0')); };
  int i = 0;
  const int n = static_cast<int>(format.size());
  const auto run = [&](QChar c) {
    int k = i;
    while (k < n && format[k].toLower() == c) ++k;
    return k - i;
  };
  while (i < n) {
    const QChar c = format[i].toLower();
    if (format[i] == QLatin1Char('\'') || format[i] == QLatin1Char('"')) {
      const QChar quote = format[i];
      int end = static_cast<int>(format.indexOf(quote, i + 1));
      if (end < 0) end = n;
      out += format.mid(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
      out += time.hour < 12 ? QStringLiteral("am") : QStringLiteral("pm");
      i += 5;
      continue;
    }
    int len = run(c);
    if (c == QLatin1Char('d')) {
      if (len >= 4) out += QString::fromUtf8(kDayLong[static_cast<size_t>(weekday)]);
      else if (len == 3) out += QString::fromUtf8(kDayShort[static_cast<size_t>(weekday)]);
      else out += pad(date.day, len);
      len = std::min(len, 4);
    } else if (c == QLatin1Char('m')) {
      if (lastWasHour && len <= 2) out += pad(time.minute, len);
      else if (len >= 4) out += QString::fromUtf8(kMonthLong[static_cast<size_t>(date.month - 1)]);
      else if (len == 3) out += QString::fromUtf8(kMonthShort[static_cast<size_t>(date.month - 1)]);
      else out += pad(date.month, len);
      len = std::min(len, 4);
    } else if (c == QLatin1Char('y')) {
      out += len <= 2 ? pad(date.year % 100, 2) : pad(date.year, 4);
    } else if (c == QLatin1Char('h')) {
      out += pad(time.hour, std::min(len, 2));
      len = std::min(len, 2);
    } else if (c == QLatin1Char('n')) {
      out += pad(time.minute, std::min(len, 2));
      len = std::min(len, 2);
    } else if (c == QLatin1Char('s')) {
      out += pad(time.second, std::min(len, 2));
      len = std::min(len, 2);
    } else if (c == QLatin1Char('z')) {
      out += len >= 3 ? pad(time.millisecond, 3) : QString::number(time.millisecond);
      len = std::min(len, 3);
    } else {
      out += format[i];
      len = 1;
    }
    if (c == QLatin1Char('h')) lastWasHour = true;
    else if (c != QLatin1Char(':') && c != QLatin1Char(' ')) lastWasHour = false;
    i += len;
  }
  return out;
}

bool parseDateTime(const QString& text, DateTime& value) {
  const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (parts.isEmpty() || parts.size() > 2) return false;
  const QStringList d = parts[0].split(QLatin1Char('/'));
  if (d.size() != 3) return false;
  bool ok1 = false, ok2 = false, ok3 = false;
  const int day = d[0].toInt(&ok1), month = d[1].toInt(&ok2), year = d[2].toInt(&ok3);
  if (!ok1 || !ok2 || !ok3) return false;
  int h = 0, m = 0, s = 0;
  if (parts.size() == 2) {
    const QStringList t = parts[1].split(QLatin1Char(':'));
    if (t.size() < 2 || t.size() > 3) return false;
    bool a = false, b = false, c = true;
    h = t[0].toInt(&a);
    m = t[1].toInt(&b);
    if (t.size() == 3) s = t[2].toInt(&c);
    if (!a || !b || !c) return false;
  }
  try {
    value = encodeDateTime(year, month, day, h, m, s);
  } catch (const std::invalid_argument&) {
    return false;
  }
  return true;
}

DateTime now() {
  const QDateTime local = QDateTime::currentDateTime();
  const QDate d = local.date();
  const QTime t = local.time();
  return encodeDate(d.year(), d.month(), d.day()) + encodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

DateTime today() { return std::trunc(now()); }

}  // namespace norda::db
