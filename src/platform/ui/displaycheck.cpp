#include "platform/ui/displaycheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstring>

namespace norda::ui {

namespace {

QString x11Problem() {
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) return QStringLiteral("DISPLAY não definido");
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  return failed ? QStringLiteral("a tela X %1 (DISPLAY) não responde").arg(display) : QString();
}

// A Wayland display is a socket: an absolute path, or a name in XDG_RUNTIME_DIR.
QString waylandProblem() {
  const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) return QStringLiteral("WAYLAND_DISPLAY não definido");
  const QByteArray path = QFile::encodeName(
      QDir::isAbsolutePath(display) ? display : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(display));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  bool reached = false;
  if (static_cast<size_t>(path.size()) < sizeof address.sun_path) {
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    reached = descriptor >= 0 && ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (descriptor >= 0) ::close(descriptor);
  }
  return reached ? QString() : QStringLiteral("a tela Wayland %1 (WAYLAND_DISPLAY) não responde").arg(display);
}

}  // namespace

QString displayProblem() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // Without a choice Qt takes the X server or the Wayland compositor of the session.
  const QList<QByteArray> candidates = platform.isEmpty() ? QList<QByteArray>{"xcb", "wayland"} : platform.split(';');
  QStringList problems;
  for (const QByteArray& candidate : candidates) {
    QString problem;
    if (candidate.startsWith("xcb"))
      problem = x11Problem();
    else if (candidate.startsWith("wayland"))
      problem = waylandProblem();
    if (problem.isEmpty()) return {};
    problems << problem;
  }
  return problems.join(QStringLiteral(" e "));
}

}  // namespace norda::ui
