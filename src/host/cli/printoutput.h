// What every print verb of norda-host shares: the --loads and --invoices lists, the
// choice of a dot-matrix destination and an output file that is either written whole
// or not at all. The output goes to a temporary file beside the target, renamed over
// it only when the job has succeeded; a failed job leaves the target as it was.
#pragma once

#include <QSet>
#include <QString>
#include <QTemporaryFile>
#include <vector>

#include "platform/dotmatrix/destination.h"

namespace norda::host::cli {

class Arguments;

// "53,49" given to `option`: numbers in the order given. Throws UsageError for an
// empty list, a number that is not a positive whole number, or one given twice.
std::vector<double> parseNumbers(const QString& option, const QString& text);

// --escp FILE, --text FILE, --pdf FILE and --printer QUEUE: where a dot-matrix job goes.
QSet<QString> dotMatrixOptions();
// The one destination given; throws UsageError unless exactly one is.
dotmatrix::Destination dotMatrixDestination(const Arguments& args);

class OutputFile {
 public:
  // Throws UsageError when no temporary file can be made beside `target`.
  explicit OutputFile(const QString& target);

  // Where the job writes; it exists, empty, until commit() or destruction.
  QString temporaryPath() const { return temporary_.fileName(); }
  // Renames the temporary file over the target. Throws UsageError when it cannot.
  void commit();

 private:
  QString target_;
  QTemporaryFile temporary_;  // removed on destruction unless committed
};

}  // namespace norda::host::cli
