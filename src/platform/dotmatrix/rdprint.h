// TRDprint, the dot-matrix print component the layouts print through. A job is opened
// with Abrir, filled with texts placed at absolute rows and columns (Imp, ImpF), broken
// into pages with Novapagina and completed with Fechar, which shows it in the preview
// window when OpcoesPreview.Preview is on and otherwise sends it to `destination` (by
// default the system's default printer queue; a print dialog's choice is set as
// chosenIn(printer)), printing only the pages of its range. Batch runs set `redirect`, which
// takes every job instead of the printer or the preview. Pages go to the destination as
// they are completed, so a long job written to a file or queue takes no more memory
// than one page.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/dotmatrix/destination.h"
#include "platform/dotmatrix/fonte.h"
#include "platform/dotmatrix/printerror.h"

namespace norda::ui {
class Dialogs;
}

namespace norda::dotmatrix {

class JobRun;

class TRDprint {
 public:
  TRDprint();
  ~TRDprint();
  TRDprint(const TRDprint&) = delete;
  TRDprint& operator=(const TRDprint&) = delete;

  // Page set-up of the jobs opened afterwards.
  int TamanhoQteLinhas = 66;
  int TamanhoQteColunas = 80;
  TTamanhoLPP TamanhoQteLPP = Seis;
  TFonteTamanho FonteTamanhoPadrao = S10cpp;

  struct TOpcoesPreview {
    bool Preview = false;  // on: Fechar shows the job in the preview window
  };
  TOpcoesPreview OpcoesPreview;

  // Where Fechar sends a job when the preview is off.
  Destination destination;
  // When set, where every job goes, whatever the preview flag says.
  std::optional<Destination> redirect;

  // The seam that shows the preview and the print dialog; null (the default) shows Qt's
  // own. The caller keeps it alive.
  void setDialogs(ui::Dialogs* dialogs) { dialogs_ = dialogs; }

  // Opens a job with the current page set-up; page 1 is current. A job left open by a
  // failed run is dropped.
  void Abrir();
  // Places a text on the current page, in the default pitch (Imp) or with the given
  // attributes (ImpF). A text reaching past the page is cut at its edge with a warning.
  // Throws PrintError when no job is open.
  void Imp(int Linha, int Coluna, const QString& texto, TColor Cor = clNone);
  void ImpF(int Linha, int Coluna, const QString& texto, TFonte Fonte, TColor Cor = clNone);
  // Completes the current page; the next one becomes current. Returns its number.
  int Novapagina();
  // Completes the job: previewed or sent to the destination. Harmless without a job.
  // The job is closed even when sending it fails (PrintError).
  void Fechar();
  // Drops the open job when a run fails: nothing of it is printed, previewed or saved,
  // so a half-printed job never reaches the paper or a file. Harmless without a job.
  void Descartar() noexcept;

  bool isOpen() const { return run_ != nullptr; }
  int currentPage() const;  // 0 without a job
  // The warnings of the job open or last closed.
  const QStringList& warnings() const { return warnings_; }
  // Where the last job that Fechar completed went; pages 0 before any.
  const Delivery& lastDelivery() const { return delivery_; }
  void forgetDelivery() { delivery_ = {}; }
  // A warning of the job's caller about what it printed; the preview shows it with the others.
  void addWarning(const QString& warning);
  // The lowest row a text of the current page stands on; 0 without one.
  int lastRow() const;

 private:
  ui::Dialogs& dialogs() const;

  std::unique_ptr<JobRun> run_;
  QStringList warnings_;
  Delivery delivery_;
  ui::Dialogs* dialogs_ = nullptr;  // not owned
};

}  // namespace norda::dotmatrix
