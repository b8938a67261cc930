// TF_Single_Form5: a TF_Global_Form5 with the close button B_Sair, Esc to close
// (the popup menu item Sair1 clicks B_Sair, so whatever B_Sair carries runs) and Enter
// moving to the next control, except in data grids and multi-line texts.
#pragma once

#include "module/forms/globalform5.h"

class QAction;
class QMenu;
class QToolButton;

namespace norda::module {

class TF_Single_Form5 : public TF_Global_Form5 {
  Q_OBJECT
 public:
  explicit TF_Single_Form5(ui::ModuleApplication& application, QWidget* parent = nullptr);

  QToolButton* B_Sair;
  QMenu* PopupMenu3;
  QAction* Sair1;

  void B_SairClick();
  void Sair1Click();

 protected:
  void FormCreate();
  bool FormKeyPress(QKeyEvent& key) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace norda::module
