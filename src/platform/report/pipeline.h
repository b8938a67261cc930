// A report's data pipeline: rows navigated forwards and back, fields read by name.
// The engine moves back one row to print a group footer with the data of the group's
// last row. As with the query component, next() on the last row sets eof() and stays
// on that row, so footers and summaries printed at the end still read it.
#pragma once

#include <QString>

#include "platform/db/variant.h"

namespace norda::report {

class DataPipeline {
 public:
  virtual ~DataPipeline() = default;
  virtual void first() = 0;
  virtual void next() = 0;
  virtual void prior() = 0;
  virtual bool eof() const = 0;  // also true for a source without rows
  // The current row's value; a date column reads as a DateTime variant. Throws for
  // a field the source does not have.
  virtual db::Variant value(const QString& fieldName) = 0;
};

}  // namespace norda::report
