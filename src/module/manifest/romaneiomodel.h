// The load list as the grid shows it: a table model over the rows of Q_Romaneio, read
// once when the query opens. Each cell keeps the field's raw value (RawValueRole: day
// counts for dates, numbers, texts) apart from its display text, and each row its
// expedition state, which decides the row's colour. Row i is the query's row i. Where
// the loading sheet lists fewer orders than the grid counts, the order cell is italic
// and its tip says how many the sheet lists and why the others stay off.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

namespace norda::db {
class Query;
}

namespace norda::module {

struct PedidosDaFolha;

enum class EstadoRomaneio {
  Lacrado,      // a seal number is present
  NaoExpedido,  // no order fully shipped and no lot rows
  Outro,
};

class RomaneioModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Coluna { Data, Romaneio, RegiaoVenda, Observacao, Pedidos, Agente, ColunaCount };
  static constexpr int RawValueRole = Qt::UserRole;
  static constexpr int EstadoRole = Qt::UserRole + 1;  // an EstadoRomaneio as int

  using QAbstractTableModel::QAbstractTableModel;

  // Reads every row of the open query and leaves it on its first row; `folha` gives
  // each load's orders as its sheet sees them (absent: none).
  void load(db::Query& query, const QHash<QString, PedidosDaFolha>& folha);
  void clear();

  EstadoRomaneio estado(int row) const { return rows_[static_cast<std::size_t>(row)].estado; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  struct Row {
    std::array<QString, ColunaCount> text;
    std::array<QVariant, ColunaCount> raw;
    EstadoRomaneio estado;
    QString dicaPedidos;  // empty when the sheet lists every order
  };
  std::vector<Row> rows_;
};

}  // namespace norda::module
