// The row colours of the load grid (DBGrid1DrawColumnCell): a delegate that changes
// only the text colour of each cell, by the first rule that matches: a selected row
// white, a sealed load red, a load with no order shipped and no lot rows black;
// otherwise the grid's own colour. The current cell, while the grid has the focus, is
// framed with a dotted line in the text's colour, so that Enter's move to the next
// column shows.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <optional>

#include "module/manifest/romaneiomodel.h"

namespace norda::module {

// The text colour a row gets, or nothing when the grid's own drawing stays.
std::optional<QColor> corDaFonte(bool selecionada, EstadoRomaneio estado);

class RomaneioDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace norda::module
