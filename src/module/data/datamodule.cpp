#include "module/data/datamodule.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "module/data/modulesettings.h"
#include "platform/db/dberror.h"
#include "platform/db/formatsettings.h"
#include "platform/db/query.h"
#include "platform/settings/settingvalue.h"
#include "platform/ui/moduleapplication.h"

namespace norda::module {

namespace {

// A password inside double quotes ends at the next double quote; control characters
// have no place in one.
bool isQuotablePassword(const QString& password) {
  return std::none_of(password.begin(), password.end(),
                      [](QChar c) { return c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// A plain array: the library's load hook creates the data module before the library's
// own static objects are constructed.
constexpr char kLocalizerFile[] = "traducaodevexpress.ini";

// The folder of the file this code was loaded from: the module's library, or the
// program that links the module in.
QString codeFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&codeFolder), &info) == 0 || !info.dli_fname) return {};
  return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

}  // namespace

TDataModule_Library::TDataModule_Library(ui::ModuleApplication& application, QObject* parent)
    : QObject(parent), application_(application) {
  Database1.setDatabaseName(QStringLiteral("Data_Base"));
  Database1.setParams(storedParams());
  Database1.beforeConnect = [this](db::Database& sender) { Database1BeforeConnect(sender); };
  Database1.afterConnect = [this](db::Database& sender) { Database1AfterConnect(sender); };
  DataModuleCreate();
}

QStringList TDataModule_Library::storedParams() {
  return {QStringLiteral("SERVER NAME="),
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
          QStringLiteral("USER NAME="),
          QStringLiteral("PASSWORD="),
          QStringLiteral("DEFAULT COMPANY=1")};
}

QString TDataModule_Library::localizerPath() {
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kLocalizerFile));
  if (QFileInfo::exists(beside)) return beside;
  return QDir(codeFolder()).filePath(QLatin1String(NORDA_MODULE_DATA_FROM_LIBRARY "/") + QLatin1String(kLocalizerFile));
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

void TDataModule_Library::Database1BeforeConnect(db::Database& sender) {
  const ConnectionSettings settings = loadConnectionSettings();
  QStringList params = sender.params();
  for (const auto& [key, value] : {std::pair{QStringLiteral("SERVER NAME"), settings.server},
                                   std::pair{QStringLiteral("USER NAME"), settings.user},
                                   std::pair{QStringLiteral("PASSWORD"), settings.password}}) {
    if (!sender.paramValue(key).isEmpty()) continue;
    params.removeIf([&key](const QString& line) {
      return line.section(QLatin1Char('='), 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0;
    });
    params << key + QLatin1Char('=') + value;
  }
  sender.setParams(params);
  sender.setBusyTimeoutMs(settings::busyTimeoutMilliseconds(settings.busyTimeoutSeconds));
}

void TDataModule_Library::Database1AfterConnect(db::Database& sender) {
  // SET ROLE takes no binds, so the password travels as a bind to DBMS_SESSION.SET_ROLE,
  // which builds the command on the server with the password quoted.
  const QString rolePassword = loadConnectionSettings().rolePassword;
  if (!isQuotablePassword(rolePassword))
    throw db::DatabaseError(
        QStringLiteral("The role password in the module's settings holds a double quote or a "
                       "control character, which a role password cannot hold"));
  db::Query q(QStringLiteral("Data_Base"));
  q.sql() << QStringLiteral("BEGIN DBMS_SESSION.SET_ROLE('NORDA_USER IDENTIFIED BY \"' || :senha || '\"'); END;");
  q.paramByName(QStringLiteral("senha")).setAsString(rolePassword);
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
