// The module's own application object. A plug-in library lives inside a host
// process: if the host has a Qt application the module uses it, otherwise (a plain C
// host) the module creates one of its own. Objects created for the module's lifetime
// are adopted by it and freed, at the latest, when it is destroyed at unload.
// It also routes the exceptions of the module's windows: every event handler runs
// through guard(), so that no exception crosses a Qt event boundary; the silent abort
// is dropped and any other exception goes to the installed exception handler. While
// it lives, the toolkit's own texts are in Portuguese (see PortugueseToolkit).
#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/portuguesetoolkit.h"

class QApplication;

namespace norda::ui {

using ExceptionHandler = std::function<void(const std::exception&)>;

class ModuleApplication {
 public:
  // Throws std::runtime_error, saying why, when no Qt widget application can run in
  // this process: the host runs a non-graphic Qt application, or there is no display.
  ModuleApplication();
  ~ModuleApplication();  // frees every adopted object still alive, newest first
  ModuleApplication(const ModuleApplication&) = delete;
  ModuleApplication& operator=(const ModuleApplication&) = delete;

  // Takes ownership of a heap object (a window, a data module).
  void adopt(QObject* object);

  bool ownsQtApplication() const { return ownApplication_ != nullptr; }

  // The handler that receives every exception escaping an event handler; an empty one
  // restores the default, an error box with the exception's message.
  void setExceptionHandler(ExceptionHandler handler);

  // Runs an event handler now; whatever it throws ends here (see routeCurrentException).
  template <typename Handler>
  void guard(Handler&& handler) {
    try {
      std::forward<Handler>(handler)();
    } catch (...) {
      routeCurrentException();
    }
  }

  // Wraps an event handler for connecting to a signal, e.g.
  //   connect(button, &QToolButton::clicked, this, app.guarded([this] { B_SairClick(); }));
  // The signal's arguments are passed on when the handler takes them.
  template <typename Handler>
  auto guarded(Handler handler) {
    return [this, handler = std::move(handler)](auto&&... args) {
      guard([&] {
        if constexpr (std::is_invocable_v<Handler&, decltype(args)...>)
          handler(std::forward<decltype(args)>(args)...);
        else
          handler();
      });
    };
  }

  // The seam for message boxes, print dialogs and modal windows. setDialogs installs a
  // replacement that the caller keeps alive (null restores Qt's standard dialogs).
  Dialogs& dialogs() { return *dialogs_; }
  void setDialogs(Dialogs* replacement) { dialogs_ = replacement ? replacement : &standardDialogs_; }

 private:
  // Called inside a catch block: drops a silent abort, hands any other exception to the
  // handler. Should the handler itself fail, the original message is shown in a box.
  void routeCurrentException() noexcept;
  void handleException(const std::exception& error);
  void showErrorBox(const std::exception& error);

  std::unique_ptr<QApplication> ownApplication_;   // null inside a Qt host
  std::unique_ptr<PortugueseToolkit> portuguese_;  // made once an application exists
  std::vector<QPointer<QObject>> adopted_;
  ExceptionHandler exceptionHandler_;  // empty: showErrorBox
  StandardDialogs standardDialogs_;
  Dialogs* dialogs_ = &standardDialogs_;  // not owned
};

}  // namespace norda::ui
