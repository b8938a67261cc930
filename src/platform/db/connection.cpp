#include "platform/db/connection.h"

#include <algorithm>
#include <cctype>

#include "platform/db/dberror.h"

namespace norda::db {

std::string Connection::checkedName(const std::string& name) {
  const bool plain = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
                     std::all_of(name.begin(), name.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                     });
  if (!plain) throw DatabaseError(QStringLiteral("Not a savepoint name: '%1'").arg(QString::fromStdString(name)));
  return name;
}

}  // namespace norda::db
