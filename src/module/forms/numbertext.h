// The text forms of TNumEdit's numbers, with the separators of the module's number
// format: the value read from whatever text the user typed, the fixed form ("-1234,50":
// sign, digits, separator and exactly `decimals` places) and the grouped form, the
// fixed form with thousands separators ("-1.234,50").
#pragma once

#include <QString>

namespace norda::module {

// Digits and the first decimal separator count; every other character is ignored, and
// a leading minus sign negates the number when some digit was found ("12-3" is 123,
// "-" is 0).
double numberFromText(const QString& text);

QString fixedNumberText(double value, int decimals);
QString groupedNumberText(double value, int decimals);

}  // namespace norda::module
