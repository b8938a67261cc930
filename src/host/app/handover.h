// The hand-over rows the host writes into NORDA.NORDA_SESSION before it binds the
// module: one row per connection parameter, named "*BDE*" + key, in the order the
// module must read them.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace norda::host {

class HostDatabase;

using HandOver = QList<QPair<QString, QString>>;  // key, value

// LANGUAGE, DEFAULT COMPANY and USER NAME of the session.
HandOver sessionHandOver(int language, double company, const QString& login);

// Replaces the host's hand-over rows with these. Throws DatabaseError.
void writeHandOver(HostDatabase& database, const HandOver& parameters);

}  // namespace norda::host
