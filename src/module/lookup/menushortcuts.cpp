/*
 * Matches a key press against the menus carried by the focused control and by its parents, up to
 * and including its window, and triggers the first enabled item whose shortcut equals the key.
 * Controls and menus are held through QPointer, so one that has been destroyed is skipped rather
 * than used.
 */
#include "module/lookup/menushortcuts.h"

#include <QKeyEvent>
#include <QMenu>

namespace norda::module {
namespace {

// Enter on the keypad is the same key as Return.
QKeySequence sequenceOf(const QKeyEvent& key) {
  // Dropping the keypad flag lets keypad keys match shortcuts that were defined without it.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  // Keypad Enter is mapped to Return, so an item with the shortcut Qt::Key_Return fires for either
  // key.
  const int code = key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key();
  return QKeySequence(QKeyCombination(modifiers, Qt::Key(code)));
}

// Items are tested in menu order and the first match wins; disabled items and items without a
// shortcut never match.
QAction* itemFor(const QMenu& menu, const QKeySequence& sequence) {
  for (QAction* item : menu.actions())
    if (item->isEnabled() && !item->shortcut().isEmpty() && item->shortcut() == sequence) return item;
  return nullptr;
}

}  // namespace

void MenuShortcuts::carry(QWidget& control, QMenu& menu) {
  carriers_.emplace_back(&control, &menu);
  // Right clicks then pop up the menu at the click point, mapped to screen coordinates.
  control.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&control, &QWidget::customContextMenuRequested, &menu,
                   [&control, &menu](const QPoint& at) { menu.popup(control.mapToGlobal(at)); });
}

bool MenuShortcuts::trigger(QWidget* focused, const QKeyEvent& key) const {
  const QKeySequence sequence = sequenceOf(key);
  // The walk moves up through parents and stops after the window, so a control nearer the focus is
  // tried before its parents.
  for (QWidget* control = focused; control; control = control->isWindow() ? nullptr : control->parentWidget()) {
    for (const auto& [carrier, menu] : carriers_) {
      // A destroyed carrier's QPointer is null and never equals a live control; a destroyed menu
      // is skipped here.
      if (carrier != control || !menu) continue;
      if (QAction* item = itemFor(*menu, sequence)) {
        item->trigger();
        return true;
      }
    }
  }
  return false;
}

}  // namespace norda::module
