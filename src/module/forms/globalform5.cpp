#include "module/forms/globalform5.h"

#include <QToolBar>

namespace norda::module {

TF_Global_Form5::TF_Global_Form5(ui::ModuleApplication& application, QWidget* parent)
    : ui::ModuleWindow(application, parent),
      ToolbarStrip(static_cast<QWidget&>(*this)),
      Panel_Separator_1(new QWidget(ToolBar1)) {
  setObjectName(QStringLiteral("F_Global_Form5"));
  setWindowTitle(QStringLiteral("<Inserir um Título>"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(398, 210);
  setCentredOnScreen(true);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);

  Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
  Panel_Separator_1->setFixedWidth(1);
  ToolBar1->addWidget(Panel_Separator_1);
}

}  // namespace norda::module
