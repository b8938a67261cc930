// The query component: a statement as a list of lines (sent joined with line breaks),
// named parameters, and a result read in one pass into memory, navigated both ways,
// or, forward-only, stepped one row at a time from the running statement.
// Statements are written in Oracle's dialect and translated before they run.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/datetime.h"
#include "platform/db/variant.h"

struct sqlite3;

namespace norda::db::oracle {
struct Translation;
}

namespace norda::db {

class Query;

// A named parameter. Every occurrence of ":name" in the statement takes its value;
// names compare without regard to case. An empty text binds as NULL, as in Oracle.
class Param {
 public:
  explicit Param(QString name) : name_(std::move(name)) {}
  const QString& name() const { return name_; }

  void setAsFloat(double value) { set(Variant::fromDouble(value)); }
  void setAsInteger(std::int64_t value) { set(Variant::fromInt(value)); }
  void setAsString(const QString& value) { set(Variant::fromString(value, VariantKind::AnsiString)); }
  void setAsDateTime(DateTime value) { set(Variant::fromDateTime(value)); }
  void setValue(const Variant& value) { set(value); }
  void clear() { set(Variant::null()); }

  const Variant& value() const { return value_; }
  bool assigned() const { return assigned_; }

 private:
  void set(const Variant& value) {
    value_ = value;
    assigned_ = true;
  }
  QString name_;
  Variant value_;
  bool assigned_ = false;
};

// A column of the open result; reads the query's current row.
class Field {
 public:
  Field(const Query& query, int index, QString name, bool isDate)
      : query_(query), index_(index), name_(std::move(name)), isDate_(isDate) {}
  const QString& name() const { return name_; }
  int index() const { return index_; }
  bool isDate() const { return isDate_; }  // a date column, or an expression that makes a date

  const Variant& value() const;
  bool isNull() const { return value().isEmptyOrNull(); }
  QString asString() const;  // "" for NULL
  double asFloat() const;    // 0 for NULL
  std::int64_t asInteger() const;
  DateTime asDateTime() const;
  QByteArray asBytes() const;

 private:
  const Query& query_;
  int index_;
  QString name_;
  bool isDate_;
};

class Query {
 public:
  explicit Query(QString databaseName = QStringLiteral("Data_Base"));
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  const QString& databaseName() const { return databaseName_; }
  void setDatabaseName(const QString& alias) { databaseName_ = alias; }

  // The statement lines; edit them only while the query is closed.
  QStringList& sql() { return sql_; }
  const QStringList& sql() const { return sql_; }
  void setSql(const QStringList& lines) { sql_ = lines; }
  QString text() const { return sql_.join(QLatin1Char('\n')); }

  // Parameters are those the current text names; values survive a text change for
  // the names that remain. Throws DatabaseError naming an unknown parameter.
  Param& paramByName(const QString& name);
  int paramCount();
  const std::vector<std::unique_ptr<Param>>& params() const { return params_; }  // as of the last run

  // Forward-only (UniDirectional): open reads only the first row and next steps the
  // running statement, so a result of any size takes the memory of one row, and the
  // statement reads the database until its rows end or the query closes. prior, last,
  // recordCount and first past the first row are refused with a DatabaseError. Change
  // it only while closed.
  void setUniDirectional(bool on);
  bool uniDirectional() const { return uniDirectional_; }

  void open();     // runs the statement and reads every row (forward-only: the first)
  void execSql();  // runs the statement (or block) for its effect
  void close();
  bool active() const { return active_; }

  void first();
  void next();
  void prior();
  void last();
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  bool isEmpty() const { return rowCount_ == 0; }
  int recordCount() const;
  int recNo() const { return row_; }  // 0-based current row

  int fieldCount() const { return static_cast<int>(fields_.size()); }
  Field& field(int index);
  Field& fieldByName(const QString& name);  // throws DatabaseError naming a missing field
  Field* findField(const QString& name);    // nullptr when missing

  const Variant& cell(int column) const;  // current row

 private:
  // Translates the text again, and makes its parameter list, only when the lines
  // changed since the last translation.
  void syncTranslation();
  const Variant& boundValue(const QString& name) const;
  enum class Mode { Execute, Read };
  void run(Mode mode);
  void setColumns(const std::vector<Column>& columns);
  std::vector<bool> expressionDates(sqlite3* db, size_t count);
  bool boundToDate(const std::string& bind) const;  // the parameter holds a date
  bool stepForward();                               // forward-only: reads the next row; false past the last
  void refuseForwardOnly(const char* operation) const;

  QString databaseName_;
  QStringList sql_;
  QStringList translatedSql_;  // the lines translation_ and params_ were made for
  std::shared_ptr<const oracle::Translation> translation_;
  std::vector<std::unique_ptr<Param>> params_;
  // Which fields of translation_'s result are dates on the connection dateItemsOn_
  // (none yet: nullptr).
  std::vector<bool> dateItems_;
  const sqlite3* dateItemsOn_ = nullptr;

  bool uniDirectional_ = false;
  bool active_ = false;
  std::unique_ptr<RowStream> running_;  // forward-only: the running statement, until its rows end
  std::vector<std::unique_ptr<Field>> fields_;
  // row-major, fieldCount() per row, in blocks, never copied to grow; forward-only:
  // the current row
  std::deque<Variant> cells_;
  int rowCount_ = 0;  // forward-only: the rows read so far
  int row_ = 0;
  bool eof_ = true;
  bool bof_ = true;
};

}  // namespace norda::db
