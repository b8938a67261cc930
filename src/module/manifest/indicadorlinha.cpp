#include "module/manifest/indicadorlinha.h"

#include <QItemSelectionModel>
#include <QPainter>

namespace norda::module {

IndicadorLinha::IndicadorLinha(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
  setSectionsClickable(false);
  setHighlightSections(false);
}

// The grid hands its own selection model to its headers; its current row is the one
// marked.
void IndicadorLinha::setSelectionModel(QItemSelectionModel* selectionModel) {
  QHeaderView::setSelectionModel(selectionModel);
  connect(selectionModel, &QItemSelectionModel::currentRowChanged, viewport(), qOverload<>(&QWidget::update));
}

void IndicadorLinha::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  QHeaderView::paintSection(painter, rect, logicalIndex);
  if (!selectionModel() || selectionModel()->currentIndex().row() != logicalIndex) return;
  // A solid triangle pointing at the row, 5 pixels wide and 9 high.
  const QPoint centre = rect.center();
  const QPolygon triangle({centre + QPoint(-2, -4), centre + QPoint(-2, 4), centre + QPoint(2, 0)});
  painter->save();
  painter->setClipRect(rect);  // the base class leaves the painter clipped to nothing
  painter->setPen(Qt::NoPen);
  painter->setBrush(palette().windowText());
  painter->drawPolygon(triangle);
  painter->restore();
}

}  // namespace norda::module
