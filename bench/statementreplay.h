// A run's statements alone: the statements a print run sent, recorded with their bound
// values while it ran, sent again in the same order through the query component, every
// row stepped and every cell read as the engine gave it (no conversion). It is the
// database's share of the run, to time beside the run itself: the same texts, values,
// reading modes and rows. One query per text, kept between replays, as the run keeps
// its queries, so neither side pays the translation or the preparing again.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/db/query.h"
#include "platform/db/statementfault.h"

namespace norda::bench {

class StatementReplay {
 public:
  // Runs `run` once on the connection (its engine handle) and keeps what it sent.
  StatementReplay(const void* connection, const std::function<void()>& run) {
    db::StatementFault recorder(connection, 0);
    run();
    statements_ = recorder.ran();
  }

  size_t size() const { return statements_.size(); }

  // Sends them again: on the database they ran on, or on the one of the alias given (the
  // same statements on another engine). Gives the number of rows read.
  size_t replay(const QString& databaseName = {}) {
    size_t rows = 0;
    for (const db::RanStatement& statement : statements_) {
      db::Query& query = queryFor(statement, databaseName.isEmpty() ? statement.databaseName : databaseName);
      for (const auto& [name, value] : statement.values) query.paramByName(name).setValue(value);
      if (!statement.readsRows) {
        query.execSql();
        continue;
      }
      query.open();
      for (; !query.eof(); query.next(), ++rows)
        for (int column = 0; column < query.fieldCount(); ++column) benchmark::DoNotOptimize(&query.cell(column));
      query.close();
    }
    return rows;
  }

 private:
  db::Query& queryFor(const db::RanStatement& statement, const QString& databaseName) {
    std::unique_ptr<db::Query>& query =
        queries_[{databaseName + QLatin1Char('\n') + statement.lines.join(QLatin1Char('\n')), statement.forwardOnly}];
    if (!query) {
      query = std::make_unique<db::Query>(databaseName);
      query->setSql(statement.lines);
      query->setUniDirectional(statement.forwardOnly);
    }
    return *query;
  }

  std::vector<db::RanStatement> statements_;
  std::map<std::pair<QString, bool>, std::unique_ptr<db::Query>> queries_;
};

}  // namespace norda::bench
