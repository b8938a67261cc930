// The standard preview window.
#include "platform/report/previewwindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/files/outputfile.h"
#include "platform/report/pageviewer.h"
#include "platform/report/pdfexport.h"
#include "platform/report/printerexport.h"
#include "platform/ui/maximizedwindow.h"

namespace norda::report {

PreviewWindow::PreviewWindow(Document doc, QWidget* parent, PrintAction printAction)
    : QDialog(parent),
      printAction_(std::move(printAction)),
      viewer_(new PageViewer(this)),
      status_(new QLabel(this)),
      notes_(new QLabel(this)) {
  setWindowTitle(tr("Visualização"));
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  ui::openMaximized(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  buildToolBar();
  layout->addWidget(viewer_, 1);
  notes_->setWordWrap(true);
  notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  notes_->setStyleSheet(QStringLiteral("color: #a00000"));
  notes_->hide();
  layout->addWidget(notes_);
  layout->addWidget(status_);
  connect(viewer_, &PageViewer::statusChanged, status_, &QLabel::setText);
  viewer_->setZoomMode(PageViewer::ZoomMode::WholePage);
  viewer_->setDocument(std::move(doc));
  status_->setText(viewer_->statusText());
}

void PreviewWindow::buildToolBar() {
  auto* bar = new QToolBar(this);
  layout()->addWidget(bar);
  bar->addAction(tr("Imprimir"), this, &PreviewWindow::print);
  bar->addAction(tr("Salvar"), this, &PreviewWindow::save);
  bar->addSeparator();
  bar->addAction(tr("Primeira"), viewer_, &PageViewer::firstPage);
  bar->addAction(tr("Anterior"), viewer_, &PageViewer::priorPage);
  bar->addAction(tr("Próxima"), viewer_, &PageViewer::nextPage);
  bar->addAction(tr("Última"), viewer_, &PageViewer::lastPage);
  bar->addSeparator();
  bar->addAction(tr("Página inteira"), this, [this] { viewer_->setZoomMode(PageViewer::ZoomMode::WholePage); });
  bar->addAction(tr("Largura da página"), this, [this] { viewer_->setZoomMode(PageViewer::ZoomMode::PageWidth); });
  bar->addAction(tr("100%"), this, [this] { viewer_->setZoomPercent(100); });
  bar->addSeparator();
  bar->addAction(tr("Fechar"), this, &QDialog::close);
}

void PreviewWindow::setNotes(const QStringList& notes) {
  notes_->setText(notes.join(QLatin1Char('\n')));
  notes_->setVisible(!notes.isEmpty());
}

QString PreviewWindow::notesText() const { return notes_->text(); }

bool PreviewWindow::saveAsPdf(const QString& path) const {
  try {
    writePdf(viewer_->document(), path);
    return true;
  } catch (const files::FileError&) {
    return false;
  }
}

void PreviewWindow::print() {
  if (printAction_) {
    printAction_(*this);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setFromTo(1, viewer_->pageCount());
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) printDocument(viewer_->document(), printer);
}

void PreviewWindow::save() {
  QString filter = tr("Documento PDF (*.pdf)");
  const QString path = QFileDialog::getSaveFileName(this, tr("Salvar"), QString(), filter, &filter);
  if (!path.isEmpty()) saveAsPdf(path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? path : path + ".pdf");
}

int PreviewWindow::closeAll() {
  // Collected first: deleting a window also deletes the top-level widgets it owns.
  std::vector<QPointer<PreviewWindow>> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<PreviewWindow*>(widget)) windows.emplace_back(window);
  for (const QPointer<PreviewWindow>& window : windows) {
    if (!window) continue;  // owned by a window deleted before it
    window->close();
    delete window.data();
  }
  return static_cast<int>(windows.size());
}

}  // namespace norda::report
