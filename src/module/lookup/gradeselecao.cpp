#include "module/lookup/gradeselecao.h"

#include <QColor>

#include "platform/db/query.h"

namespace norda::module {
namespace {

const db::Variant kVazio;

}  // namespace

GradeSelecao::GradeSelecao(db::Query& query, QObject* parent) : QAbstractTableModel(parent), query_(query) {}

void GradeSelecao::liga(int coluna, const QString& campo) { campos_[static_cast<size_t>(coluna)] = campo; }

void GradeSelecao::desligaTodas() { campos_.fill(QString()); }

void GradeSelecao::refresh() {
  beginResetModel();
  cells_.clear();
  rowCount_ = 0;
  if (query_.active()) {
    std::array<int, kColunas> indices;
    for (size_t c = 0; c < campos_.size(); ++c) {
      const db::Field* field = campos_[c].isEmpty() ? nullptr : query_.findField(campos_[c]);
      indices[c] = field ? field->index() : -1;
    }
    cells_.reserve(static_cast<size_t>(query_.recordCount()) * kColunas);
    for (query_.first(); !query_.eof(); query_.next()) {
      for (int index : indices) cells_.push_back(index >= 0 ? query_.field(index).value() : db::Variant());
      ++rowCount_;
    }
    query_.first();
  }
  endResetModel();
}

const db::Variant& GradeSelecao::celula(int row, int coluna) const {
  if (row < 0 || row >= rowCount_) return kVazio;
  return cells_[static_cast<size_t>(row) * kColunas + static_cast<size_t>(coluna)];
}

void GradeSelecao::defineMarca(int row, const db::Variant& valor) {
  if (row < 0 || row >= rowCount_) return;
  cells_[static_cast<size_t>(row) * kColunas + grdColunSelecionado] = valor;
  const QModelIndex cell = index(row, grdColunSelecionado);
  emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

int GradeSelecao::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int GradeSelecao::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColunas; }

QVariant GradeSelecao::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const db::Variant& value = celula(index.row(), index.column());
  if (index.column() == grdColunSelecionado) {
    if (role == Qt::CheckStateRole) return marcada(value) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
  }
  switch (role) {
    case Qt::DisplayRole:
      return value.toText();
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignVCenter | (value.isNumber() ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole: {
      const bool inativa = destacaInativos_ && celula(index.row(), grdAtivo).toText() != QStringLiteral("1");
      return QColor(inativa ? Qt::red : Qt::black);
    }
    default:
      return {};
  }
}

bool GradeSelecao::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != grdColunSelecionado || role != Qt::CheckStateRole) return false;
  const bool marcar = value.toInt() == Qt::Checked;
  defineMarca(index.row(), db::Variant::fromString(marcar ? QStringLiteral("1") : QStringLiteral("0")));
  return true;
}

Qt::ItemFlags GradeSelecao::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == grdColunSelecionado) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant GradeSelecao::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole)
    return section == grdColunSelecionado ? QString() : campos_[static_cast<size_t>(section)];
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  return {};
}

}  // namespace norda::module
