#include "module/manifest/romaneiodelegate.h"

namespace norda::module {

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
    option->palette.setColor(QPalette::Text, *cor);
    option->palette.setColor(QPalette::HighlightedText, *cor);
  }
}

}  // namespace norda::module
