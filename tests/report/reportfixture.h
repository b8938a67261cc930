// Shared fixture of the report tests: an in-memory database under the alias
// Data_Base, queries over literal rows, Portuguese separators, and readers of the
// display list (texts and where they landed).
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/formatsettings.h"
#include "platform/db/query.h"
#include "platform/report/displaylist.h"
#include "platform/report/querypipeline.h"

namespace norda::report::reporttest {

// Where a text landed: page number (1-based) and its item.
struct Found {
  int page = 0;
  const TextItem* item = nullptr;
};

inline Found findText(const Document& doc, const QString& text, int occurrence = 0) {
  for (size_t p = 0; p < doc.pages.size(); ++p)
    for (const Item& item : doc.pages[p].items)
      if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text && occurrence-- == 0)
        return {static_cast<int>(p) + 1, t};
  return {};
}

inline Found findTextStarting(const Document& doc, const QString& start) {
  for (size_t p = 0; p < doc.pages.size(); ++p)
    for (const Item& item : doc.pages[p].items)
      if (const auto* t = std::get_if<TextItem>(&item); t && t->text.startsWith(start))
        return {static_cast<int>(p) + 1, t};
  return {};
}

inline QStringList pageTexts(const Page& page) {
  QStringList texts;
  for (const Item& item : page.items)
    if (const auto* t = std::get_if<TextItem>(&item)) texts << t->text;
  return texts;
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sqlite3_open(":memory:", &handle_);
    db_.setDatabaseName(QStringLiteral("Data_Base"));
    db_.attach(handle_);
    savedFormats_ = db::formatSettings();
    db::formatSettings().decimalSeparator = u',';
    db::formatSettings().thousandSeparator = u'.';
  }
  void TearDown() override {
    db::formatSettings() = savedFormats_;
    queries_.clear();
    db_.detach();
    sqlite3_close(handle_);
  }

  void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

  // An open query over literal rows, owned by the fixture, and a pipeline over it.
  // `select` is "SELECT <values> [WHERE 0]" branches joined by UNION ALL; each branch
  // without a FROM reads from DUAL, as Oracle requires.
  QueryPipeline& rows(const QString& select) {
    QStringList branches = select.split(QStringLiteral(" UNION ALL "));
    for (QString& branch : branches) {
      if (branch.contains(QStringLiteral(" FROM "))) continue;
      const bool none = branch.endsWith(QStringLiteral(" WHERE 0"));
      if (none) branch.chop(8);
      branch = branch.trimmed() + QStringLiteral(" FROM DUAL") + (none ? QStringLiteral(" WHERE 1 = 0") : QString());
    }
    auto query = std::make_unique<db::Query>();
    query->sql() << branches.join(QStringLiteral(" UNION ALL "));
    query->open();
    queries_.push_back(std::move(query));
    pipelines_.push_back(std::make_unique<QueryPipeline>(*queries_.back()));
    return *pipelines_.back();
  }
  db::Query& lastQuery() { return *queries_.back(); }

  // "SELECT 1 AS n UNION ALL ..." for n = 1..count, with a text column t.
  QueryPipeline& numbers(int count, const QString& text = QStringLiteral("x")) {
    QStringList selects;
    for (int n = 1; n <= count; ++n) selects << QStringLiteral("SELECT %1 AS n, '%2' AS t").arg(n).arg(text);
    return rows(selects.join(QStringLiteral(" UNION ALL ")));
  }

 private:
  sqlite3* handle_ = nullptr;
  db::Database db_;
  db::FormatSettings savedFormats_;
  std::vector<std::unique_ptr<QueryPipeline>> pipelines_;
  std::vector<std::unique_ptr<db::Query>> queries_;
};

}  // namespace norda::report::reporttest
