// One run of the host with the module: open the database, write the hand-over rows,
// load and bind the module, show the window. Closing the window calls LibExit, which
// frees the module's windows, and ends the event loop; destruction then unloads the
// module and closes the database, in that order.
#pragma once

#include <memory>

#include "host/app/espelhonotasaidawindow.h"
#include "host/app/hostwindow.h"
#include "host/app/moduleloader.h"
#include "host/hostdatabase.h"
#include "platform/ui/portuguesetoolkit.h"

namespace norda::host {

struct HostRunOptions {
  HostLocation database;
  QString modulePath;  // empty: ModuleLoader::defaultLibraryPath()
  int language = 1;
};

class HostApplication {
 public:
  // Throws when the database cannot be opened or the module cannot be loaded.
  HostApplication(const HostRunOptions& options, ui::Dialogs& dialogs);
  ~HostApplication();

  HostDatabase& database() { return *database_; }
  ModuleLoader& module() { return *module_; }
  HostWindow& window() { return *window_; }

  // DBSync with fresh hand-over rows.
  void bind();

  // ex_rel_expedicao: the loading-manifest window, modal or not. Throws when the
  // module lacks the export.
  void openManifest(bool modal);
  // Opens the manifest window (modal, so it is freed when closed) with its load list
  // failing once with this database message, to show the module's error window or
  // its accounting flow.
  void failNextLoadList(const std::string& message);
  // The host's invoice window, from which the invoice-mirror exports are called.
  EspelhoNotaSaidaWindow& openInvoiceWindow();

 private:
  ui::PortugueseToolkit portuguese_;
  HostRunOptions options_;
  ui::Dialogs& dialogs_;
  std::unique_ptr<HostDatabase> database_;
  std::unique_ptr<ModuleLoader> module_;
  std::unique_ptr<HostWindow> window_;
  std::unique_ptr<EspelhoNotaSaidaWindow> invoiceWindow_;
};

}  // namespace norda::host
