// Pop-up menu shortcuts as the lookup dialogs use them: a control carries a menu, and
// a key works where the focused control or one of its parents carries a menu with an
// enabled item of that shortcut; the nearest carrier wins, so Enter in the search
// field searches while Enter in the grid accepts. The window passes its key presses
// here through key preview. Carried menus also pop up on a right click.
#pragma once

#include <QPointer>
#include <utility>
#include <vector>

class QKeyEvent;
class QMenu;
class QWidget;

namespace norda::module {

class MenuShortcuts {
 public:
  void carry(QWidget& control, QMenu& menu);

  // Triggers the item the key selects for the focused control; false when none does.
  bool trigger(QWidget* focused, const QKeyEvent& key) const;

 private:
  std::vector<std::pair<QPointer<QWidget>, QPointer<QMenu>>> carriers_;
};

}  // namespace norda::module
