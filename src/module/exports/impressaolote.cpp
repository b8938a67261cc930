#include "module/exports/impressaolote.h"

#include <QDialog>
#include <QScopeGuard>
#include <functional>
#include <stdexcept>

#include "module/errors/mensagemerro.h"
#include "module/exports/lifecycle.h"
#include "module/forms/relatoriodefault.h"
#include "platform/db/dberror.h"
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
  } catch (const db::DatabaseError& e) {
    // In the user's words, as the error window shows it; the raw text when the
    // database cannot even translate it.
    const QString bruta = QString::fromUtf8(e.what());
    try {
      return MensagemErro(bruta).trimmed();
    } catch (const std::exception&) {
      return bruta;
    }
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
}

// Lays the report out after the pages already in `documento` (if any), telling `progresso` of
// each page with the document's count so far (the total is not known before the end).
// One file is one document: the report's pages continue the numbering of those before.
void AcrescentaPaginas(report::Report& relatorio, report::Document& documento,
                       const std::function<void(int feitos, int total)>& progresso) {
  const int anteriores = static_cast<int>(documento.pages.size());
  relatorio.setFirstPageNumber(anteriores + 1);
  report::Document novas;
  report::layOutReport(relatorio, novas, [&] {
    if (progresso) progresso(anteriores + static_cast<int>(novas.pages.size()), 0);
  });
  if (anteriores == 0)
    documento = std::move(novas);  // with its paper size
  else
    report::appendPages(documento, std::move(novas));
}

}  // namespace

// A summary that fails does not lose the sheet laid out before it: its pages are
// written, and the summary's error ends the run.
QString ImprimeRomaneioEmArquivo(const ImpressaoRomaneios& impressao, const QString& arquivoPdf) {
  return ExecutaSemJanela([&](TF_Rel_Expedicao& form) {
    report::Document documento;
    bool folhaPronta = false;
    const auto acrescenta = [&](report::Report& relatorio) {
      AcrescentaPaginas(relatorio, documento, impressao.progresso);
    };
    try {
      form.ImprimeRomaneios(
          impressao,
          [&](report::Report& folha) {
            acrescenta(folha);
            folhaPronta = true;
          },
          acrescenta);
    } catch (...) {
      if (folhaPronta) report::writePdf(documento, arquivoPdf);
      throw;
    }
    report::writePdf(documento, arquivoPdf);
  });
}

QString ImprimeResumoEmArquivo(const ImpressaoRomaneios& impressao, const QString& arquivoPdf) {
  return ExecutaSemJanela([&](TF_Rel_Expedicao& form) {
    report::Document documento;
    form.ImprimeResumoRomaneios(
        impressao, [&](report::Report& resumo) { AcrescentaPaginas(resumo, documento, impressao.progresso); });
    report::writePdf(documento, arquivoPdf);
  });
}

// The job's warnings (text past the page or the form) go to the caller's notices.
QString ImprimeRomaneioMatricialEm(const ImpressaoRomaneios& impressao, const dotmatrix::Destination& destino) {
  return ExecutaSemJanela([&](TF_Rel_Expedicao& form) {
    form.RDprint1.redirect = destino;
    form.ImprimeRomaneiosMatricial(impressao);
    if (impressao.aviso)
      for (const QString& aviso : form.RDprint1.warnings()) impressao.aviso(aviso);
  });
}

}  // namespace norda::module
