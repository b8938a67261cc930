// Creates a host database directory with demo data. The files are built in a staging
// folder beside the directory, in one transaction, and exchanged with the directory in
// one step only when everything succeeded; a failure leaves the directory as it was.
#pragma once

#include <QString>

#include "host/demo/demogenerator.h"

namespace norda::host {

struct CreateOptions {
  QString directory;
  DemoOptions demo;
  bool force = false;       // replace an existing host database
  qint64 maxFileBytes = 0;  // cap on each schema file (0: none); creation fails beyond it
};

// Throws DatabaseError: an existing database without force, a directory that holds
// other files, a database in use, a size out of range, or any failure while building.
void createHostDatabase(const CreateOptions& options);

}  // namespace norda::host
