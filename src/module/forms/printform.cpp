#include "module/forms/printform.h"

#include "module/data/dbroutines.h"
#include "module/forms/enternavigation.h"
#include "platform/ui/silentabort.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

namespace norda::module {
namespace {

const QSize kButtonSize(80, 26);

}  // namespace

TF_Print_Form::TF_Print_Form(ui::ModuleApplication& application, QWidget* parent)
    : ui::ModuleWindow(application, parent),
      ToolbarStrip(static_cast<QWidget&>(*this)),
      B_Visualiza(addToolbarButton(*ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                   QStringLiteral("Exibe o relatório no vídeo"), kButtonSize)),
      B_Imprime(addToolbarButton(*ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprime o relatório"), kButtonSize)),
      ToolButton7(addToolbarDivider(*ToolBar1, QStringLiteral("ToolButton7"), 8)),
      B_Sair(addToolbarButton(*ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                              QStringLiteral("Fecha a tela"), kButtonSize)),
      PopupMenu1(new QMenu(this)) {
  setObjectName(QStringLiteral("F_Print_Form"));
  setWindowTitle(QStringLiteral("Relatorio"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(467, 199);
  setCentredOnScreen(true);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  setKeyPreview(true);
  PrintDialog1.pageRangeEnabled = true;

  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Visualiza1 = PopupMenu1->addAction(QStringLiteral("&Visualiza"));
  Imprime1 = PopupMenu1->addAction(QStringLiteral("&Imprime"));
  PopupMenu1->addSeparator();
  Sair1 = PopupMenu1->addAction(QStringLiteral("&Sair"));
  const struct {
    QAction* item;
    const char* name;
    QKeySequence shortcut;
    QToolButton* button;
  } items[] = {{Visualiza1, "Visualiza1", QKeySequence(Qt::CTRL | Qt::Key_L), B_Visualiza},
               {Imprime1, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P), B_Imprime},
               {Sair1, "Sair1", QKeySequence(Qt::Key_Escape), B_Sair}};
  for (const auto& entry : items) {
    entry.item->setObjectName(QString::fromLatin1(entry.name));
    entry.item->setShortcut(entry.shortcut);
    addAction(entry.item);  // its shortcut works while the window is active
    // Each item acts as its button, so the button's guard applies to it as well.
    connect(entry.item, &QAction::triggered, entry.button, &QToolButton::click);
  }
  FormCreate();
}

// Repaints what is pending on the screen before the window is used, and routes the
// preview and print buttons through the wrappers that guard their handlers.
void TF_Print_Form::FormCreate() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  connect(B_Visualiza, &QToolButton::clicked, this, guarded([this] { ExecutaVisualiza(B_Visualiza); }));
  connect(B_Imprime, &QToolButton::clicked, this, guarded([this] { ExecutaImprime(B_Imprime); }));
  connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(); }));
  BotaoClicado = false;
}

void TF_Print_Form::FormShow() {
  const bool permitido = TemPermissao(QStringLiteral("print"), objectName());
  B_Imprime->setEnabled(permitido);
  B_Visualiza->setEnabled(permitido);
}

bool TF_Print_Form::FormKeyPress(QKeyEvent& key) { return navigateOnEnter(*this, key, MultiLineEnter::MovesFocus); }

void TF_Print_Form::B_SairClick() { close(); }

void TF_Print_Form::B_ConfiguraClick() { dialogs().executePrintDialog(PrintDialog1, this); }

void TF_Print_Form::B_VisualizaClick(QObject*) {}

void TF_Print_Form::B_ImprimeClick(QObject*) {}

void TF_Print_Form::ExecutaVisualiza(QObject* sender) { executeOnce(sender, &TF_Print_Form::B_VisualizaClick); }

void TF_Print_Form::ExecutaImprime(QObject* sender) { executeOnce(sender, &TF_Print_Form::B_ImprimeClick); }

// An action that lets window messages through can see a second click on its button;
// that click is dropped without a message, and the flag is reset however the action ends.
void TF_Print_Form::executeOnce(QObject* sender, void (TF_Print_Form::*handler)(QObject*)) {
  if (QWidget* focused = focusWidget()) focused->clearFocus();  // completes an edit in progress
  if (BotaoClicado) ui::abortSilently();
  BotaoClicado = true;
  const auto reset = qScopeGuard([this] { BotaoClicado = false; });
  (this->*handler)(sender);
}

void TF_Print_Form::showEvent(QShowEvent* event) {
  ui::ModuleWindow::showEvent(event);
  if (!event->spontaneous()) application().guard([this] { FormShow(); });
}

void TF_Print_Form::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

}  // namespace norda::module
