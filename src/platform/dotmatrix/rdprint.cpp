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
  JobRun(const PageSetup& setup, const Destination& destination, std::unique_ptr<JobOutput> output)
      : setup(setup), destination(destination), output(std::move(output)) {}

  // Hands the current page to the output when it is in the destination's range.
  void completePage(QStringList& warnings) {
    // Pages outside the range are still numbered but never handed over, so pagesOut counts only
    // the pages the output received.
    if (!destination.printsPage(pageNumber)) return;
    output->addPage(page, pageNumber, warnings);
    ++pagesOut;
  }

  PageSetup setup;
  Destination destination;
  Page page;
  int pageNumber = 1;
  int pagesOut = 0;  // pages handed to the output
  std::unique_ptr<JobOutput> output;
};

TRDprint::TRDprint() = default;
TRDprint::~TRDprint() = default;

// With no seam set, one static set of standard dialogs is built on first use and shared by every
// call.
ui::Dialogs& TRDprint::dialogs() const {
  static ui::StandardDialogs standard;
  return dialogs_ ? *dialogs_ : standard;
}

void TRDprint::Abrir() {
  // The old run is dropped first, and its output with it, so a failed set-up check leaves no job
  // open.
  run_.reset();
  warnings_.clear();
  delivery_ = {};
  const PageSetup setup{TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao};
  checkPageSetup(setup);  // refused in preview too, so that a previewed job also prints
  // redirect wins over the preview flag, and the preview over destination.
  const Destination target = redirect ? *redirect : OpcoesPreview.Preview ? Destination::preview() : destination;
  run_ = std::make_unique<JobRun>(setup, target, openOutput(target, setup, dialogs()));
}

// No attributes are given, so the text takes the job's default pitch.
void TRDprint::Imp(int Linha, int Coluna, const QString& texto, TColor Cor) { ImpF(Linha, Coluna, texto, {}, Cor); }

void TRDprint::ImpF(int Linha, int Coluna, const QString& texto, TFonte Fonte, TColor Cor) {
  if (!run_) throw PrintError(QStringLiteral("Impressão sem trabalho aberto: \"%1\" (chame Abrir antes).").arg(texto));
  placeText(run_->page, run_->pageNumber, run_->setup, {Linha, Coluna, texto, Fonte, Cor}, warnings_);
}

// From page 1 this returns 2; the page just completed is replaced by an empty one.
int TRDprint::Novapagina() {
  if (!run_) throw PrintError(QStringLiteral("Nova página sem trabalho aberto (chame Abrir antes)."));
  run_->completePage(warnings_);
  run_->page = Page();
  return ++run_->pageNumber;
}

void TRDprint::Fechar() {
  if (!run_) return;
  // Moving the run out first closes the job even when completePage or finish throws; delivery_ is
  // set only when finish returns.
  const std::unique_ptr<JobRun> run = std::move(run_);
  run->completePage(warnings_);
  const QString target = run->output->finish(warnings_);
  delivery_ = {run->destination.kind, target, run->pagesOut};
}

// The output is destroyed without finish, so nothing of the job is delivered.
void TRDprint::Descartar() noexcept { run_.reset(); }

void TRDprint::addWarning(const QString& warning) { warnings_ << warning; }

// Placement keeps only texts inside the page's rows, so the result is 0 or a valid row.
int TRDprint::lastRow() const {
  int row = 0;
  if (run_)
    for (const PlacedText& text : run_->page.texts) row = std::max(row, text.row);
  return row;
}

int TRDprint::currentPage() const { return run_ ? run_->pageNumber : 0; }

}  // namespace norda::dotmatrix
