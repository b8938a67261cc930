// What the benchmarks over the module share: dialogs that accept everything, a
// statement run on a raw connection, and the process's processor time (what a run
// costs, whatever else the machine does).
#pragma once

#include <sqlite3.h>

#include <QString>
#include <ctime>
#include <stdexcept>
#include <string>

#include "platform/ui/dialogs.h"

namespace norda::bench {

class AcceptingDialogs final : public ui::Dialogs {
 public:
  void showMessage(const ui::MessageRequest&) override {}
  bool executePrintDialog(ui::PrintDialog&, QWidget*) override { return true; }
  int showModal(QDialog&) override { return 0; }
};

inline void exec(sqlite3* handle, const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "error";
    sqlite3_free(error);
    throw std::runtime_error(message + " in " + sql.toStdString());
  }
}

inline double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace norda::bench
