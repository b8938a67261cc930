#include "module/forms/enternavigation.h"

#include "platform/ui/modulewindow.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace norda::module {
namespace {

bool isMultiLineText(const QWidget* widget) {
  return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

// Moves the grid's current cell one column to the right on the same row; the rows the
// user selected stay selected.
void selectNextColumn(QAbstractItemView& grid) {
  const QModelIndex current = grid.currentIndex();
  if (!current.isValid() || !grid.selectionModel()) return;
  const int column = nextColumn(current.column(), grid.model()->columnCount(current.parent()));
  grid.selectionModel()->setCurrentIndex(current.siblingAtColumn(column), QItemSelectionModel::NoUpdate);
}

}  // namespace

int nextColumn(int column, int count) { return count > 0 ? (column + 1) % count : 0; }

bool navigateOnEnter(ui::ModuleWindow& window, const QKeyEvent& key, MultiLineEnter multiLine) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  QWidget* focused = window.focusWidget();
  if (auto* grid = qobject_cast<QAbstractItemView*>(focused)) {
    selectNextColumn(*grid);
    return false;
  }
  if (multiLine == MultiLineEnter::InsertsLineBreak && isMultiLineText(focused)) return false;
  window.selectNext();
  return true;
}

}  // namespace norda::module
