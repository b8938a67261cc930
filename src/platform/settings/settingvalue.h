// Values of settings that the environment overrides: a variable, when set and not
// empty, wins over the key of the settings file.
#pragma once

#include <QString>

class QSettings;

namespace norda::settings {

QString textSetting(const QSettings& file, const char* variable, const QString& key);

// An empty value gives the fallback. Throws std::runtime_error, naming the variable
// and the key, for anything but a number from min to max.
double numberSetting(const QSettings& file, const char* variable, const QString& key, double fallback,
                     double min = -1e15, double max = 1e15);

// How long a statement waits for a database file that another connection holds
// locked, in seconds: NORDA_BUSY_TIMEOUT, else the key, else the default. Throws
// std::runtime_error for a value that is not a finite number or is negative.
constexpr double kDefaultBusyTimeoutSeconds = 5;
double busyTimeoutSeconds(const QSettings& file, const QString& key);

// The same in milliseconds, as SQLite takes it (at most about 23 days).
int busyTimeoutMilliseconds(double seconds);

}  // namespace norda::settings
