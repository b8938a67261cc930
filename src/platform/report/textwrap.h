// Breaking a text into the lines of a box of a given width: at blanks between words
// (a word wider than the box is broken at characters) or at any character. Line
// breaks in the text always start a new line.
#pragma once

#include <QStringList>

#include "platform/report/fontspec.h"

namespace norda::report {

enum class Wrap { None, Words, Characters };

QStringList wrapText(const QString& text, double widthMm, Wrap wrap, const TextMeasure& measure);

}  // namespace norda::report
