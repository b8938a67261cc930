// Display formats of report fields, as the original platform writes them. Numbers use
// masks of up to three sections "positive;negative;zero" with the placeholders 0
// (a digit always printed) and # (a digit printed when significant), ',' anywhere
// before the point asking for thousands separators and '.' marking the decimal point:
// "#,0.###" prints 1234.5 as "1.234,5" under Portuguese separators. Dates use the
// tokens of formatDateTime ("dd/mm/yyyy").
#pragma once

#include <QString>

#include "platform/db/variant.h"

namespace norda::report {

QString formatNumber(const QString& mask, double value);

// A field's printed text: a number through its mask, a date (or a number given a date
// format, read as a day count) through its format; with no format (or a text value)
// the value's standard text form.
QString formatValue(const db::Variant& value, const QString& format);

}  // namespace norda::report
