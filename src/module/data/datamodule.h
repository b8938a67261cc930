// The module's one non-visual container: the database component that every query
// reaches through the alias "Data_Base", the language dispatcher, and the localizer
// of the component suite's texts.
#pragma once

#include <QObject>

#include "module/data/languagedispatcher.h"
#include "module/data/suitelocalizer.h"
#include "platform/db/database.h"

namespace norda::ui {
class ModuleApplication;
}

namespace norda::module {

class TDataModule_Library : public QObject {
  Q_OBJECT
 public:
  // Runs DataModuleCreate; the application object shows its messages.
  explicit TDataModule_Library(ui::ModuleApplication& application, QObject* parent = nullptr);

  db::Database Database1;
  LanguageDispatcher siLangDispatcher_Main;
  SuiteLocalizer cxLocalizer;

  void DataModuleCreate();
  // Completes the server, user and password that the parameters leave empty from the
  // module's settings, which are read only now.
  void Database1BeforeConnect(db::Database& sender);
  void Database1AfterConnect(db::Database& sender);
  void SetEmpresa(double codigoEmpresa);

  // The parameters of a connection Database1 would open by itself; the server, user
  // and password are left to Database1BeforeConnect.
  static QStringList storedParams();

  // Where the localizer file is looked for: beside the host's program file, or else in
  // the module's data folder where the package installs it (found from the library's
  // own folder, so that an installation moved as a whole still finds it).
  static QString localizerPath();

 private:
  ui::ModuleApplication& application_;
};

}  // namespace norda::module
