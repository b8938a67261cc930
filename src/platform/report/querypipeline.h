// The data pipeline over a query component. The query stays the caller's: it may be
// closed, reopened or given another statement between runs (and by report events);
// a closed query reads as a source without rows.
#pragma once

#include <QHash>

#include "platform/db/query.h"
#include "platform/report/pipeline.h"

namespace norda::report {

class QueryPipeline : public DataPipeline {
 public:
  explicit QueryPipeline(db::Query& query) : query_(query) {}

  void first() override;
  void next() override { query_.next(); }
  void prior() override { query_.prior(); }
  bool eof() const override { return !query_.active() || query_.eof(); }
  db::Variant value(const QString& fieldName) override;

 private:
  db::Field& field(const QString& fieldName);

  db::Query& query_;
  QHash<QString, int> fieldIndex_;  // last index seen for each name; checked on use
};

}  // namespace norda::report
