#include "platform/ui/maximizedwindow.h"

#include <QScreen>
#include <QWidget>

namespace norda::ui {

void openMaximized(QWidget& window) {
  if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.setWindowState(Qt::WindowMaximized);
}

}  // namespace norda::ui
