// The toolkit's own texts in Brazilian Portuguese while an object of this class lives:
// dialog buttons ("Cancelar"), the print dialog, the calendar's months and week days,
// key names in menus; and pt_BR as the locale that widgets format dates and numbers
// with. The texts come from Qt's translation catalogue (qtbase_pt_BR); where it is not
// installed they stay in English. The module's own number and date formats are those
// of db::formatSettings() and are not touched.
#pragma once

#include <QTranslator>

namespace norda::ui {

class PortugueseToolkit {
 public:
  PortugueseToolkit();  // needs a QCoreApplication
  PortugueseToolkit(const PortugueseToolkit&) = delete;
  PortugueseToolkit& operator=(const PortugueseToolkit&) = delete;

 private:
  QTranslator translator_;  // removes itself from the application when destroyed
};

}  // namespace norda::ui
