#include "module/errors/accountingflow.h"

#include <QStringList>
#include <memory>

#include "module/errors/inconsistencywindow.h"
#include "platform/db/query.h"

namespace norda::module {
namespace {

// Runs an anonymous block given as one line.
void executaBloco(const QString& linha) {
  db::Query query(QStringLiteral("Data_Base"));
  query.sql().clear();
  query.sql() << linha;
  query.execSql();
}

void gravaInconsistencias() {
  executaBloco(QStringLiteral("BEGIN") +
               QStringLiteral("  NORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
               QStringLiteral("END;"));
}

void zeraInconsistencias() {
  executaBloco(QStringLiteral("BEGIN") +
               QStringLiteral("  NORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
               QStringLiteral("  DELETE NORDA_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;"));
}

// The window is freed when this returns: nothing of it is running any more then.
void mostraInconsistencias(ui::ModuleApplication& application) {
  const auto F_ProcessarContabilizacaoInconsistencia =
      std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(application);
  if (!F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia.isEmpty())
    F_ProcessarContabilizacaoInconsistencia->showModal();
}

}  // namespace

void ProcessaInconsistenciasContabeis(ui::ModuleApplication& application) {
  gravaInconsistencias();
  try {
    mostraInconsistencias(application);
  } catch (...) {
    zeraInconsistencias();  // should this fail too, its error leaves in place of the first
    throw;
  }
  zeraInconsistencias();
}

}  // namespace norda::module
