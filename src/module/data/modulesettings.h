// The settings of a connection the module opens by itself: server (the host database
// directory here), user, password, the password of the role NORDA_USER and how long a
// statement waits for a locked file (NORDA_BUSY_TIMEOUT first, as for the host). They live
// in an INI file private to its owner ($NORDA_EXPEDICAO_SETTINGS, or
// "norda/expedicao.ini" in the user's configuration folder), read only when that
// connection is opened. Passwords are never logged or shown. The same file holds the
// installation texts of the invoice-mirror layouts.
#pragma once

#include <QString>

#include "platform/settings/settingvalue.h"

namespace norda::module {

struct ConnectionSettings {
  QString server;
  QString user;
  QString password;
  QString rolePassword;
  double busyTimeoutSeconds = settings::kDefaultBusyTimeoutSeconds;
};

QString moduleSettingsPath();

// A missing file or missing keys give empty values, and the default wait. Throws
// std::runtime_error for a file that is not private to the user (see
// platform/settings/privatefile.h) or a wait that is no number of seconds.
ConnectionSettings loadConnectionSettings();

// The legal name that the colmeda layout prints after "RESPONSAVEL PELO ICMS - " (key
// colmeda/responsavel_icms of the same file); the installation's company by default.
QString ResponsavelIcmsColmeda();

}  // namespace norda::module
