// The slaughter-lot summary SRResumoAbate (over Q_ResumoAbate): production and
// slaughter date, lot and origin of each lot the load shipped, then the earliest and
// latest validity date of them all.
#include "module/manifest/instrucoes.h"
#include "module/manifest/romaneiocarregamento.h"
#include "module/manifest/romaneioelementos.h"

namespace norda::module {

using namespace elementos;
using report::Align;

// Each call binds the slaughter-lot statement to Q_ResumoAbate and the report to ppResumoAbate,
// then lays out the title, detail and summary bands; the numbers are element positions and sizes
// within each band.
void TppRomaneioCarregamento::montaResumoAbate(report::Report& resumo) {
  Q_ResumoAbate.setSql(Instrucao(QStringLiteral("slaughter_lots")));
  resumo.setPipeline(&ppResumoAbate);
  report::DataPipeline& dados = ppResumoAbate;
  // Bold 10 pt for the column titles, plain 9 pt for data and the summary.
  const report::FontSpec a10b = arial(10, true), a9 = arial(9);

  report::Band& titulo = resumo.title();
  titulo.setHeightMm(6.1);
  rotulo(titulo, 1.6, 0.8, 22.0, QStringLiteral("Fecha Prod."), a10b);
  rotulo(titulo, 28.3, 0.8, 7.4, QStringLiteral("Lote"), a10b);
  rotulo(titulo, 40.0, 0.8, 22.0, QStringLiteral("Fecha Faena"), a10b);
  rotulo(titulo, 66.4, 0.8, 12.7, QStringLiteral("Origem"), a10b);
  // A rule under the titles, across the columns' full width.
  regua(titulo, 0.0, 5.3, 118.8);

  report::Band& detalhe = resumo.detail();
  detalhe.setHeightMm(4.0);
  campo(detalhe, 1.6, 0.3, 18.8, dados, QStringLiteral("DATA_PRODUCAO"), a9);
  // Lot numbers are right-aligned so their digits line up.
  campo(detalhe, 26.2, 0.3, 9.5, dados, QStringLiteral("NUMERO_LOTE"), a9, Align::Right);
  campo(detalhe, 40.0, 0.3, 22.0, dados, QStringLiteral("DATA_ABATE"), a9);
  campo(detalhe, 66.4, 0.3, 52.7, dados, QStringLiteral("ORIGEM"), a9);

  // The summary band follows the detail rows and shows the validity range from the pipeline's
  // smallest and largest date fields.
  report::Band& sumario = resumo.summary();
  sumario.setHeightMm(6.9);
  rotulo(sumario, 1.6, 1.3, 39.2, QStringLiteral("Fecha vencimiento desde:."), a9);
  campo(sumario, 41.5, 1.3, 20.6, dados, QStringLiteral("menor_data_validade"), a9);
  rotulo(sumario, 63.8, 1.3, 9.5, QStringLiteral("hasta:"), a9);
  campo(sumario, 73.8, 1.3, 20.9, dados, QStringLiteral("maior_data_validade"), a9);
}

}  // namespace norda::module
