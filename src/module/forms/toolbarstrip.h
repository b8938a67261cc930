// The white toolbar strip across the top of the module's base windows: a 37-pixel
// panel holding a 5-pixel spacer, the toolbar ToolBar1 and a bevel line separating it
// from the content below. Windows inherit it so that subclasses address the parts by
// their component names and add their own buttons to ToolBar1.
#pragma once

#include <QSize>
#include <QString>

class QFrame;
class QToolBar;
class QToolButton;
class QWidget;

namespace norda::module {

class ToolbarStrip {
 public:
  // Builds the strip as the first item of a new vertical layout of the window; the
  // window's content goes below it in that layout.
  explicit ToolbarStrip(QWidget& window);

  QFrame* Panel_ToolBar;
  QWidget* Panel_TopToolBar;
  QToolBar* ToolBar1;
  QFrame* Bevel_Panel;
};

// A flat toolbar button that never takes the focus: caption with its & letter, hint,
// navy bold font.
QToolButton* addToolbarButton(QToolBar& toolBar, const QString& name, const QString& caption, const QString& hint,
                              QSize size);

// A divider of the given width between toolbar buttons.
QFrame* addToolbarDivider(QToolBar& toolBar, const QString& name, int width);

}  // namespace norda::module
