#include "platform/ui/moduleapplication.h"

#include <QApplication>
#include <stdexcept>

#include "platform/ui/displaycheck.h"
#include "platform/ui/silentabort.h"

namespace norda::ui {
namespace {

// QApplication keeps references to argc and argv for its whole life.
int g_argc = 1;
char g_programName[] = "expedicao";
char* g_argv[] = {g_programName, nullptr};

}  // namespace

ModuleApplication::ModuleApplication() {
  if (QCoreApplication::instance()) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
      throw std::runtime_error("The module needs a Qt widget application, and the host runs a non-graphic one");
  } else {
    const QString problem = displayProblem();
    if (!problem.isEmpty())
      throw std::runtime_error(QStringLiteral("The module needs a display: %1 (QT_QPA_PLATFORM=offscreen needs none)")
                                   .arg(problem)
                                   .toStdString());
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
