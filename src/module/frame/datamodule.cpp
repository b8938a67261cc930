#include "module/frame/datamodule.h"

#include "module/frame/modulesettings.h"
#include "platform/db/formatsettings.h"
#include "platform/db/query.h"
#include "platform/ui/moduleapplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace norda::module {

TDataModule_Library::TDataModule_Library(ui::ModuleApplication& application, QObject* parent)
    : QObject(parent), application_(application) {
  Database1.setDatabaseName(QStringLiteral("Data_Base"));
  Database1.setParams(storedParams());
  Database1.afterConnect = [this](db::Database& sender) { Database1AfterConnect(sender); };
  DataModuleCreate();
}

QStringList TDataModule_Library::storedParams() {
  const ConnectionSettings settings = loadConnectionSettings();
  return {QStringLiteral("SERVER NAME=") + settings.server,
          QStringLiteral("NET PROTOCOL=TNS"),
          QStringLiteral("OPEN MODE=READ/WRITE"),
          QStringLiteral("SCHEMA CACHE SIZE=8"),
          QStringLiteral("LANGDRIVER=BLLT1PT0"),
          QStringLiteral("SQLQRYMODE=SERVER"),
          QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
          QStringLiteral("SCHEMA CACHE TIME=-1"),
          QStringLiteral("MAX ROWS=-1"),
          QStringLiteral("BATCH COUNT=200"),
          QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
          QStringLiteral("SCHEMA CACHE DIR="),
          QStringLiteral("ENABLE BCD=FALSE"),
          QStringLiteral("ENABLE INTEGERS=FALSE"),
          QStringLiteral("LIST SYNONYMS=NONE"),
          QStringLiteral("ROWSET SIZE=20"),
          QStringLiteral("BLOBS TO CACHE=6144"),
          QStringLiteral("BLOB SIZE=8192"),
          QStringLiteral("USER NAME=") + settings.user,
          QStringLiteral("PASSWORD=") + settings.password,
          QStringLiteral("DEFAULT COMPANY=1")};
}

QString TDataModule_Library::localizerPath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate() {
  const QString path = localizerPath();
  if (!QFileInfo::exists(path)) return;  // the suite keeps its built-in texts
  try {
    cxLocalizer.loadFromFile(path);
    cxLocalizer.selectLanguage(1);
    cxLocalizer.setActive(true);
  } catch (const std::exception& e) {
    application_.dialogs().showMessage({ui::MessageKind::Error, QString(), QString::fromUtf8(e.what())});
  }
}

void TDataModule_Library::Database1AfterConnect(db::Database& sender) {
  db::Query q(QStringLiteral("Data_Base"));
  q.sql() << QStringLiteral("BEGIN NORDA.PKG_NORDA.HABILITA_ROLE(:papel, :senha); END;");
  q.paramByName(QStringLiteral("papel")).setAsString(QStringLiteral("NORDA_USER"));
  q.paramByName(QStringLiteral("senha")).setAsString(loadConnectionSettings().rolePassword);
  q.execSql();

  q.sql() = QStringList{QStringLiteral("BEGIN NORDA.SET_NLS_PARAMETERS; END;")};
  q.execSql();

  q.sql() = QStringList{QStringLiteral("BEGIN NORDA.PKG_NORDA.SET_EMPRESA(:empresa); END;")};
  double empresa = 1;
  if (!db::parseFloat(sender.paramValue(QStringLiteral("DEFAULT COMPANY")), empresa)) empresa = 1;
  q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
  q.execSql();
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa) {
  db::Query q(QStringLiteral("Data_Base"));
  q.sql() << QStringLiteral("BEGIN NORDA.PKG_NORDA.SET_EMPRESA(:empresa); END;");
  q.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
  q.execSql();
}

}  // namespace norda::module
