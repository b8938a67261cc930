#include "platform/ui/moduleapplication.h"

#include <QApplication>
#include <stdexcept>

#include "platform/ui/silentabort.h"

namespace norda::ui {
namespace {

// QApplication keeps references to argc and argv for its whole life.
int g_argc = 1;
char g_programName[] = "expedicao";
char* g_argv[] = {g_programName, nullptr};

// Whether Qt's window system can start here: without one, creating the application
// aborts the whole host process. The platform named by QT_QPA_PLATFORM is taken as
// given, except the X11 and Wayland ones, which need their display.
bool windowSystemAvailable() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (platform.isEmpty()) return x11 || wayland;
  if (platform.startsWith("xcb")) return x11;
  if (platform.startsWith("wayland")) return wayland;
  return true;
}

}  // namespace

ModuleApplication::ModuleApplication() {
  if (QCoreApplication::instance()) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
      throw std::runtime_error("The module needs a Qt widget application, and the host runs a non-graphic one");
  } else {
    if (!windowSystemAvailable())
      throw std::runtime_error(
          "The module needs a display: none is set (DISPLAY, WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)");
    ownApplication_ = std::make_unique<QApplication>(g_argc, g_argv);
  }
  portuguese_ = std::make_unique<PortugueseToolkit>();
}

ModuleApplication::~ModuleApplication() {
  for (auto it = adopted_.rbegin(); it != adopted_.rend(); ++it) delete it->data();
  adopted_.clear();
}

void ModuleApplication::adopt(QObject* object) { adopted_.emplace_back(object); }

void ModuleApplication::setExceptionHandler(ExceptionHandler handler) { exceptionHandler_ = std::move(handler); }

void ModuleApplication::routeCurrentException() noexcept {
  try {
    throw;
  } catch (const SilentAbort&) {
    // dropped: the handler already said what it had to say
  } catch (const std::exception& error) {
    handleException(error);
  } catch (...) {
    handleException(std::runtime_error("Erro desconhecido."));
  }
}

void ModuleApplication::handleException(const std::exception& error) {
  if (!exceptionHandler_) {
    showErrorBox(error);
    return;
  }
  try {
    exceptionHandler_(error);
  } catch (...) {
    showErrorBox(error);
  }
}

void ModuleApplication::showErrorBox(const std::exception& error) {
  dialogs().showMessage({MessageKind::Error, QString(), QString::fromUtf8(error.what())});
}

}  // namespace norda::ui
