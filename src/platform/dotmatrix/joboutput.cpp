// The outputs of a job: files, queues and the preview.
#include "platform/dotmatrix/joboutput.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryFile>
#include <functional>

#include "platform/dotmatrix/escpencoder.h"
#include "platform/dotmatrix/joblisting.h"
#include "platform/dotmatrix/jobpicture.h"
#include "platform/dotmatrix/printerqueue.h"
#include "platform/dotmatrix/printerror.h"
#include "platform/dotmatrix/sendingprogress.h"
#include "platform/dotmatrix/targetfile.h"
#include "platform/dotmatrix/textgrid.h"
#include "platform/report/pdfexport.h"
#include "platform/report/previewwindow.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printdialog.h"

namespace norda::dotmatrix {

namespace {

const QString kJobTitle = QStringLiteral("Norda - impressão matricial");

// ESC/P bytes, the text grid or the listing, page by page.
class ByteFileOutput : public JobOutput {
 public:
  using PageBytes = std::function<QByteArray(const Page&, int pageNumber, QStringList& warnings)>;

  ByteFileOutput(const QString& path, const QByteArray& start, PageBytes pageBytes)
      : path_(path), file_(path), pageBytes_(std::move(pageBytes)) {
    file_.write(start);
  }

  void addPage(const Page& page, int pageNumber, QStringList& warnings) override {
    file_.write(pageBytes_(page, pageNumber, warnings));
  }
  QString finish(const QStringList&) override {
    file_.commit();
    return path_;
  }

 private:
  QString path_;
  TargetFile file_;
  PageBytes pageBytes_;
};

// ESC/P bytes spooled to a temporary file and sent to the queue at the end. When the
// queue cannot take them they are kept in a file that the error names.
class QueueOutput : public JobOutput {
 public:
  QueueOutput(const Destination& destination, const PageSetup& setup)
      : queue_(destination.target),
        copies_(destination.copies),
        keepDirectory_(destination.keepDirectory.isEmpty() ? QDir::tempPath() : destination.keepDirectory),
        encoder_(setup) {
    if (!spool_.open()) throw fileError(spool_.fileTemplate(), spool_.errorString());
    write(encoder_.jobStart());
  }

  void addPage(const Page& page, int, QStringList&) override { write(encoder_.page(page)); }

  QString finish(const QStringList&) override {
    if (!spool_.flush()) throw fileError(spool_.fileName(), spool_.errorString());
    const QString queue = queue_.isEmpty() ? defaultQueue() : queue_;
    int job = 0;
    try {
      if (queue.isEmpty()) throw PrintError(QStringLiteral("Não há fila de impressão padrão."));
      SendingProgress progress(queue);
      job = sendRawJob(queue, spool_.fileName(), kJobTitle, progress.callback(), copies_);
    } catch (const PrintError& error) {
      const QString kept = keep();
      throw PrintError(error.message() + QStringLiteral(" O trabalho foi guardado em \"%1\".").arg(kept), kept);
    }
    if (job == 0)
      throw PrintError(
          QStringLiteral("O envio à fila de impressão \"%1\" foi cancelado; a impressora não recebeu o trabalho.")
              .arg(queue));
    return queue;
  }

 private:
  void write(const QByteArray& bytes) {
    if (spool_.write(bytes) != bytes.size()) throw fileError(spool_.fileName(), spool_.errorString());
  }

  // Copies the spooled job to a new file in the keep directory; returns its path.
  QString keep() {
    QTemporaryFile kept(QDir(keepDirectory_).filePath(QStringLiteral("trabalho-matricial-XXXXXX.prn")));
    kept.setAutoRemove(false);
    if (!kept.open()) throw fileError(kept.fileTemplate(), kept.errorString());
    spool_.seek(0);
    while (!spool_.atEnd()) {
      const QByteArray chunk = spool_.read(1 << 16);
      if (kept.write(chunk) != chunk.size()) throw fileError(kept.fileName(), kept.errorString());
    }
    return kept.fileName();
  }

  QString queue_;  // empty: the system's default queue
  int copies_;
  QString keepDirectory_;
  EscpEncoder encoder_;
  QTemporaryFile spool_;
};

// Outputs that need the whole job: they keep its pages.
class CollectingOutput : public JobOutput {
 public:
  explicit CollectingOutput(const PageSetup& setup) { job_.setup = setup; }
  void addPage(const Page& page, int, QStringList&) override { job_.pages.push_back(page); }

 protected:
  PrintJob job_;
};

// The PDF is written page by page: a page goes to the file as it arrives and is not
// kept.
class PdfOutput : public JobOutput {
 public:
  PdfOutput(const QString& path, const PageSetup& setup)
      : path_(path), file_(path), picture_(setup), pdf_(file_.device(), picture_.document()) {}

  void addPage(const Page& page, int, QStringList&) override {
    const report::Page picture = picture_.page(page);
    if (!pdf_.add(picture_.document(), picture)) throw failed();
  }

  QString finish(const QStringList&) override {
    if (!pdf_.finish()) throw failed();
    file_.commit();
    return path_;
  }

 private:
  static PrintError failed() { return PrintError(QStringLiteral("Não foi possível gerar o PDF.")); }

  QString path_;
  TargetFile file_;
  JobPicture picture_;
  report::PdfPageStream pdf_;
};

// The preview window, shown modally. Printing from it sends the job to the queue of the
// printer chosen in the print dialog.
class PreviewOutput : public CollectingOutput {
 public:
  PreviewOutput(const PageSetup& setup, ui::Dialogs& dialogs) : CollectingOutput(setup), dialogs_(dialogs) {}

  QString finish(const QStringList& warnings) override {
    report::PreviewWindow window(jobPicture(job_), nullptr, [this](report::PreviewWindow& shown) { print(shown); });
    window.setNotes(warnings);
    dialogs_.showModal(window);
    return {};
  }

 private:
  // Runs inside the window's event handler, so every error ends in a message here.
  void print(report::PreviewWindow& window) {
    ui::PrintDialog dialog;
    dialog.pageRangeEnabled = true;
    if (!dialogs_.executePrintDialog(dialog, &window)) return;
    try {
      deliver(job_, chosenIn(dialog.printer()), dialogs_);
    } catch (const PrintError& error) {
      dialogs_.showMessage({ui::MessageKind::Error, QString(), error.message()});
    }
  }

  ui::Dialogs& dialogs_;
};

}  // namespace

std::unique_ptr<JobOutput> openOutput(const Destination& destination, const PageSetup& setup, ui::Dialogs& dialogs) {
  switch (destination.kind) {
    case Destination::Kind::Queue:
      return std::make_unique<QueueOutput>(destination, setup);
    case Destination::Kind::EscpFile: {
      const EscpEncoder encoder(setup);
      return std::make_unique<ByteFileOutput>(
          destination.target, encoder.jobStart(),
          [encoder](const Page& page, int, QStringList&) { return encoder.page(page); });
    }
    case Destination::Kind::TextFile:
      return std::make_unique<ByteFileOutput>(destination.target, QByteArray(),
                                              [setup](const Page& page, int pageNumber, QStringList& warnings) {
                                                return textGridPage(page, pageNumber, setup, warnings);
                                              });
    case Destination::Kind::ListFile:
      return std::make_unique<ByteFileOutput>(
          destination.target, listingHeader(),
          [setup](const Page& page, int pageNumber, QStringList&) { return listingPage(page, pageNumber, setup); });
    case Destination::Kind::PdfFile:
      return std::make_unique<PdfOutput>(destination.target, setup);
    case Destination::Kind::Preview:
      return std::make_unique<PreviewOutput>(setup, dialogs);
  }
  throw PrintError(QStringLiteral("Destino de impressão desconhecido."));
}

}  // namespace norda::dotmatrix
