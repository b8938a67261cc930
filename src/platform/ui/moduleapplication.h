// The module's own application object. A plug-in library lives inside a host
// process: if the host has a Qt application the module uses it, otherwise (a plain C
// host) the module creates one of its own. Objects created for the module's lifetime
// are adopted by it and freed, at the latest, when it is destroyed at unload.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QApplication;

namespace norda::ui {

class ModuleApplication {
 public:
  ModuleApplication();
  ~ModuleApplication();  // frees every adopted object still alive, newest first
  ModuleApplication(const ModuleApplication&) = delete;
  ModuleApplication& operator=(const ModuleApplication&) = delete;

  // Takes ownership of a heap object (a window, a data module).
  void adopt(QObject* object);

  bool ownsQtApplication() const { return ownApplication_ != nullptr; }

 private:
  std::unique_ptr<QApplication> ownApplication_;  // null inside a Qt host
  std::vector<QPointer<QObject>> adopted_;
};

}  // namespace norda::ui
