#include "module/exports/impressaolote.h"

#include <QDialog>
#include <QScopeGuard>
#include <functional>
#include <stdexcept>

#include "module/errors/mensagemerro.h"
#include "module/exports/lifecycle.h"
#include "module/forms/relatoriodefault.h"
#include "platform/db/dberror.h"
#include "platform/report/pdfreportfile.h"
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

// Writes the report into `arquivo` after the pages already in it, telling `progresso` of
// each page with the file's count so far (the total is not known before the end).
void AcrescentaPaginas(report::Report& relatorio, report::PdfReportFile& arquivo,
                       const std::function<void(int feitos, int total)>& progresso) {
  arquivo.append(relatorio, [&](int paginas) {
    if (progresso) progresso(paginas, 0);
  });
}

}  // namespace

// A summary that fails does not lose the sheet laid out before it: the file is
// completed with the pages written so far, and the summary's error ends the run.
QString ImprimeRomaneioEmArquivo(const ImpressaoRomaneios& impressao, const QString& arquivoPdf) {
  return ExecutaSemJanela([&](TF_Rel_Expedicao& form) {
    report::PdfReportFile arquivo(arquivoPdf);
    bool folhaPronta = false;
    const auto acrescenta = [&](report::Report& relatorio) {
      AcrescentaPaginas(relatorio, arquivo, impressao.progresso);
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
      if (folhaPronta) arquivo.commit();
      throw;
    }
    arquivo.commit();
  });
}

QString ImprimeResumoEmArquivo(const ImpressaoRomaneios& impressao, const QString& arquivoPdf) {
  return ExecutaSemJanela([&](TF_Rel_Expedicao& form) {
    report::PdfReportFile arquivo(arquivoPdf);
    form.ImprimeResumoRomaneios(
        impressao, [&](report::Report& resumo) { AcrescentaPaginas(resumo, arquivo, impressao.progresso); });
    arquivo.commit();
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
