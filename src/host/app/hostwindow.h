// The host application's small window: it shows which database the module is bound
// to and offers the module's exports as actions. Every call is logged; an error that
// an export raises is shown to the user and the window stays usable. Closing it
// announces the end of the host (closing()), whatever module windows are still open.
#pragma once

#include <QMainWindow>
#include <functional>

class QListWidget;
class QToolBar;

namespace norda::ui {
class Dialogs;
}

namespace norda::host {

class HostWindow : public QMainWindow {
  Q_OBJECT
 public:
  // dialogs shows the errors of calls; it must outlive the window.
  HostWindow(const QString& description, ui::Dialogs& dialogs, QWidget* parent = nullptr);

  // Adds a button that runs a call into the module.
  void addModuleAction(const QString& text, std::function<void()> call);
  // Adds a button that runs a call into the module and logs the answer it returns.
  void addModuleQuestion(const QString& text, std::function<QString()> call);

  // Runs a call, logging it and showing what it raised. Returns false on error.
  bool callModule(const QString& name, const std::function<void()>& call);

  QStringList log() const;

 signals:
  void closing();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QToolBar* actions_;
  QListWidget* log_;
  ui::Dialogs& dialogs_;
};

}  // namespace norda::host
