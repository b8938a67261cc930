// Exceptions of the database layer. Every one carries a message a developer can act
// on: the database's own message, and the statement that failed where there is one.
#pragma once

#include <QString>
#include <stdexcept>

namespace norda::db {

class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const QString& message, const QString& statement = {})
      : std::runtime_error(message.toStdString()), message_(message), statement_(statement) {}

  const QString& message() const { return message_; }      // as the database gave it
  const QString& statement() const { return statement_; }  // empty when no statement ran

 private:
  QString message_;
  QString statement_;
};

}  // namespace norda::db
