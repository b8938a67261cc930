/*
 * Builds the window as a fixed left toolbar of module actions above a log list. Every action goes
 * through callModule, which stamps the time, runs the call, and logs either ok or the first line
 * of the error; the full error is shown through the dialogs. addModuleQuestion wraps its call so
 * the returned answer is logged on an indented line only when the call succeeded. closeEvent lets
 * QMainWindow handle the event first and then emits closing.
 */
#include "host/app/hostwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/db/dberror.h"
#include "platform/ui/dialogs.h"

namespace norda::host {

HostWindow::HostWindow(const QString& description, ui::Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), actions_(new QToolBar(QStringLiteral("Módulo"))), log_(new QListWidget), dialogs_(dialogs) {
  setWindowTitle(QStringLiteral("Norda - Host"));
  // A column on the left holds every button whatever the font; a row would hide the
  // last ones behind an overflow arrow.
  addToolBar(Qt::LeftToolBarArea, actions_);
  actions_->setMovable(false);
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(new QLabel(description));
  layout->addWidget(new QLabel(QStringLiteral("Chamadas ao módulo:")));
  layout->addWidget(log_);
  setCentralWidget(central);
  resize(1040, 460);
}

void HostWindow::addModuleAction(const QString& text, std::function<void()> call) {
  actions_->addAction(text, this, [this, text, call = std::move(call)] { callModule(text, call); });
}

void HostWindow::addModuleQuestion(const QString& text, std::function<QString()> call) {
  actions_->addAction(text, this, [this, text, call = std::move(call)] {
    QString answer;
    // The answer is filled in by reference inside the wrapper; when the call throws, callModule
    // returns false and no answer line is added.
    if (callModule(text, [&] { answer = call(); })) log_->addItem(QStringLiteral("    %1").arg(answer));
  });
}

bool HostWindow::callModule(const QString& name, const std::function<void()>& call) {
  const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  try {
    call();
    log_->addItem(QStringLiteral("%1  %2: ok").arg(time, name));
    return true;
  } catch (const std::exception& error) {
    const QString message = QString::fromUtf8(error.what());
    // Only the first line of a multi-line error goes to the log: "Falhou\nDetalhe" from DBSync
    // logs as "12:00:01  DBSync: erro: Falhou", while the dialog below gets the whole text.
    log_->addItem(QStringLiteral("%1  %2: erro: %3").arg(time, name, message.section(QLatin1Char('\n'), 0, 0)));
    dialogs_.showMessage({ui::MessageKind::Error, name, message});
    return false;
  }
}

void HostWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // closing() is emitted every time, after the base handler, whether or not the event ended up
  // accepted.
  emit closing();
}

QStringList HostWindow::log() const {
  QStringList lines;
  for (int i = 0; i < log_->count(); ++i) lines << log_->item(i)->text();
  return lines;
}

}  // namespace norda::host
