/*
 * Builds what every lookup dialog shares. The toolbar holds OK, Cancel and the search button, and
 * Panel1 has two rows of layout. Two pop-up menus hold items with widget-only shortcuts, so their
 * keys arrive only through FormKeyPress and MenuShortcuts. poeGrade places the grid and makes it
 * carry PopupMenu1; each subclass decides which of its search controls carry PopupMenu2.
 */
#include "module/lookup/pesquisabase.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace norda::module {
namespace {

// Creates a named menu item with a caption and shortcut; its triggered signal is connected by the
// caller.
QAction* novoItem(QMenu& menu, const char* name, const QString& caption, const QKeySequence& shortcut) {
  QAction* item = menu.addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(shortcut);
  item->setShortcutContext(Qt::WidgetShortcut);  // keys reach it through MenuShortcuts only
  return item;
}

}  // namespace

// Members are initialised in the header's declaration order. That order is what lets Word_Search
// use Panel1 as its parent and the items use PopupMenu1 after those members exist.
TF_PesquisaBase::TF_PesquisaBase(ui::ModuleApplication& application, const BotaoPesquisa& botao, QWidget* parent)
    : TF_Global_Form5(application, parent),
      B_OK(addToolbarButton(*ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), QSize(70, 26))),
      B_Cancela(addToolbarButton(*ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(),
                                 QSize(70, 26))),
      botaoPesquisa(addToolbarButton(*ToolBar1, botao.nome, botao.legenda, botao.dica, QSize(70, 26))),
      Panel1(new QFrame(this)),
      painel(new QHBoxLayout),
      painelOpcoes(new QHBoxLayout),
      Word_Search(new QLineEdit(Panel1)),
      PopupMenu1(new QMenu(this)),
      Pesquisar1(novoItem(*PopupMenu1, "Pesquisar1", botao.legenda, Qt::Key_F3)),
      OK1(novoItem(*PopupMenu1, "OK1", QStringLiteral("OK"), Qt::Key_Return)),
      Cancela1(novoItem(*PopupMenu1, "Cancela1", QStringLiteral("Cancela"), Qt::Key_Escape)),
      PopupMenu2(new QMenu(this)) {
  setObjectName(QStringLiteral("F_Pesquisa"));
  setWindowTitle(QStringLiteral("Pesquisa "));
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  resize(700, 420);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  // Key preview sends the window's key presses to FormKeyPress before the focused control sees
  // them.
  setKeyPreview(true);

  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  auto* linhas = new QVBoxLayout(Panel1);
  linhas->addLayout(painel);
  linhas->addLayout(painelOpcoes);
  Word_Search->setObjectName(QStringLiteral("Word_Search"));
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  // The search panel's Enter item is named after the button: Pesquisar2 or Localizar1.
  const bool localiza = botao.nome == QStringLiteral("B_Localiza");
  // Pesquisar2 depends on the button kind, so it is made in the body. Its caption loses the
  // accelerator sign: "&Localizar" becomes "Localizar".
  Pesquisar2 = novoItem(*PopupMenu2, localiza ? "Localizar1" : "Pesquisar2",
                        QString(botao.legenda).remove(QLatin1Char('&')), Qt::Key_Return);
  // Panel1 joins the form's layout here; poeGrade adds the grid later, after it.
  qobject_cast<QBoxLayout*>(layout())->addWidget(Panel1);

  connect(B_OK, &QToolButton::clicked, this, guarded([this] { B_OKClick(); }));
  connect(B_Cancela, &QToolButton::clicked, this, guarded([this] { B_CancelaClick(); }));
  connect(botaoPesquisa, &QToolButton::clicked, this, guarded([this] { Pesquisa(); }));
  connect(Pesquisar1, &QAction::triggered, this, guarded([this] { Pesquisa(); }));
  connect(OK1, &QAction::triggered, this, guarded([this] { B_OKClick(); }));
  connect(Cancela1, &QAction::triggered, this, guarded([this] { B_CancelaClick(); }));
  // After an Enter search the focus moves to the grid, if there is one and the dialog is showing,
  // so a second Enter accepts.
  connect(Pesquisar2, &QAction::triggered, this, guarded([this] {
            Pesquisa();
            if (grade_ && isVisible()) grade_->setFocus();
          }));
}

void TF_PesquisaBase::poeGrade(QAbstractItemView& grade) {
  grade_ = &grade;
  // Stretch factor 1 gives the grid the spare height.
  qobject_cast<QBoxLayout*>(layout())->addWidget(&grade, 1);
  menus.carry(grade, *PopupMenu1);
  connect(&grade, &QAbstractItemView::doubleClicked, this, guarded([this] { DBGrid1DblClick(); }));
}

// A button in a toolbar is shown through the toolbar's action that holds it.
void TF_PesquisaBase::mostraBotaoPesquisa(bool visivel) {
  for (QAction* action : ToolBar1->actions())
    if (ToolBar1->widgetForAction(action) == botaoPesquisa) action->setVisible(visivel);
}

// Falls back to the form when nothing has focus; true tells the caller a menu item consumed the
// key.
bool TF_PesquisaBase::FormKeyPress(QKeyEvent& key) { return menus.trigger(focusWidget() ? focusWidget() : this, key); }

}  // namespace norda::module
