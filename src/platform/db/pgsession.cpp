#include "platform/db/pgsession.h"

#include <QStringList>
#include <algorithm>
#include <atomic>

#include "platform/db/dberror.h"
#include "platform/db/pgerror.h"
#include "platform/db/pgruntime.h"
#include "platform/db/pgsessiontables.h"

namespace norda::db::pg {

namespace {

// Where a connection opened elsewhere is, for messages: never its password.
ServerAddress addressOf(PGconn* connection) {
  QStringList parts;
  const auto add = [&parts](const char* key, const char* value) {
    if (!value || !*value) return;
    QString quoted = QString::fromUtf8(value);
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    parts << QStringLiteral("%1='%2'").arg(QLatin1String(key), quoted);
  };
  add("host", PQhost(connection));
  add("port", PQport(connection));
  add("dbname", PQdb(connection));
  add("user", PQuser(connection));
  return ServerAddress(parts.join(QLatin1Char(' ')), QString(), QString());
}

}  // namespace

std::uint64_t Session::nextNumber() {
  static std::atomic<std::uint64_t> sessions{0};
  return ++sessions;
}

Session::Session(ServerAddress address, std::optional<int> lockTimeoutMs) : address_(std::move(address)) {
  std::vector<const char*> keys;
  std::vector<const char*> values;
  for (const auto& [key, value] : address_.keywords()) {
    keys.push_back(key.c_str());
    values.push_back(value.c_str());
  }
  keys.push_back(nullptr);
  values.push_back(nullptr);
  connection_ = PQconnectdbParams(keys.data(), values.data(), 0);
  if (PQstatus(connection_) != CONNECTION_OK) {
    const QString message = address_.hideSecret(QString::fromUtf8(PQerrorMessage(connection_)).trimmed());
    PQfinish(connection_);
    throw DatabaseError(
        QStringLiteral("Não foi possível conectar ao servidor PostgreSQL %1: %2").arg(address_.name(), message));
  }
  // The server's notices ("schema already exists, skipping") are not the user's.
  PQsetNoticeProcessor(connection_, [](void*, const char*) {}, nullptr);
  try {
    prepareConnection(lockTimeoutMs);
  } catch (...) {
    PQfinish(connection_);
    throw;
  }
}

Session::Session(PGconn* borrowed) : address_(addressOf(borrowed)), connection_(borrowed), owned_(false) {
  if (PQstatus(connection_) != CONNECTION_OK)
    throw DatabaseError(QStringLiteral("A conexão com o servidor PostgreSQL %1 não está aberta").arg(address_.name()));
  if (PQsetClientEncoding(connection_, "UTF8") != 0)
    throw serverError(connection_, nullptr, address_, QStringLiteral("SET client_encoding = 'UTF8'"));
  prepareConnection(std::nullopt);
}

void Session::prepareConnection(std::optional<int> lockTimeoutMs) {
  try {
    // First, so that preparing waits no longer than any other statement. The server
    // reads 0 as no bound at all, where a busy timeout of 0 means no wait: 1 ms.
    if (lockTimeoutMs) command("SET lock_timeout = " + std::to_string(std::max(*lockTimeoutMs, 1)), {});
    // Date-times are read in the ISO form whatever the server's settings.
    command("SET DateStyle = 'ISO, YMD'", {});
    installRuntime(*this);
    // A borrowed connection has its owner's tables already: the host wrote its
    // hand-over rows into them before it handed the connection over.
    if (owned_) createSessionTables(*this);
  } catch (const DatabaseError& e) {
    throw DatabaseError(QStringLiteral("Não foi possível preparar o servidor PostgreSQL %1 para o dialeto Oracle: %2")
                            .arg(address_.name(), e.message()),
                        e.statement());
  }
}

// A borrowed connection goes on serving its owner: the statements prepared on it are
// taken back (a failure here has no one to tell, and the owner's connection stays).
Session::~Session() {
  if (owned_) {
    PQfinish(connection_);
    return;
  }
  if (lost()) return;
  for (const auto& [text, prepared] : prepared_) PQclear(PQexec(connection_, ("DEALLOCATE " + prepared.name).c_str()));
}

Result Session::check(PGresult* raw, const QString& statement) {
  Result result(raw);
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw serverError(connection_, result.get(), address_, statement);
  return result;
}

const Session::Prepared& Session::prepared(const std::string& sql, const std::vector<Param>& params,
                                           const QString& statement) {
  std::string key = sql;
  std::vector<Oid> types;
  for (const Param& param : params) {
    types.push_back(param.type);
    key += '\0' + std::to_string(param.type);
  }
  if (const auto found = prepared_.find(key); found != prepared_.end()) {
    found->second.lastUse = ++uses_;
    return found->second;
  }
  if (prepared_.size() >= kCapacity) {
    const auto oldest = std::min_element(prepared_.begin(), prepared_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    command("DEALLOCATE " + oldest->second.name, statement);
    prepared_.erase(oldest);
  }
  const std::string name = "norda_" + std::to_string(number_) + "_" + std::to_string(++names_);
  std::vector<Oid> expected = prepare(name, sql, std::move(types), statement);
  return prepared_.emplace(std::move(key), Prepared{name, ++uses_, std::move(expected)}).first->second;
}

// Prepares the text; a parameter of no type that the server cannot find one for is
// given text and the text prepared again. Inside a transaction each try runs under a
// savepoint, since a failed try would otherwise end the caller's transaction. Gives the
// types the server chose for the parameters of no type (none when every one has one).
std::vector<Oid> Session::prepare(const std::string& name, const std::string& sql, std::vector<Oid> types,
                                  const QString& statement) {
  const bool guarded = inTransaction() && std::find(types.begin(), types.end(), kUnknown) != types.end();
  for (;;) {
    if (guarded) command("SAVEPOINT norda_prepare", statement);
    Result result(PQprepare(connection_, name.c_str(), sql.c_str(), static_cast<int>(types.size()), types.data()));
    const bool prepared = result && PQresultStatus(result.get()) == PGRES_COMMAND_OK;
    if (guarded && !lost())
      command(prepared ? "RELEASE SAVEPOINT norda_prepare"
                       : "ROLLBACK TO SAVEPOINT norda_prepare; RELEASE SAVEPOINT norda_prepare",
              statement);
    if (prepared) break;
    const std::size_t untyped = untypedParameter(result.get());
    if (untyped == 0 || untyped > types.size() || types[untyped - 1] != kUnknown)
      throw serverError(connection_, result.get(), address_, statement);
    types[untyped - 1] = kText;
  }
  if (std::find(types.begin(), types.end(), kUnknown) == types.end()) return {};
  const Result description = check(PQdescribePrepared(connection_, name.c_str()), statement);
  std::vector<Oid> expected;
  for (int i = 0; i < PQnparams(description.get()); ++i) expected.push_back(PQparamtype(description.get(), i));
  return expected;
}

Result Session::run(const std::string& sql, const std::vector<Param>& params, const QString& statement) {
  const Prepared& statementPrepared = prepared(sql, params, statement);
  std::vector<Param> sent = params;
  std::vector<const char*> values;
  std::vector<int> lengths;
  std::vector<int> formats;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    Param& param = sent[i];
    if (i < statementPrepared.expected.size()) readTextAs(param, statementPrepared.expected[i], statement);
    values.push_back(param.null ? nullptr : param.value.constData());
    lengths.push_back(static_cast<int>(param.value.size()));
    formats.push_back(param.binary ? 1 : 0);
  }
  return check(PQexecPrepared(connection_, statementPrepared.name.c_str(), static_cast<int>(sent.size()), values.data(),
                              lengths.data(), formats.data(), 0),
               statement);
}

Result Session::command(const std::string& sql, const QString& statement) {
  return check(PQexec(connection_, sql.c_str()), statement.isNull() ? QString::fromStdString(sql) : statement);
}

std::string Session::takeCursorName() {
  int number = 0;
  while (cursors_.contains(number)) ++number;
  cursors_.insert(number);
  return "norda_cursor_" + std::to_string(number_) + "_" + std::to_string(number);
}

void Session::giveBackCursorName(const std::string& name) {
  cursors_.erase(std::stoi(name.substr(name.rfind('_') + 1)));
}

}  // namespace norda::db::pg
