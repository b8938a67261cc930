// Creates the host database with demo data on a PostgreSQL server: the schemas, their
// tables, views and indexes (the declarations of the embedded database), the host's
// routines as the server's own functions, the demo rows, which are the embedded
// generator's rows of the same size and day, copied, and the workstations' role with
// its rights. Everything happens in one transaction: a failure leaves the server's
// database (and its roles) as it was.
#pragma once

#include <QString>

#include "host/demo/demogenerator.h"
#include "host/workstationrole.h"

namespace norda::host {

struct ServerCreateOptions {
  QString server;  // libpq URI or connection string; the password comes from libpq's password file
  DemoOptions demo;
  bool force = false;  // replace the host database the server's database already holds
  QString role = QString::fromLatin1(kWorkstationRole);  // the workstations' group role (workstationrole.h)
};

// Throws DatabaseError naming the server (never a password): no connection, a
// database that already holds the host's schemas without force, a size out of range,
// or any failure while building.
void createServerDatabase(const ServerCreateOptions& options);

}  // namespace norda::host
