#include "host/hostdatabase.h"

#include "host/hostconnection.h"
#include "platform/db/dberror.h"
#include "platform/db/serveraddress.h"
#include "platform/settings/settingvalue.h"

namespace norda::host {

const QString HostDatabase::kAlias = QStringLiteral("Host_Connection");

namespace {

// What the embedded engine's routines take from the host's session, the server's
// runtime takes from settings of the connection: the login USER returns and the
// simulated clock's offset.
void applySettings(db::Connection& connection, const HostSettings& settings) {
  const db::Variant login = db::Variant::fromString(settings.login);
  const db::Variant offset = db::Variant::fromString(QString::number(settings.clockOffsetDays, 'g', 17));
  const QString sql =
      QStringLiteral("SELECT set_config('norda.login', $1, false), set_config('norda.clock_offset_days', $2, false)");
  connection.execute(
      {{sql.toStdString(), {"LOGIN", "OFFSET"}}},
      [&](const QString& name) -> const db::Variant& { return name == QLatin1String("LOGIN") ? login : offset; }, sql);
}

// A database that init did not make would fail at the first statement, with a message
// about some table; say what is wrong instead.
void requireHostSchemas(db::Connection& connection, const db::ServerAddress& address) {
  const std::string sql = "SELECT 1 FROM pg_namespace WHERE nspname = 'norda'";
  const db::Rows found = connection.read({{sql, {}}}, {}, QString::fromStdString(sql), {});
  if (found.count == 0)
    throw db::DatabaseError(
        QStringLiteral("O servidor PostgreSQL %1 não tem o banco do host: crie-o com norda-host init --server")
            .arg(address.name()));
}

}  // namespace

HostDatabase::HostDatabase(const HostLocation& location, const HostSettings& settings) {
  database_.setDatabaseName(kAlias);
  if (location.server.isEmpty()) {
    embedded_ = std::make_unique<HostConnection>(location.directory, settings);
    database_.attach(embedded_->handle());
    description_ = location.directory;
    return;
  }
  serverSession_ = std::make_unique<HostSession>();
  serverSession_->settings = settings;
  database_.setParams({QStringLiteral("SERVER NAME=") + location.server});
  database_.setBusyTimeoutMs(settings::busyTimeoutMilliseconds(settings.busyTimeoutSeconds));
  database_.open();
  const db::ServerAddress address(location.server, {}, {});
  requireHostSchemas(database_.connection(), address);
  applySettings(database_.connection(), settings);
  description_ = QStringLiteral("servidor PostgreSQL %1").arg(address.name());
}

HostDatabase::~HostDatabase() = default;

HostSession& HostDatabase::session() const { return embedded_ ? embedded_->session() : *serverSession_; }

QString HostDatabase::description() const { return description_; }

}  // namespace norda::host
