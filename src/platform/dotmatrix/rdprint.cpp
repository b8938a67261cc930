// The print component's job run.
#include "platform/dotmatrix/rdprint.h"

#include <algorithm>

#include "platform/dotmatrix/escpencoder.h"
#include "platform/dotmatrix/joboutput.h"
#include "platform/dotmatrix/placement.h"
#include "platform/ui/dialogs.h"

namespace norda::dotmatrix {

// An open job: its set-up, the page being filled and where completed pages go.
class JobRun {
 public:
  JobRun(const PageSetup& setup, std::unique_ptr<JobOutput> output) : setup(setup), output(std::move(output)) {}

  PageSetup setup;
  Page page;
  int pageNumber = 1;
  std::unique_ptr<JobOutput> output;
};

TRDprint::TRDprint() = default;
TRDprint::~TRDprint() = default;

ui::Dialogs& TRDprint::dialogs() const {
  static ui::StandardDialogs standard;
  return dialogs_ ? *dialogs_ : standard;
}

void TRDprint::Abrir() {
  run_.reset();
  warnings_.clear();
  const PageSetup setup{TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao};
  checkPageSetup(setup);  // refused in preview too, so that a previewed job also prints
  const Destination target = redirect ? *redirect : OpcoesPreview.Preview ? Destination::preview() : destination;
  run_ = std::make_unique<JobRun>(setup, openOutput(target, setup, dialogs()));
}

void TRDprint::Imp(int Linha, int Coluna, const QString& texto, TColor Cor) { ImpF(Linha, Coluna, texto, {}, Cor); }

void TRDprint::ImpF(int Linha, int Coluna, const QString& texto, TFonte Fonte, TColor Cor) {
  if (!run_) throw PrintError(QStringLiteral("Impressão sem trabalho aberto: \"%1\" (chame Abrir antes).").arg(texto));
  placeText(run_->page, run_->pageNumber, run_->setup, {Linha, Coluna, texto, Fonte, Cor}, warnings_);
}

int TRDprint::Novapagina() {
  if (!run_) throw PrintError(QStringLiteral("Nova página sem trabalho aberto (chame Abrir antes)."));
  run_->output->addPage(run_->page, run_->pageNumber, warnings_);
  run_->page = Page();
  return ++run_->pageNumber;
}

void TRDprint::Fechar() {
  if (!run_) return;
  const std::unique_ptr<JobRun> run = std::move(run_);
  run->output->addPage(run->page, run->pageNumber, warnings_);
  run->output->finish(warnings_);
}

void TRDprint::Descartar() noexcept { run_.reset(); }

void TRDprint::addWarning(const QString& warning) { warnings_ << warning; }

int TRDprint::lastRow() const {
  int row = 0;
  if (run_)
    for (const PlacedText& text : run_->page.texts) row = std::max(row, text.row);
  return row;
}

int TRDprint::currentPage() const { return run_ ? run_->pageNumber : 0; }

}  // namespace norda::dotmatrix
