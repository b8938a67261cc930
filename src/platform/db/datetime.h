// Date-time values as the module uses them everywhere: a double counting days from
// 1899-12-30 (day 0). The integer part is the date, the fraction the time of day
// (0.125 is 03:00). Dates before day 0 are negative; as in the original platform the
// time of day then still counts forward from midnight (-1.25 is 1899-12-29 06:00).
#pragma once

#include <QString>

namespace norda::db {

using DateTime = double;

struct CalendarDate {
  int year = 1899;
  int month = 12;
  int day = 30;
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Throws std::invalid_argument for an impossible date or time.
DateTime encodeDate(int year, int month, int day);
DateTime encodeTime(int hour, int minute, int second, int millisecond = 0);
DateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second);

CalendarDate decodeDate(DateTime value);
TimeOfDay decodeTime(DateTime value);  // rounded to the nearest millisecond

// Formats with the original platform's tokens, letter case ignored: d dd ddd dddd,
// m mm mmm mmmm (minutes when they follow an hour token), yy yyyy, h hh, n nn, s ss,
// z zzz, am/pm, '/' and ':' as the separators, text in single or double quotes.
// "dd/mm/yyyy hh:nn" gives "05/03/2024 14:07"; "HH:MM:SS" gives "14:07:09".
QString formatDateTime(const QString& format, DateTime value);

// Parses "dd/mm/yyyy" with an optional " hh:nn" or " hh:nn:ss"; false when the text
// is not such a date.
bool parseDateTime(const QString& text, DateTime& value);

DateTime now();    // local clock
DateTime today();  // local date, time 00:00

}  // namespace norda::db
