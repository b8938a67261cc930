#include "module/exports/manifestentry.h"

#include <QScopeGuard>
#include <cmath>

#include "module/data/dbroutines.h"
#include "module/exports/lifecycle.h"
#include "module/manifest/relexpedicao.h"
#include "platform/ui/moduleapplication.h"

namespace norda::module {

QPointer<TF_Rel_Expedicao> F_Rel_Expedicao;

namespace {

constexpr qint64 kMsPorDia = 86400000;
constexpr qint64 kLimiteMs = kMsPorDia / 8;  // 3 hours
constexpr qint64 kSegundoMs = 1000;

qint64 emMs(db::DateTime dia) { return std::llround(dia * kMsPorDia); }

}  // namespace

// Compared in whole milliseconds, so that 0.125 day is exactly 3 hours.
bool RelogiosMuitoDiferentes(db::DateTime servidor, db::DateTime localAntes, db::DateTime localDepois) {
  const qint64 inicio = emMs(servidor);
  const bool adiantado = inicio - emMs(localDepois) > kLimiteMs;
  const bool atrasado = inicio + kSegundoMs - emMs(localAntes) <= -kLimiteMs;
  return adiantado || atrasado;
}

void AbreRomaneioParaCarregamento(bool modal) {
  ui::ModuleApplication& application = *moduleApplication();
  auto* form = new TF_Rel_Expedicao(application);
  application.adopt(form);
  F_Rel_Expedicao = form;
  const db::DateTime localAntes = db::now();
  const db::DateTime servidor = DataServidor();
  const db::DateTime localDepois = db::now();
  if (!modal) {
    form->show();
    return;
  }
  const auto libera = qScopeGuard([form] { delete form; });
  if (RelogiosMuitoDiferentes(servidor, localAntes, localDepois))
    application.dialogs().showMessage({ui::MessageKind::Warning, QString(),
                                       QStringLiteral("Data/hora do servidor é muito diferente do computador local.")});
  else
    form->showModal();
}

}  // namespace norda::module
