// The grid of the single-choice lookups: a read-only table over the dialog's query
// that shows every column of the result, titled by its name, one row current. Its
// current row is the user's choice.
#pragma once

#include <QTableView>

#include "platform/db/query.h"
#include "platform/ui/querytablemodel.h"

namespace norda::module {

class GradeConsulta : public QTableView {
  Q_OBJECT
 public:
  GradeConsulta(db::Query& query, QWidget* parent);

  ui::QueryTableModel* DataSource1;  // owned by the grid

  // Shows the query's rows (none when it is closed) with the first one current.
  void mostra();
  // Puts the query on the grid's current row.
  void posicionaConsulta() const;

 private:
  db::Query& query_;
};

}  // namespace norda::module
