#include "platform/ui/moduleapplication.h"

#include <QApplication>

namespace norda::ui {
namespace {

// QApplication keeps references to argc and argv for its whole life.
int g_argc = 1;
char g_programName[] = "expedicao";
char* g_argv[] = {g_programName, nullptr};

}  // namespace

ModuleApplication::ModuleApplication() {
  if (!QCoreApplication::instance()) ownApplication_ = std::make_unique<QApplication>(g_argc, g_argv);
}

ModuleApplication::~ModuleApplication() {
  for (auto it = adopted_.rbegin(); it != adopted_.rend(); ++it) delete it->data();
  adopted_.clear();
}

void ModuleApplication::adopt(QObject* object) { adopted_.emplace_back(object); }

}  // namespace norda::ui
