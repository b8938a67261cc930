// TF_Global_Form5: the root of the module's single-record windows. It is the toolbar
// strip and the window settings every such window starts from (caption placeholder,
// fixed 398 x 210 client area, white text on button face, centred on the screen).
#pragma once

#include "module/forms/toolbarstrip.h"
#include "platform/ui/modulewindow.h"

namespace norda::module {

class TF_Global_Form5 : public ui::ModuleWindow, public ToolbarStrip {
  Q_OBJECT
 public:
  explicit TF_Global_Form5(ui::ModuleApplication& application, QWidget* parent = nullptr);

  QWidget* Panel_Separator_1;  // 1-pixel spacer at the start of ToolBar1
};

}  // namespace norda::module
