#include "module/lookup/gradeconsulta.h"

#include <QHeaderView>

#include "module/lookup/consultaapoio.h"

namespace norda::module {

GradeConsulta::GradeConsulta(db::Query& query, QWidget* parent)
    : QTableView(parent), DataSource1(new ui::QueryTableModel(query, {}, this)), query_(query) {
  setObjectName(QStringLiteral("DBGrid1"));
  setModel(DataSource1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(20);
}

void GradeConsulta::mostra() {
  std::vector<ui::QueryTableModel::Column> columns;
  if (query_.active())
    for (int i = 0; i < query_.fieldCount(); ++i) columns.push_back({query_.field(i).name(), query_.field(i).name()});
  DataSource1->setColumns(std::move(columns));
  DataSource1->refresh();
  resizeColumnsToContents();
  if (DataSource1->rowCount() > 0) selectRow(0);
}

void GradeConsulta::posicionaConsulta() const {
  posicionaNaLinha(query_, currentIndex().isValid() ? currentIndex().row() : 0);
}

}  // namespace norda::module
