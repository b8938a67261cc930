// Reading query rows for a report.
#include "platform/report/querypipeline.h"

namespace norda::report {

void QueryPipeline::first() {
  if (query_.active()) query_.first();
}

db::Field& QueryPipeline::field(const QString& fieldName) {
  // The query may have been reopened with other columns; a cached index is used only
  // while it still names this field.
  const auto cached = fieldIndex_.constFind(fieldName);
  if (cached != fieldIndex_.constEnd() && *cached < query_.fieldCount()) {
    db::Field& f = query_.field(*cached);
    if (f.name().compare(fieldName, Qt::CaseInsensitive) == 0) return f;
  }
  db::Field& f = query_.fieldByName(fieldName);
  fieldIndex_.insert(fieldName, f.index());
  return f;
}

db::Variant QueryPipeline::value(const QString& fieldName) {
  db::Field& f = field(fieldName);
  if (f.isDate() && !f.isNull()) return db::Variant::fromDateTime(f.asDateTime());
  return f.value();
}

}  // namespace norda::report
