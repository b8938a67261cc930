// The base of the module's windows, in the role of the forms framework's form: a
// dialog shown modelessly with show() or modally through the dialogs seam, which
// knows the application object its handlers are guarded by. Options of the framework's
// form: key preview (the window sees key presses before its focused control) and
// centring on the screen.
#pragma once

#include "platform/ui/moduleapplication.h"

#include <QDialog>

class QKeyEvent;

namespace norda::ui {

class ModuleWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ModuleWindow(ModuleApplication& application, QWidget* parent = nullptr);

  ModuleApplication& application() const { return application_; }
  Dialogs& dialogs() const { return application_.dialogs(); }

  // Shows the window modally through the dialogs seam; returns its result.
  int showModal() { return dialogs().showModal(*this); }

  // Moves the focus to the next control in tab order.
  void selectNext() { focusNextChild(); }

 protected:
  template <typename Handler>
  auto guarded(Handler handler) {
    return application_.guarded(std::move(handler));
  }

  void setKeyPreview(bool on);
  void setCentredOnScreen(bool on) { centredOnScreen_ = on; }

  // With key preview on, every key press aimed at a control of this window arrives
  // here first, inside the guard; returning true swallows it.
  virtual bool FormKeyPress(QKeyEvent& event);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // no dialog defaults: Esc and Enter do nothing
  void showEvent(QShowEvent* event) override;

 private:
  ModuleApplication& application_;
  bool keyPreview_ = false;
  bool centredOnScreen_ = false;
};

}  // namespace norda::ui
