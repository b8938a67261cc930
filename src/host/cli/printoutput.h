// What every print verb of norda-host shares: the --loads and --invoices lists and the
// choice of a dot-matrix destination. The documents themselves are written whole or not
// at all by the platform's files::OutputFile, which every writer goes through.
#pragma once

#include <QSet>
#include <QString>
#include <vector>

#include "platform/dotmatrix/destination.h"

namespace norda::host::cli {

class Arguments;

// "53,49" given to `option`: numbers in the order given. Throws UsageError for an
// empty list, a number that is not a positive whole number, or one given twice.
std::vector<double> parseNumbers(const QString& option, const QString& text);

// --escp FILE, --text FILE, --list FILE, --pdf FILE and --printer QUEUE: where a
// dot-matrix job goes.
QSet<QString> dotMatrixOptions();
// The one destination given; throws UsageError unless exactly one is.
dotmatrix::Destination dotMatrixDestination(const Arguments& args);

}  // namespace norda::host::cli
