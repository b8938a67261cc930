// The grid's row indicator: the narrow column left of the rows, which marks the
// current row with a triangle, as data grids on the desktop do. It follows the
// current cell, so a move by the keyboard (Enter walks the columns) always shows
// where the grid stands.
#pragma once

#include <QHeaderView>

namespace norda::module {

class IndicadorLinha : public QHeaderView {
  Q_OBJECT
 public:
  explicit IndicadorLinha(QWidget* parent = nullptr);

  void setSelectionModel(QItemSelectionModel* selectionModel) override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace norda::module
