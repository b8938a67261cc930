#include "platform/files/interruptcleanup.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>

namespace norda::files {
namespace {

// Slots read by the signal handler: only lock-free atomics and unlink() there.
std::array<std::atomic<const char*>, 16> temporaryFiles{};

void removeAndEnd(int signalNumber) {
  for (std::atomic<const char*>& slot : temporaryFiles)
    if (const char* path = slot.load()) unlink(path);
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

}  // namespace

void removeTemporaryFilesOnInterrupt() {
  for (const int signalNumber : {SIGINT, SIGTERM}) {
    struct sigaction current {};
    sigaction(signalNumber, nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;  // e.g. started in the background by a shell
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
  }
}

void rememberTemporaryFile(const char* path) {
  for (std::atomic<const char*>& slot : temporaryFiles) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, path)) return;
  }
}

void forgetTemporaryFile(const char* path) {
  for (std::atomic<const char*>& slot : temporaryFiles) {
    const char* expected = path;
    if (slot.compare_exchange_strong(expected, nullptr)) return;
  }
}

}  // namespace norda::files
