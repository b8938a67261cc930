#include "platform/db/query.h"

#include <sqlite3.h>

#include <utility>

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/declaredtype.h"
#include "platform/db/oracle/translation.h"
#include "platform/db/schemas.h"
#include "platform/db/statementcache.h"
#include "platform/db/statementfault.h"

namespace norda::db {
namespace {

const Variant kEmpty;

}  // namespace

// ---- Field ------------------------------------------------------------------------

const Variant& Field::value() const { return query_.cell(index_); }

QString Field::asString() const { return value().toText(); }

double Field::asFloat() const { return isNull() ? 0.0 : value().toDouble(); }

std::int64_t Field::asInteger() const { return isNull() ? 0 : value().toInt(); }

DateTime Field::asDateTime() const { return isNull() ? 0.0 : value().toDateTime(); }

QByteArray Field::asBytes() const { return value().toBytes(); }

// ---- Query: parameters -------------------------------------------------------------

Query::Query(QString databaseName) : databaseName_(std::move(databaseName)) {}

Query::~Query() { close(); }

void Query::setUniDirectional(bool on) {
  if (active_) throw DatabaseError(QStringLiteral("Cannot change the forward-only mode of an open query"), text());
  uniDirectional_ = on;
}

// Comparing the lines costs nothing while they were not touched: they still share
// their data with the copy taken at the last translation.
void Query::syncTranslation() {
  if (translation_ && sql_ == translatedSql_) return;
  auto translation = oracle::translate(text().toStdString());
  std::vector<std::unique_ptr<Param>> fresh;
  for (const std::string& bind : translation->binds) {
    const QString name = QString::fromStdString(bind);
    std::unique_ptr<Param> param;
    for (auto& old : params_)
      if (old && old->name().compare(name, Qt::CaseInsensitive) == 0) param = std::move(old);
    fresh.push_back(param ? std::move(param) : std::make_unique<Param>(name));
  }
  params_ = std::move(fresh);
  translation_ = std::move(translation);
  translatedSql_ = sql_;
  dateItemsOn_ = nullptr;
}

Param& Query::paramByName(const QString& name) {
  syncTranslation();
  for (auto& p : params_)
    if (p->name().compare(name, Qt::CaseInsensitive) == 0) return *p;
  throw DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name), text());
}

int Query::paramCount() {
  syncTranslation();
  return static_cast<int>(params_.size());
}

// ---- Query: running ----------------------------------------------------------------

sqlite3* Query::connection() const {
  Database& db = Database::byAlias(databaseName_);
  db.open();  // a component that is neither attached nor open connects by itself
  return db.handle();
}

void Query::bindParams(sqlite3_stmt* stmt) {
  const int count = sqlite3_bind_parameter_count(stmt);
  for (int i = 1; i <= count; ++i) {
    const char* raw = sqlite3_bind_parameter_name(stmt, i);
    if (!raw) continue;
    const QString name = QString::fromUtf8(raw + 1);  // without the ':'
    const Param* param = nullptr;
    for (const auto& p : params_)
      if (p->name().compare(name, Qt::CaseInsensitive) == 0) param = p.get();
    if (!param || !param->assigned())
      throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(name), text());
    const Variant& v = param->value();
    if (v.isEmptyOrNull()) {
      sqlite3_bind_null(stmt, i);
    } else if (v.kind() == VariantKind::Boolean) {
      sqlite3_bind_int(stmt, i, v.toBool() ? 1 : 0);
    } else if (v.isText()) {
      const QByteArray utf8 = v.toText().toUtf8();
      if (utf8.isEmpty())
        sqlite3_bind_null(stmt, i);
      else
        sqlite3_bind_text(stmt, i, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    } else if (v.kind() == VariantKind::Bytes) {
      const QByteArray bytes = v.toBytes();
      sqlite3_bind_blob(stmt, i, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    } else if (v.kind() == VariantKind::Double || v.kind() == VariantKind::Single ||
               v.kind() == VariantKind::Currency || v.kind() == VariantKind::DateTime) {
      sqlite3_bind_double(stmt, i, v.toDouble());
    } else {
      sqlite3_bind_int64(stmt, i, v.toInt());
    }
  }
}

// A table's column brings its declared type; an expression is a date when the
// statement makes it one (oracle/datetype.h), worked out once per translation and
// connection, or when it is a parameter alone that holds a date.
void Query::readColumns(sqlite3_stmt* stmt) {
  fields_.clear();
  const auto count = static_cast<size_t>(sqlite3_column_count(stmt));
  sqlite3* db = sqlite3_db_handle(stmt);
  const auto items = oracle::columnsOfFields(translation_->columns, count);
  if (dateItemsOn_ != db) {
    const auto declared = [db](const oracle::TableColumn& column) { return declaredDate(db, column); };
    dateItems_.assign(count, false);
    for (size_t i = 0; i < count; ++i) dateItems_[i] = items[i] && oracle::holdsDate(items[i]->date, declared);
    dateItemsOn_ = db;
  }
  for (size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i);
    const char* declaredType = sqlite3_column_decltype(stmt, index);
    const bool date =
        declaredType ? isDateType(declaredType) : dateItems_[i] || (items[i] && boundToDate(items[i]->bind));
    fields_.push_back(std::make_unique<Field>(*this, index, QString::fromUtf8(sqlite3_column_name(stmt, index)), date));
  }
}

bool Query::boundToDate(const std::string& bind) const {
  if (bind.empty()) return false;
  const QString name = QString::fromStdString(bind);
  for (const auto& p : params_)
    if (p->name().compare(name, Qt::CaseInsensitive) == 0) return p->value().kind() == VariantKind::DateTime;
  return false;
}

void Query::readRow(sqlite3_stmt* stmt) {
  for (int i = 0; i < static_cast<int>(fields_.size()); ++i) {
    switch (sqlite3_column_type(stmt, i)) {
      case SQLITE_NULL:
        cells_.push_back(Variant::null());
        break;
      case SQLITE_INTEGER:
      case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(stmt, i);
        cells_.push_back(fields_[static_cast<size_t>(i)]->isDate() ? Variant::fromDateTime(d) : Variant::fromDouble(d));
        break;
      }
      case SQLITE_TEXT: {
        const QUtf8StringView text(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                   sqlite3_column_bytes(stmt, i));
        // Most texts of a report's rows repeat the row above (the load's, the order's
        // texts): such a cell shares the text above instead of holding a copy of it.
        const Variant* above = cells_.size() >= fields_.size() ? &cells_[cells_.size() - fields_.size()] : nullptr;
        if (above && above->isText() && QAnyStringView::equal(above->toText(), text))
          cells_.push_back(*above);
        else
          cells_.push_back(Variant::fromString(text.toString(), VariantKind::AnsiString));
        break;
      }
      default:
        cells_.push_back(Variant::fromBytes(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i))));
        break;
    }
  }
  ++rowCount_;
}

// Runs every statement of the translation in order; the rows of the last statement
// that returns columns are kept when asked for. Forward-only, a statement with rows
// (the translation of a query is that one statement alone) stays running with its
// first row read.
void Query::run(bool keepRows) {
  close();
  sqlite3* db = connection();
  syncTranslation();
  StatementFault::beforeStatement(db, sql_);
  const std::string& sql = translation_->sqlite;
  const char* cursor = sql.c_str();
  const char* end = cursor + sql.size();
  while (cursor < end) {
    StatementCache::Lease lease =
        StatementCache::prepare(db, std::string_view(cursor, static_cast<std::size_t>(end - cursor)), text());
    cursor += lease.length();
    sqlite3_stmt* stmt = lease.statement();
    if (!stmt) continue;  // blank or comment only
    bindParams(stmt);
    const bool rows = keepRows && sqlite3_column_count(stmt) > 0;
    if (rows) {
      cells_.clear();
      rowCount_ = 0;
      readColumns(stmt);
    }
    if (rows && uniDirectional_) {
      running_.emplace(std::move(lease));
      stepForward();
      return;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
      if (rows) readRow(stmt);
    if (rc != SQLITE_DONE) {
      sqlite3_reset(stmt);  // gives up the statement's own locks before others' are looked for
      throw DatabaseError(connectionError(db, rc), text());
    }
  }
}

bool Query::stepForward() {
  if (!running_) return false;
  sqlite3_stmt* stmt = running_->statement();
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    cells_.clear();
    readRow(stmt);
    return true;
  }
  // The rows have ended (or failed): the statement gives up its read of the database.
  sqlite3_reset(stmt);
  const QString error = rc == SQLITE_DONE ? QString() : connectionError(sqlite3_db_handle(stmt), rc);
  running_.reset();
  if (!error.isNull()) throw DatabaseError(error, text());
  return false;
}

void Query::refuseForwardOnly(const char* operation) const {
  if (uniDirectional_)
    throw DatabaseError(QStringLiteral("%1 is not allowed on a forward-only query").arg(QLatin1String(operation)),
                        text());
}

void Query::open() {
  try {
    run(true);
  } catch (...) {
    close();
    throw;
  }
  active_ = true;
  first();
}

void Query::execSql() {
  try {
    run(false);
  } catch (...) {
    close();
    throw;
  }
  close();
}

void Query::close() {
  running_.reset();
  active_ = false;
  fields_.clear();
  cells_.clear();
  rowCount_ = 0;
  row_ = 0;
  eof_ = bof_ = true;
}

// ---- Query: navigation -------------------------------------------------------------

int Query::recordCount() const {
  refuseForwardOnly("recordCount");
  return rowCount_;
}

void Query::first() {
  if (row_ > 0) refuseForwardOnly("first past the first row");
  row_ = 0;
  bof_ = true;
  eof_ = rowCount_ == 0;
}

void Query::next() {
  if (row_ + 1 < rowCount_ || (!eof_ && stepForward())) {
    ++row_;
    bof_ = false;
  } else {
    eof_ = true;
  }
}

void Query::prior() {
  refuseForwardOnly("prior");
  if (row_ > 0) {
    --row_;
    eof_ = false;
  } else {
    bof_ = true;
  }
}

void Query::last() {
  refuseForwardOnly("last");
  row_ = rowCount_ > 0 ? rowCount_ - 1 : 0;
  eof_ = true;
  bof_ = rowCount_ == 0;
}

// ---- Query: fields -----------------------------------------------------------------

Field& Query::field(int index) {
  if (index < 0 || index >= fieldCount())
    throw DatabaseError(QStringLiteral("Field index %1 out of range").arg(index), text());
  return *fields_[static_cast<size_t>(index)];
}

Field* Query::findField(const QString& name) {
  for (auto& f : fields_)
    if (f->name().compare(name, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

Field& Query::fieldByName(const QString& name) {
  if (Field* f = findField(name)) return *f;
  throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name), text());
}

const Variant& Query::cell(int column) const {
  if (rowCount_ == 0) return kEmpty;
  const size_t row = uniDirectional_ ? 0 : static_cast<size_t>(row_);
  return cells_[row * fields_.size() + static_cast<size_t>(column)];
}

}  // namespace norda::db
