#include "module/forms/toolbarstrip.h"

#include <QFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace norda::module {
namespace {

constexpr int kStripHeight = 37;
constexpr int kSpacerHeight = 5;
constexpr int kToolBarHeight = 30;
constexpr int kBevelHeight = 2;             // the bevel's visible bottom line: shadow and light
const QColor kButtonFontColour(0, 0, 128);  // navy

}  // namespace

ToolbarStrip::ToolbarStrip(QWidget& window)
    : Panel_ToolBar(new QFrame(&window)),
      Panel_TopToolBar(new QWidget(Panel_ToolBar)),
      ToolBar1(new QToolBar(Panel_ToolBar)),
      Bevel_Panel(new QFrame(Panel_ToolBar)) {
  Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
  Panel_ToolBar->setFixedHeight(kStripHeight);
  Panel_ToolBar->setAutoFillBackground(true);
  QPalette white = Panel_ToolBar->palette();
  white.setColor(QPalette::Window, Qt::white);
  Panel_ToolBar->setPalette(white);

  Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
  Panel_TopToolBar->setFixedHeight(kSpacerHeight);

  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setFixedHeight(kToolBarHeight);
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: 0px; spacing: 0px; padding: 0px; }"));

  Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
  Bevel_Panel->setFrameShape(QFrame::HLine);
  Bevel_Panel->setFrameShadow(QFrame::Sunken);
  Bevel_Panel->setFixedHeight(kBevelHeight);

  auto* stripLayout = new QVBoxLayout(Panel_ToolBar);
  stripLayout->setContentsMargins(0, 0, 0, 0);
  stripLayout->setSpacing(0);
  stripLayout->addWidget(Panel_TopToolBar);
  stripLayout->addWidget(ToolBar1);
  stripLayout->addWidget(Bevel_Panel);

  auto* windowLayout = new QVBoxLayout(&window);
  windowLayout->setContentsMargins(0, 0, 0, 0);
  windowLayout->setSpacing(0);
  windowLayout->addWidget(Panel_ToolBar, 0, Qt::AlignTop);
}

QToolButton* addToolbarButton(QToolBar& toolBar, const QString& name, const QString& caption, const QString& hint,
                              QSize size) {
  auto* button = new QToolButton(&toolBar);
  button->setObjectName(name);
  button->setText(caption);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setFixedSize(size);
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  QPalette palette = button->palette();
  // Not for the disabled group: a disabled button keeps the style's greyed text.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::ButtonText, kButtonFontColour);
  button->setPalette(palette);
  toolBar.addWidget(button);
  return button;
}

QFrame* addToolbarDivider(QToolBar& toolBar, const QString& name, int width) {
  auto* divider = new QFrame(&toolBar);
  divider->setObjectName(name);
  divider->setFrameShape(QFrame::VLine);
  divider->setFrameShadow(QFrame::Sunken);
  divider->setFixedWidth(width);
  toolBar.addWidget(divider);
  return divider;
}

}  // namespace norda::module
