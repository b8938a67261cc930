// What the lookup dialogs share: the caption "Pesquisa ", the toolbar with B_OK,
// B_Cancela and the search button, the search panel Panel1 with the word
// Word_Search, the dialog's query, and the pop-up menus that carry the keys (F3
// searches, Enter in the search panel searches and moves to the grid, Enter in the
// grid accepts, Esc cancels). Each dialog adds its own search controls to Panel1 and
// its grid below it, and says which controls carry which menu.
#pragma once

#include "module/forms/globalform5.h"
#include "module/lookup/menushortcuts.h"
#include "platform/db/query.h"

class QAbstractItemView;
class QAction;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QToolButton;

namespace norda::module {

class TF_PesquisaBase : public TF_Global_Form5 {
  Q_OBJECT
 public:
  // The search button is B_Pesquisa "&Pesquisar" or B_Localiza "&Localizar".
  struct BotaoPesquisa {
    QString nome;
    QString legenda;
    QString dica;
  };
  TF_PesquisaBase(ui::ModuleApplication& application, const BotaoPesquisa& botao, QWidget* parent = nullptr);

  db::Query Query;

  QToolButton* B_OK;
  QToolButton* B_Cancela;
  QToolButton* botaoPesquisa;  // B_Pesquisa or B_Localiza
  QFrame* Panel1;
  QHBoxLayout* painel;        // Panel1's first row
  QHBoxLayout* painelOpcoes;  // Panel1's second row, for the search options
  QLineEdit* Word_Search;
  QMenu* PopupMenu1;
  QAction* Pesquisar1;  // F3
  QAction* OK1;         // Enter
  QAction* Cancela1;    // Esc
  QMenu* PopupMenu2;
  QAction* Pesquisar2;  // Enter: search, then the grid

  void B_OKClick() { accept(); }
  void B_CancelaClick() { reject(); }

 protected:
  // The search of the dialog's button, F3 and Enter in the search field.
  virtual void Pesquisa() = 0;
  // A double click in the grid; accepts.
  virtual void DBGrid1DblClick() { B_OKClick(); }

  // Shows or hides the search button in the toolbar.
  void mostraBotaoPesquisa(bool visivel);

  // Puts the grid below the search panel; it carries PopupMenu1.
  void poeGrade(QAbstractItemView& grade);
  QAbstractItemView* grade() const { return grade_; }

  bool FormKeyPress(QKeyEvent& key) override;

  MenuShortcuts menus;

 private:
  QAbstractItemView* grade_ = nullptr;
};

}  // namespace norda::module
