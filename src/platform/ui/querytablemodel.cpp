#include "platform/ui/querytablemodel.h"

#include "platform/db/query.h"
#include "platform/report/displayformat.h"

namespace norda::ui {

QueryTableModel::QueryTableModel(db::Query& query, std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), query_(query), columns_(std::move(columns)) {}

void QueryTableModel::refresh() {
  beginResetModel();
  cells_.clear();
  rowCount_ = 0;
  if (query_.active()) {
    std::vector<int> fieldIndexes;
    for (const Column& column : columns_) fieldIndexes.push_back(query_.fieldByName(column.fieldName).index());
    cells_.reserve(static_cast<size_t>(query_.recordCount()) * columns_.size());
    for (query_.first(); !query_.eof(); query_.next()) {
      for (int index : fieldIndexes) cells_.push_back(query_.field(index).value());
      ++rowCount_;
    }
    query_.first();
  }
  endResetModel();
}

void QueryTableModel::setColumns(std::vector<Column> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  cells_.clear();
  rowCount_ = 0;
  endResetModel();
}

int QueryTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int QueryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const db::Variant& value = cells_[static_cast<size_t>(index.row()) * columns_.size() + index.column()];
  if (role == Qt::DisplayRole)
    return report::formatValue(value, columns_[static_cast<size_t>(index.column())].displayFormat);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::AlignVCenter | (value.isNumber() ? Qt::AlignRight : Qt::AlignLeft));
  return {};
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole) return columns_[static_cast<size_t>(section)].caption;
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  return {};
}

}  // namespace norda::ui
