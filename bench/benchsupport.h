// What the benchmarks over the module share: dialogs that accept everything, a
// statement run on a raw connection (of either engine), the process's processor time
// (what a run costs, whatever else the machine does), the wall time, and the resident memory.
#pragma once

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QFile>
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

inline void exec(PGconn* handle, const QString& sql) {
  PGresult* result = PQexec(handle, sql.toUtf8().constData());
  const bool done = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
  const std::string message = PQresultErrorMessage(result);
  PQclear(result);
  if (!done) throw std::runtime_error(message + " in " + sql.toStdString());
}

// The PostgreSQL server the benchmarks on a server use: the libpq connection string
// NORDA_BENCH_SERVER names (an empty database; scripts/bench starts a private one).
// Without it the benchmark is skipped with a message.
inline QString benchServer(benchmark::State& state) {
  const QString address = qEnvironmentVariable("NORDA_BENCH_SERVER");
  if (address.isEmpty()) state.SkipWithError("NORDA_BENCH_SERVER names no server (scripts/bench starts one)");
  return address;
}

inline double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

inline double wallSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Starts the process's peak resident memory over from its current size.
inline void resetPeakMemory() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// A figure of /proc/self/status in MB: "VmHWM:" the peak resident memory since the
// last reset, "VmRSS:" the resident memory now; 0 when it cannot be read.
inline double statusMemoryMb(const char* key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}

inline double peakMemoryMb() { return statusMemoryMb("VmHWM:"); }

}  // namespace norda::bench
