#include "module/exports/lifecycle.h"

#include "module/data/datamodule.h"
#include "module/errors/errorwindow.h"
#include "module/lookup/pesquisaglobal.h"
#include "module/lookup/pesquisaglobal2.h"
#include "module/lookup/pesquisaglobal5.h"
#include "module/lookup/pesquisaglobal5report.h"
#include "platform/db/formatsettings.h"
#include "platform/db/query.h"
#include "platform/ui/moduleapplication.h"

#include <QStringList>

namespace norda::module {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;
TF_Erro* F_Erro = nullptr;
TDataModule_Library* DataModule_Library = nullptr;

namespace {

ui::ModuleApplication* g_application = nullptr;

// Frees a module-wide object: the reference is cleared before the object goes.
template <typename T>
void freeAndClear(T*& reference) {
  T* object = reference;
  reference = nullptr;
  delete object;
}

// Creates a module-wide object owned by the application object.
template <typename T>
void create(T*& reference) {
  reference = new T(*g_application);
  g_application->adopt(reference);
}

int languageFromParams(const db::Database& database) {
  bool ok = false;
  const int language = database.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
  return ok ? language : 1;
}

}  // namespace

ui::ModuleApplication* moduleApplication() { return g_application; }

void loadLibrary() {
  g_application = new ui::ModuleApplication();
  create(F_PesquisaGlobal);
  create(F_PesquisaGlobal2);
  create(F_PesquisaGlobal5);
  create(F_PesquisaGlobal5Report);
  F_Erro = new TF_Erro(*g_application);
  g_application->adopt(F_Erro);
  DataModule_Library = new TDataModule_Library(*g_application);
  g_application->adopt(DataModule_Library);
  db::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
}

QString LeParametrosSessao() {
  db::Query q(QStringLiteral("data_base"));
  q.sql() << QStringLiteral("select * from norda.norda_session where name like '*BDE*%' order by n_value");
  q.open();
  QString texto;
  for (q.first(); !q.eof(); q.next()) {
    const QString key = q.fieldByName(QStringLiteral("NAME")).asString().remove(QStringLiteral("*BDE*"));
    texto += key + QLatin1Char('=') + q.fieldByName(QStringLiteral("C_VALUE")).asString() + QStringLiteral("\r\n");
  }
  q.close();
  q.sql() = QStringList{QStringLiteral("delete norda.norda_session where name like '*BDE*%'")};
  q.execSql();
  return texto;
}

void bindToHost(db::Engine engine, void* connection) {
  g_application->setExceptionHandler([window = F_Erro](const std::exception& error) { window->Translate(error); });
  db::Database& database = DataModule_Library->Database1;
  database.close();
  database.attach(engine, connection);
  const QString texto = LeParametrosSessao();
  database.detach();
  database.setParams(texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
  database.attach(engine, connection);
  DataModule_Library->siLangDispatcher_Main.setActiveLanguage(languageFromParams(database));
}

// The application object goes last, with the windows it still owns and a Qt
// application of its own. Doing this here rather than at unload matters: a library
// linked to Qt is often never really unloaded, and its unload hook would then run at
// process exit, after Qt has been torn down.
void releaseModule() {
  if (g_application) g_application->setExceptionHandler({});  // the handler goes with F_Erro
  freeAndClear(F_PesquisaGlobal);
  freeAndClear(F_PesquisaGlobal2);
  freeAndClear(F_PesquisaGlobal5);
  freeAndClear(F_PesquisaGlobal5Report);
  freeAndClear(F_Erro);
  freeAndClear(DataModule_Library);
  freeAndClear(g_application);
}

}  // namespace norda::module
