#include "host/app/hostapplication.h"

#include <QCoreApplication>
#include <stdexcept>

#include "host/app/lookupdemo.h"
#include "host/app/modulebinding.h"
#include "host/app/plannedroutinefailure.h"
#include "norda/expedicao.h"

namespace norda::host {

HostApplication::HostApplication(const HostRunOptions& options, ui::Dialogs& dialogs)
    : options_(options), dialogs_(dialogs), database_(std::make_unique<HostDatabase>(options.database)) {
  module_ = std::make_unique<ModuleLoader>(options.modulePath.isEmpty() ? ModuleLoader::defaultLibraryPath()
                                                                        : options.modulePath);
  const HostSettings& settings = database_->session().settings;
  window_ = std::make_unique<HostWindow>(
      QStringLiteral("Banco: %1\nUsuário: %2").arg(database_->description(), settings.login), dialogs);
  window_->addModuleAction(QStringLiteral("Sincronizar (DBSync)"), [this] { bind(); });
  window_->addModuleAction(QStringLiteral("Romaneio para Carregamento"), [this] { openManifest(true); });
  window_->addModuleAction(QStringLiteral("Romaneio para Carregamento (não modal)"), [this] { openManifest(false); });
  window_->addModuleAction(QStringLiteral("Espelho de notas fiscais"), [this] { openInvoiceWindow(); });
  window_->addModuleAction(QStringLiteral("Simular erro de banco"),
                           [this] { failNextLoadList("ORA-00942: table or view does not exist"); });
  window_->addModuleAction(QStringLiteral("Simular erro CTB_ONLINE"), [this] {
    failNextLoadList("ORA-20100: CTB_ONLINE - lançamento contábil on-line recusado");
  });
  window_->addModuleQuestion(QStringLiteral("Pesquisa Global"), pesquisaClientes);
  window_->addModuleQuestion(QStringLiteral("Pesquisa Global 2"), pesquisaProdutos);
  window_->addModuleQuestion(QStringLiteral("Pesquisa Global 5"), pesquisaClientesPorNome);
  window_->addModuleQuestion(QStringLiteral("Pesquisa para Relatório"), pesquisaEmpresas);
  window_->callModule(QStringLiteral("DBSync"), [this] { bind(); });
  // The module's modeless windows must not keep the host alive: LibExit frees them.
  QObject::connect(window_.get(), &HostWindow::closing, [this] {
    window_->callModule(QStringLiteral("LibExit"), [this] { module_->libExit(); });
    QCoreApplication::quit();
  });
}

HostApplication::~HostApplication() {
  invoiceWindow_.reset();
  window_.reset();
  module_.reset();  // LibExit, then unload, while the connection is still open
  database_.reset();
}

void HostApplication::bind() { bindModule(*module_, *database_, options_.language); }

EspelhoNotaSaidaWindow& HostApplication::openInvoiceWindow() {
  if (!invoiceWindow_)
    invoiceWindow_ = std::make_unique<EspelhoNotaSaidaWindow>(database_->engine(), database_->handle(), dialogs_,
                                                              *module_, *window_);
  invoiceWindow_->show();
  invoiceWindow_->raise();
  return *invoiceWindow_;
}

// The load list of the manifest window asks the database for each load's agents; the
// host makes that call fail once, so the error reaches the module's error window. The
// window opens modally, so the module frees it when the user closes it; a failure the
// window did not reach (the clocks disagreed) does not wait for the next window.
void HostApplication::failNextLoadList(const std::string& message) {
  const PlannedRoutineFailure planned(*database_, {"NORDA_VEN", "PKG_ROMANEIO", "CONCATENA_AGENTE"}, message);
  openManifest(true);
}

void HostApplication::openManifest(bool modal) {
  const auto call = reinterpret_cast<ExRelExpedicaoFunction>(module_->symbol("ex_rel_expedicao"));
  if (!call) throw std::runtime_error("O módulo não exporta ex_rel_expedicao.");
  call(0, modal);
}

}  // namespace norda::host
