// The data source of a grid over a query component: a read-only table model whose
// rows are the query's rows, read when refresh() is called (after the query is opened
// or reopened) and kept as values, so the grid never moves the query's current row.
// Each column names a field and carries its caption and, for numbers, the mask they
// are shown with (report::formatValue; none: the value's own text); numbers align right.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "platform/db/variant.h"

namespace norda::db {
class Query;
}

namespace norda::ui {

class QueryTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  struct Column {
    QString fieldName;
    QString caption;
    QString displayFormat = {};
  };

  // The query stays the caller's and must outlive the model.
  QueryTableModel(db::Query& query, std::vector<Column> columns, QObject* parent = nullptr);

  // Reads the query's rows again (none when it is closed) and leaves it on its first row.
  void refresh();
  // Shows other fields; the rows are read by the next refresh().
  void setColumns(std::vector<Column> columns);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  db::Query& query_;
  std::vector<Column> columns_;
  std::vector<db::Variant> cells_;  // row-major, columns_.size() per row
  int rowCount_ = 0;
};

}  // namespace norda::ui
