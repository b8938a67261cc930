// What happens between the host's load and unload of the library: the module-wide
// objects created at load in a fixed order, the binding to the host's connection,
// the hand-over of its parameters, and their release.
#pragma once

#include <QString>

#include "platform/db/connection.h"

namespace norda::ui {
class ModuleApplication;
}

namespace norda::module {

class TDataModule_Library;
class TF_Erro;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// Module-wide references; empty before load and after LibExit.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
extern TF_Erro* F_Erro;
extern TDataModule_Library* DataModule_Library;

ui::ModuleApplication* moduleApplication();

void loadLibrary();  // at library load

// DBSync: binds to the host's connection (a sqlite3* or a PGconn*, as engine says);
// also installs F_Erro's exception handler.
void bindToHost(db::Engine engine, void* connection);
void releaseModule();  // LibExit: also ends the application object

// Reads the hand-over rows as "key=value" lines, each ended by CR LF, and deletes them.
QString LeParametrosSessao();

}  // namespace norda::module
