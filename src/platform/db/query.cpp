#include "platform/db/query.h"

#include <cstddef>
#include <utility>

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/declaredtype.h"
#include "platform/db/oracle/translation.h"
#include "platform/db/statementfault.h"

namespace norda::db {
namespace {

const Variant kEmpty;

// The statements that run the text on the engine: the SQLite text (several statements
// separated by ';', binds by name) or the server's statements one by one.
std::vector<NativeStatement> nativeStatements(Engine engine, const oracle::Translation& embedded, const QString& text) {
  if (engine == Engine::SQLite) return {{embedded.sql, {}}};
  std::vector<NativeStatement> statements;
  for (const oracle::StatementText& statement :
       oracle::translate(text.toStdString(), oracle::Target::PostgreSQL)->statements)
    statements.push_back({statement.sql, statement.binds});
  return statements;
}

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

const Variant& Query::boundValue(const QString& name) const {
  for (const auto& p : params_)
    if (p->name().compare(name, Qt::CaseInsensitive) == 0) {
      if (!p->assigned()) break;
      return p->value();
    }
  throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(name), text());
}

void Query::setColumns(const std::vector<Column>& columns) {
  fields_.clear();
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    const Column& column = columns[static_cast<size_t>(i)];
    fields_.push_back(std::make_unique<Field>(*this, i, column.name, column.isDate));
  }
}

// Which columns of a result of count columns the statement makes dates, for the
// columns SQLite knows no declared type of (expressions): worked out once per
// translation and connection (oracle/datetype.h), or a parameter alone that holds a
// date.
std::vector<bool> Query::expressionDates(sqlite3* db, size_t count) {
  const auto items = oracle::columnsOfFields(translation_->columns, count);
  if (dateItemsOn_ != db || dateItems_.size() != count) {
    const auto declared = [db](const oracle::TableColumn& column) { return declaredDate(db, column); };
    dateItems_.assign(count, false);
    for (size_t i = 0; i < count; ++i) dateItems_[i] = items[i] && oracle::holdsDate(items[i]->date, declared);
    dateItemsOn_ = db;
  }
  std::vector<bool> dates = dateItems_;
  for (size_t i = 0; i < count; ++i) dates[i] = dates[i] || (items[i] && boundToDate(items[i]->bind));
  return dates;
}

bool Query::boundToDate(const std::string& bind) const {
  if (bind.empty()) return false;
  const QString name = QString::fromStdString(bind);
  for (const auto& p : params_)
    if (p->name().compare(name, Qt::CaseInsensitive) == 0) return p->value().kind() == VariantKind::DateTime;
  return false;
}

// Runs every statement of the translation in order; reading, the rows of the last
// statement that returns columns are kept. Forward-only, a statement with rows (the
// translation of a query is that one statement alone) stays running with its first
// row read. A connection lost on the way is let go, and the statement not run again.
void Query::run(Mode mode) {
  close();
  Database& database = Database::byAlias(databaseName_);
  database.open();  // a component that is neither attached nor open connects by itself
  Connection& connection = database.connection();
  syncTranslation();
  StatementFault::beforeStatement(connection.nativeHandle(), *this, mode == Mode::Read);
  const std::vector<NativeStatement> statements = nativeStatements(connection.engine(), *translation_, text());
  const Binder bind = [this](const QString& name) -> const Variant& { return boundValue(name); };
  const UndeclaredDates undeclaredDates = [this, db = database.handle()](size_t count) {
    return expressionDates(db, count);
  };
  try {
    if (mode == Mode::Execute) {
      connection.execute(statements, bind, text());
    } else if (uniDirectional_) {
      running_ = connection.stream(statements, bind, text(), undeclaredDates);
      if (running_) {
        setColumns(running_->columns());
        stepForward();
      }
    } else {
      Rows rows = connection.read(statements, bind, text(), undeclaredDates);
      setColumns(rows.columns);
      cells_ = std::move(rows.cells);
      rowCount_ = rows.count;
    }
  } catch (const DatabaseError&) {
    database.dropLostConnection();
    throw;
  }
}

bool Query::stepForward() {
  if (!running_) return false;
  // The row read stays until the next one is there: past the end it is still the current row.
  const size_t before = cells_.size();
  try {
    if (running_->next(cells_)) {
      cells_.erase(cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(before));
      ++rowCount_;
      return true;
    }
  } catch (const DatabaseError&) {
    running_.reset();
    if (Database* database = Database::findByAlias(databaseName_)) database->dropLostConnection();
    throw;
  }
  running_.reset();
  return false;
}

void Query::refuseForwardOnly(const char* operation) const {
  if (uniDirectional_)
    throw DatabaseError(QStringLiteral("%1 is not allowed on a forward-only query").arg(QLatin1String(operation)),
                        text());
}

void Query::open() {
  try {
    run(Mode::Read);
  } catch (...) {
    close();
    throw;
  }
  active_ = true;
  first();
}

void Query::execSql() {
  try {
    run(Mode::Execute);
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
