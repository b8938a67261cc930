#include "module/frame/impressaolote.h"

#include <QDialog>
#include <QScopeGuard>
#include <functional>
#include <stdexcept>

#include "module/forms/relatoriodefault.h"
#include "module/frame/lifecycle.h"
#include "platform/report/pdfexport.h"
#include "platform/report/runreport.h"
#include "platform/ui/moduleapplication.h"
#include "platform/ui/silentabort.h"

namespace norda::module {
namespace {

// In place of the boxes and dialogs nobody would see: keeps the last message, cancels
// print dialogs, closes modal windows at once.
class DialogosSemJanela final : public ui::Dialogs {
 public:
  void showMessage(const ui::MessageRequest& request) override { mensagem = request.text; }
  bool executePrintDialog(ui::PrintDialog&, QWidget*) override { return false; }
  int showModal(QDialog&) override { return QDialog::Rejected; }

  QString mensagem;
};

// Runs `impressao` on an unshown manifest window; a box's message becomes the result.
QString ExecutaSemJanela(const std::function<void(TF_Rel_Expedicao&)>& impressao) {
  ui::ModuleApplication& application = *moduleApplication();
  ui::Dialogs& anteriores = application.dialogs();
  DialogosSemJanela dialogos;
  application.setDialogs(&dialogos);
  const auto restaura = qScopeGuard([&] { application.setDialogs(&anteriores); });
  try {
    TF_Rel_Expedicao form(application);
    impressao(form);
    return {};
  } catch (const ui::SilentAbort&) {
    return dialogos.mensagem.isEmpty() ? QStringLiteral("Impressão cancelada.") : dialogos.mensagem;
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
}

void GravaPdf(const report::Document& documento, const QString& arquivoPdf) {
  if (!report::writePdf(documento, arquivoPdf))
    throw std::runtime_error("Não foi possível gravar " + arquivoPdf.toStdString());
}

}  // namespace

QString ImprimeRomaneioEmArquivo(const ImpressaoRomaneios& impressao, const QString& arquivoPdf) {
  return ExecutaSemJanela([&](TF_Rel_Expedicao& form) {
    report::Document documento;
    form.ImprimeRomaneios(
        impressao, [&documento](report::Report& relatorio) { documento = report::runReport(relatorio); },
        [&documento](report::Report& resumo) { report::appendPages(documento, report::runReport(resumo)); });
    GravaPdf(documento, arquivoPdf);
  });
}

QString ImprimeResumoEmArquivo(const ImpressaoRomaneios& impressao, const QString& arquivoPdf) {
  return ExecutaSemJanela([&](TF_Rel_Expedicao& form) {
    report::Document documento;
    form.ImprimeResumoRomaneios(impressao,
                                [&documento](report::Report& resumo) { documento = report::runReport(resumo); });
    GravaPdf(documento, arquivoPdf);
  });
}

QString ImprimeRomaneioMatricialEm(const ImpressaoRomaneios& impressao, const dotmatrix::Destination& destino) {
  return ExecutaSemJanela([&](TF_Rel_Expedicao& form) {
    form.RDprint1.redirect = destino;
    form.ImprimeRomaneiosMatricial(impressao);
  });
}

}  // namespace norda::module
