#include "platform/ui/modulewindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace norda::ui {

ModuleWindow::ModuleWindow(ModuleApplication& application, QWidget* parent)
    : QDialog(parent), application_(application) {}

void ModuleWindow::setKeyPreview(bool on) {
  if (on == keyPreview_) return;
  keyPreview_ = on;
  // Key events go straight to the focused control; only an application-wide filter
  // sees them before it does.
  if (on)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

bool ModuleWindow::FormKeyPress(QKeyEvent&) { return false; }

bool ModuleWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* target = static_cast<QWidget*>(watched);
  // A key the control ignores travels on to its parents; only its first delivery,
  // to the focused control (or to the window itself), counts.
  QWidget* first = focusWidget() ? focusWidget() : this;
  if (target != first || target->window() != this) return false;
  bool swallowed = false;
  application_.guard([&] { swallowed = FormKeyPress(*static_cast<QKeyEvent*>(event)); });
  return swallowed;
}

void ModuleWindow::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

void ModuleWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!centredOnScreen_ || event->spontaneous()) return;
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace norda::ui
