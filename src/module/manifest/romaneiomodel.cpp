#include "module/manifest/romaneiomodel.h"

#include <QFont>

#include "module/manifest/pedidosnafolha.h"
#include "platform/db/query.h"

namespace norda::module {
namespace {

struct ColunaGrade {
  const char* field;
  const char* title;
  Qt::Alignment alignment;
};

const ColunaGrade kColunas[RomaneioModel::ColunaCount] = {
    {"DATA", "Data", Qt::AlignLeft},
    {"SEQUENCIAL_ROMANEIO", "Romaneio", Qt::AlignRight},  // a number, as the order count
    {"REGIAO_NOME", "Região Venda", Qt::AlignLeft},
    {"OBSERVACAO", "Observação", Qt::AlignLeft},
    {"PEDIDOS", "Pedidos", Qt::AlignRight},
    {"AGENTE", "Agente", Qt::AlignLeft},
};

QVariant rawValue(const db::Variant& value) {
  if (value.isEmptyOrNull()) return {};
  if (value.isText()) return value.toText();
  return value.toDouble();  // numbers, and dates as day counts
}

EstadoRomaneio estadoDaLinha(db::Query& query) {
  if (!query.fieldByName(QStringLiteral("NUMERO_LACRE")).asString().isEmpty()) return EstadoRomaneio::Lacrado;
  if (query.fieldByName(QStringLiteral("EXPEDIDOS")).asFloat() == 0 &&
      query.fieldByName(QStringLiteral("TEM_ITEM_LOTE")).asFloat() == 0)
    return EstadoRomaneio::NaoExpedido;
  return EstadoRomaneio::Outro;
}

}  // namespace

void RomaneioModel::load(db::Query& query, const QHash<QString, PedidosDaFolha>& folha) {
  beginResetModel();
  rows_.clear();
  rows_.reserve(static_cast<std::size_t>(query.recordCount()));
  std::array<db::Field*, ColunaCount> fields{};
  for (int c = 0; c < ColunaCount; ++c) fields[c] = &query.fieldByName(QString::fromLatin1(kColunas[c].field));
  for (query.first(); !query.eof(); query.next()) {
    Row row;
    for (int c = 0; c < ColunaCount; ++c) {
      row.text[c] = fields[c]->asString();
      row.raw[c] = rawValue(fields[c]->value());
    }
    row.estado = estadoDaLinha(query);
    row.dicaPedidos =
        DicaPedidos(static_cast<int>(fields[Pedidos]->asFloat()), folha.value(row.text[Romaneio], PedidosDaFolha{}));
    rows_.push_back(std::move(row));
  }
  query.first();
  endResetModel();
}

void RomaneioModel::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

int RomaneioModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RomaneioModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColunaCount; }

QVariant RomaneioModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return row.text[index.column()];
    case RawValueRole:
      return row.raw[index.column()];
    case EstadoRole:
      return static_cast<int>(row.estado);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(kColunas[index.column()].alignment | Qt::AlignVCenter);
    case Qt::ToolTipRole:
      return index.column() == Pedidos && !row.dicaPedidos.isEmpty() ? QVariant(row.dicaPedidos) : QVariant();
    case Qt::FontRole:
      if (index.column() != Pedidos || row.dicaPedidos.isEmpty()) return {};
      {
        QFont italico;
        italico.setItalic(true);
        return italico;
      }
    default:
      return {};
  }
}

QVariant RomaneioModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
  if (role == Qt::DisplayRole) return QString::fromUtf8(kColunas[section].title);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  return {};
}

}  // namespace norda::module
