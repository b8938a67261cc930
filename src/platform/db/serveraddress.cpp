/*
 * Turns a SERVER NAME, a user and a password into libpq keyword pairs, a display name and a kept
 * password. parse has libpq read a URI or keyword=value string and keeps only the keywords given a
 * value. set then lets a non-empty parameter replace what the address gave. The constructor builds
 * the name from a fixed set of keywords without the password, and hideSecret masks that password
 * in messages.
 */
#include "platform/db/serveraddress.h"

#include <libpq-fe.h>

#include <QStringList>

#include "platform/db/dberror.h"

namespace norda::db {
namespace {

bool isUri(const QString& text) {
  return text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"));
}

// The address's keywords as libpq reads them; empty when it cannot read them.
std::vector<std::pair<std::string, std::string>> parse(const QString& serverName) {
  std::vector<std::pair<std::string, std::string>> keywords;
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(serverName.toUtf8().constData(), &error);
  // libpq's error text is freed unread, so no message repeats the address.
  PQfreemem(error);
  if (!options) return keywords;
  // The option array ends at a null keyword; only options given a non-empty value are kept.
  for (const PQconninfoOption* option = options; option->keyword; ++option)
    if (option->val && *option->val) keywords.emplace_back(option->keyword, option->val);
  PQconninfoFree(options);
  return keywords;
}

void set(std::vector<std::pair<std::string, std::string>>& keywords, const std::string& key, const QString& value) {
  if (value.isEmpty()) return;
  // Any value the address gave is removed first, so each key appears once, last in the list.
  std::erase_if(keywords, [&key](const auto& keyword) { return keyword.first == key; });
  keywords.emplace_back(key, value.toStdString());
}

}  // namespace

// A directory path never reads as a connection string: libpq wants "keyword=value".
bool isServerAddress(const QString& serverName) {
  // Only text with an '=' is parsed; a plain path is never handed to libpq.
  return isUri(serverName) || (serverName.contains(QLatin1Char('=')) && !parse(serverName).empty());
}

ServerAddress::ServerAddress(const QString& serverName, const QString& user, const QString& password) {
  keywords_ = parse(serverName);
  // A blank name gives no keywords without error and leaves the server to libpq's defaults.
  if (keywords_.empty() && !serverName.trimmed().isEmpty())
    throw DatabaseError(QStringLiteral("Endereço de servidor PostgreSQL inválido (use um URI ou uma cadeia de conexão da libpq)"));
  set(keywords_, "user", user);
  set(keywords_, "password", password);
  set(keywords_, "client_encoding", QStringLiteral("UTF8"));
  QStringList shown;
  for (const auto& [key, value] : keywords_) {
    // By now the PASSWORD parameter has replaced any password in the address, so this is the one
    // libpq will use.
    if (key == "password") password_ = QString::fromStdString(value);
    if (key == "host" || key == "hostaddr" || key == "port" || key == "dbname" || key == "user" || key == "service")
      shown << QStringLiteral("%1=%2").arg(QString::fromStdString(key), QString::fromStdString(value));
  }
  name_ = shown.isEmpty() ? QStringLiteral("(libpq's default server)") : shown.join(QLatin1Char(' '));
}

QString ServerAddress::hideSecret(const QString& message) const {
  if (password_.isEmpty()) return message;
  // Works on a copy and replaces every occurrence.
  return QString(message).replace(password_, QStringLiteral("********"));
}

}  // namespace norda::db
