// TF_Print_Form: the base of report selection windows. The toolbar strip holds the
// preview (B_Visualiza), print (B_Imprime) and close (B_Sair) buttons; Enter moves to
// the next control (grids excepted); PrintDialog1 is there for the subclass's print run.
// A subclass overrides B_VisualizaClick and B_ImprimeClick (one handler may serve both,
// telling them apart by the sender, the clicked button). The buttons run them through
// ExecutaVisualiza and ExecutaImprime, which drop a second click while one is running.
#pragma once

#include "module/forms/toolbarstrip.h"
#include "platform/ui/modulewindow.h"
#include "platform/ui/printdialog.h"

class QAction;
class QMenu;
class QToolButton;

namespace norda::module {

class TF_Print_Form : public ui::ModuleWindow, public ToolbarStrip {
  Q_OBJECT
 public:
  explicit TF_Print_Form(ui::ModuleApplication& application, QWidget* parent = nullptr);

  QToolButton* B_Visualiza;
  QToolButton* B_Imprime;
  QFrame* ToolButton7;
  QToolButton* B_Sair;
  ui::PrintDialog PrintDialog1;
  QMenu* PopupMenu1;
  QAction* Visualiza1;
  QAction* Imprime1;
  QAction* Sair1;

  bool BotaoClicado = false;  // a preview or print action started from the toolbar is running

  // The buttons' default handlers, for subclasses to replace; they do nothing.
  virtual void B_VisualizaClick(QObject* sender);
  virtual void B_ImprimeClick(QObject* sender);

  void B_SairClick();
  void B_ConfiguraClick();  // shows PrintDialog1; no button is bound to it

 protected:
  void FormCreate();
  virtual void FormShow();  // a subclass's own show handler calls this one first
  bool FormKeyPress(QKeyEvent& key) override;
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ExecutaVisualiza(QObject* sender);
  void ExecutaImprime(QObject* sender);
  void executeOnce(QObject* sender, void (TF_Print_Form::*handler)(QObject*));
};

}  // namespace norda::module
