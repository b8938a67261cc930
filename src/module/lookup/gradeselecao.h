// The grid model of TF_PesquisaGlobal5Report: eleven grid columns bound at run time to
// columns of the dialog's query by name. Grid column 0 (grdColunSelecionado) shows the
// selection mark SEL as a check box, the only editable cell; columns 1 to 9 show data;
// column 10 (grdAtivo, hidden) holds the active flag. The rows are read from the query
// by refresh(); a mark the user changes lives here, in the rows read, and is never
// written to the database. While the active filter is on, rows whose flag is not 1 are
// drawn in red.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "platform/db/variant.h"

namespace norda::db {
class Query;
}

namespace norda::module {

class GradeSelecao : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int grdColunSelecionado = 0;
  static constexpr int grdAtivo = 10;
  static constexpr int kColunas = 11;

  // The query stays the caller's and must outlive the model.
  GradeSelecao(db::Query& query, QObject* parent);

  // Binds a grid column to a field of the query (empty: unbound); takes effect on refresh.
  void liga(int coluna, const QString& campo);
  void desligaTodas();
  void setMostraInativos(bool destaca) { destacaInativos_ = destaca; }

  void refresh();

  // The mark of a row as the grid holds it, and its edit.
  const db::Variant& marca(int row) const { return celula(row, grdColunSelecionado); }
  void defineMarca(int row, const db::Variant& valor);
  static bool marcada(const db::Variant& marca) { return marca.toText() == QStringLiteral("1"); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  const db::Variant& celula(int row, int coluna) const;

  db::Query& query_;
  std::array<QString, kColunas> campos_;  // the field each grid column shows
  std::vector<db::Variant> cells_;        // row-major, kColunas per row
  int rowCount_ = 0;
  bool destacaInativos_ = false;
};

}  // namespace norda::module
