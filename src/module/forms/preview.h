// TF_Preview: the module's preview window around the report engine's page viewer
// ppViewer1. Execute binds a report (the caller's) and shows the window modally; its
// pages are generated once per showing, when the page-number field NumEdit1 first
// takes the focus, and shown as they come. The toolbar closes, prints (to the choice
// the caller's print dialog made, or else through a print dialog of the dialogs seam),
// pages and zooms; keys in NumEdit1 page and scroll
// the viewer (previewpaging.h).
#pragma once

#include <exception>

#include "module/forms/numedit.h"
#include "platform/report/pageviewer.h"
#include "platform/report/printchoice.h"
#include "platform/report/report.h"
#include "platform/ui/modulewindow.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

namespace norda::module {

class TF_Preview : public ui::ModuleWindow {
  Q_OBJECT
 public:
  explicit TF_Preview(ui::ModuleApplication& application, QWidget* parent = nullptr);

  // Shows the pages of `Report` modally; returns when the window closes. A report that
  // fails to generate closes the window and its error is thrown from here. With
  // `escolha`, the print button prints there (as the run's first report) without
  // asking; the caller keeps it.
  void Execute(report::Report& Report, report::PrintChoice* escolha = nullptr);

  QToolBar* ToolBar1;
  QToolButton* B_Sair;
  QToolButton* B_Imprime;
  QFrame* ToolButton7;
  QFrame* Panel4;  // holds the paging group Panel2 and the zoom group Panel3
  QFrame* Panel2;
  QLabel* L_Paginacao;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  TNumEdit* NumEdit1;
  QToolButton* SpeedButton5;
  QToolButton* SpeedButton6;
  QFrame* Panel3;
  QLabel* L_Zoom;
  QComboBox* AdrockComboBox1;
  report::PageViewer* ppViewer1;
  QFrame* Panel1;
  QLabel* L_Status;
  QMenu* PopupMenu1;
  QAction* Imprime1;
  QAction* Irparapgina1;
  QAction* Zoom1;
  QAction* Sair1;

  bool Executed = false;  // the pages have been generated (or are being) during this showing

  void FormShow();
  void B_SairClick();
  void B_ImprimeClick();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void NumEdit1Enter();
  void NumEdit1Exit();
  void NumEdit1KeyDown(int key, Qt::KeyboardModifiers shift);
  void AdrockComboBox1Change();
  void ppViewer1PageChange();
  void ppViewer1StatusChange();
  void Imprime1Click();
  void Irparapgina1Click();
  void Zoom1Click();
  void Sair1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildToolBar();
  QFrame* buildPagingGroup();
  QFrame* buildZoomGroup();
  void buildStatusLine();
  void buildPopupMenu();
  void connectHandlers();
  void enterPageField();
  bool isMenuShortcut(const QKeyEvent& key) const;

  report::Report* report_ = nullptr;  // the caller's, bound while Execute runs
  report::PrintChoice* escolha_ = nullptr;  // the caller's, while Execute runs
  std::exception_ptr falhaGeracao_;   // the generation that closed the window, for Execute
};

}  // namespace norda::module
