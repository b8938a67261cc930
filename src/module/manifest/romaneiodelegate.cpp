/*
 * Text colours for the load grid. corDaFonte picks a colour by the first rule that matches.
 * initStyleOption writes that colour into both text roles of the cell's palette. paint lets the
 * base class draw the cell, then frames the focused cell in the same colour.
 */
#include "module/manifest/romaneiodelegate.h"

#include <QPainter>

namespace norda::module {

// Selection is tested before the load's state, so a selected sealed load is white, not red. Outro
// yields no colour and the palette is left alone.
std::optional<QColor> corDaFonte(bool selecionada, EstadoRomaneio estado) {
  if (selecionada) return QColor(Qt::white);
  switch (estado) {
    case EstadoRomaneio::Lacrado:
      return QColor(Qt::red);
    case EstadoRomaneio::NaoExpedido:
      return QColor(Qt::black);
    case EstadoRomaneio::Outro:
      break;
  }
  return std::nullopt;
}

// A cell is drawn as selected when its row is in the grid's multi-selection (a click
// selects the clicked row), on the highlight colour.
void RomaneioDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const bool selecionada = option->state.testFlag(QStyle::State_Selected);
  const auto estado = static_cast<EstadoRomaneio>(index.data(RomaneioModel::EstadoRole).toInt());
  if (const std::optional<QColor> cor = corDaFonte(selecionada, estado)) {
    // Both roles get the colour, so it holds whether or not the style draws the row as
    // highlighted.
    option->palette.setColor(QPalette::Text, *cor);
    option->palette.setColor(QPalette::HighlightedText, *cor);
  }
}

void RomaneioDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (!option.state.testFlag(QStyle::State_HasFocus)) return;
  // The option paint receives is not initialised for the index, so a copy goes through
  // initStyleOption to get the same palette the base class drew with.
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const bool selecionada = cell.state.testFlag(QStyle::State_Selected);
  painter->save();
  painter->setPen(QPen(cell.palette.color(selecionada ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
  // Shrinking by one pixel on the right and bottom keeps the 1-pixel dotted outline on the cell's
  // own pixels.
  painter->drawRect(cell.rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

}  // namespace norda::module
