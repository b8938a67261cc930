// Where a PostgreSQL server is and how to log in to it, from a database component's
// parameters: SERVER NAME as a libpq URI or connection string, USER NAME and PASSWORD
// (which, when set, take the place of a user or password the address gives). Without
// a password, libpq looks in its password file (~/.pgpass, or the file PGPASSFILE
// names). The password is for libpq alone: the server's name in messages leaves it
// out, and hideSecret takes it out of any message that might quote it.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace norda::db {

// Whether a SERVER NAME names a server rather than a host database directory.
bool isServerAddress(const QString& serverName);

class ServerAddress {
 public:
  // Throws DatabaseError for an address libpq cannot read (without quoting it).
  ServerAddress(const QString& serverName, const QString& user, const QString& password);

  // libpq's keywords and values for PQconnectdbParams, the password among them.
  const std::vector<std::pair<std::string, std::string>>& keywords() const { return keywords_; }
  // "host=/run/postgresql port=5432 dbname=norda user=norda": what errors name.
  const QString& name() const { return name_; }
  // Whether the address (or the PASSWORD parameter) carries a password.
  bool hasPassword() const { return !password_.isEmpty(); }
  // The message with every occurrence of the password replaced.
  QString hideSecret(const QString& message) const;

 private:
  std::vector<std::pair<std::string, std::string>> keywords_;
  QString name_;
  QString password_;
};

}  // namespace norda::db
