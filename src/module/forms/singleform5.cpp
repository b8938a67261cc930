#include "module/forms/singleform5.h"

#include "module/forms/enternavigation.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace norda::module {

TF_Single_Form5::TF_Single_Form5(ui::ModuleApplication& application, QWidget* parent)
    : TF_Global_Form5(application, parent),
      B_Sair(addToolbarButton(*ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                              QStringLiteral("Fechar a tela"), QSize(65, 26))),
      PopupMenu3(new QMenu(this)),
      Sair1(PopupMenu3->addAction(QStringLiteral("&Sair"))) {
  setObjectName(QStringLiteral("F_Single_Form5"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(0, 0);  // sizable border
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setKeyPreview(true);

  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  Sair1->setObjectName(QStringLiteral("Sair1"));
  Sair1->setShortcut(Qt::Key_Escape);
  addAction(Sair1);  // its shortcut works while the window is active

  connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(); }));
  connect(Sair1, &QAction::triggered, this, guarded([this] { Sair1Click(); }));
  FormCreate();
}

// Repaints what is pending on the screen before the new window is built.
void TF_Single_Form5::FormCreate() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TF_Single_Form5::B_SairClick() { close(); }

void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

bool TF_Single_Form5::FormKeyPress(QKeyEvent& key) {
  return navigateOnEnter(*this, key, MultiLineEnter::InsertsLineBreak);
}

void TF_Single_Form5::contextMenuEvent(QContextMenuEvent* event) { PopupMenu3->popup(event->globalPos()); }

}  // namespace norda::module
