// The settings of a connection the module opens by itself: server (the host database
// directory here), user, password and the password of the role NORDA_USER. They live
// in an INI file readable by its owner only ($NORDA_EXPEDICAO_SETTINGS, or
// "norda/expedicao.ini" in the user's configuration folder). Passwords are never
// logged or shown. The same file holds the installation texts of the invoice-mirror
// layouts.
#pragma once

#include <QString>

namespace norda::module {

struct ConnectionSettings {
  QString server;
  QString user;
  QString password;
  QString rolePassword;
};

QString moduleSettingsPath();

// Missing file or keys give empty values. A file that others may read has its
// permissions narrowed to the owner before anything is read from it.
ConnectionSettings loadConnectionSettings();

// The legal name that the colmeda layout prints after "RESPONSAVEL PELO ICMS - " (key
// colmeda/responsavel_icms of the same file); the installation's company by default.
QString ResponsavelIcmsColmeda();

// Writes the file with owner-only permissions from the start.
void saveConnectionSettings(const ConnectionSettings& settings);

}  // namespace norda::module
