// The loading sheet on a dot-matrix printer (the "Matricial" button): 66 rows of 80
// columns per page, a header block per page, the items of each load by customer in
// loading order, a product summary for every shipping place of every load, and a
// footer with the page number on row 63.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace norda::db {
class Query;
}
namespace norda::dotmatrix {
class TRDprint;
}

namespace norda::module {

struct ImpressaoMatricial {
  QString empresa;                // the company text shown on every header
  std::vector<double> romaneios;  // the selected loads, in any order
  bool ordenarResumo = false;     // summaries ordered by product code instead of description
  // Told after each load: the loads done and their total. May be empty.
  std::function<void(int feitos, int total)> progresso;
  // Told, before the job opens, which loads give the report query no row and why.
  // May be empty.
  std::function<void(const QString& texto)> aviso;
};

// Opens Q_Relatorio on its base text with the five ordering lines and prints one page
// or more per load, in ascending load number, in one job of RDprint1. The job is
// closed in every case, also when a query or the printer fails.
void ImprimeRomaneioMatricial(dotmatrix::TRDprint& RDprint1, db::Query& Q_Relatorio, const QStringList& textoSQL,
                              const ImpressaoMatricial& impressao);

}  // namespace norda::module
