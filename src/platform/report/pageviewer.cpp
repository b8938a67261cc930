// The page viewer and the canvas it scrolls.
#include "platform/report/pageviewer.h"

#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <algorithm>

#include "platform/report/pagepainter.h"
#include "platform/report/runreport.h"

namespace norda::report {

// Paints the current page, scaled, with dead space around it.
class PageViewer::Canvas : public QWidget {
 public:
  explicit Canvas(PageViewer& viewer) : viewer_(viewer) { setAutoFillBackground(false); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::gray);
    if (viewer_.currentPage() == 0) return;
    const Document& doc = viewer_.document();
    const double scale = viewer_.pixelsPerMm();
    const QRectF paper(kDeadSpacePx, kDeadSpacePx, doc.pageWidthMm * scale, doc.pageHeightMm * scale);
    painter.fillRect(paper, palette().color(QPalette::Base));
    paintPage(painter, doc, doc.pages[static_cast<size_t>(viewer_.currentPage() - 1)], paper.topLeft(), scale);
  }

 private:
  PageViewer& viewer_;
};

PageViewer::PageViewer(QWidget* parent) : QScrollArea(parent), canvas_(new Canvas(*this)) {
  setWidget(canvas_);
  setAlignment(Qt::AlignHCenter);
  setBackgroundRole(QPalette::Dark);
}

void PageViewer::setDocument(Document doc) {
  doc_ = std::move(doc);
  currentPage_ = 0;
  gotoPage(1);
  relayout();
}

void PageViewer::layOut(Report& report, const std::function<bool()>& keepGoing) {
  struct Stopped {};
  setDocument(Document());
  layingOut_ = true;
  const auto done = qScopeGuard([this] {
    layingOut_ = false;
    emit statusChanged(statusText());
  });
  emit statusChanged(statusText());
  try {
    layOutReport(report, doc_, [&] {
      if (currentPage_ == 0) {
        gotoPage(1);
        relayout();  // the paper size is the report's
      } else {
        emit statusChanged(statusText());
      }
      if (!keepGoing()) throw Stopped();
    });
  } catch (const Stopped&) {
    // the pages done stay
  }
}

void PageViewer::gotoPage(int number) {
  const int page = std::clamp(number, std::min(1, pageCount()), pageCount());
  if (page == currentPage_) return;
  currentPage_ = page;
  canvas_->update();
  emit pageChanged(currentPage_);
  emit statusChanged(statusText());
}

void PageViewer::setZoomMode(ZoomMode mode) {
  zoomMode_ = mode;
  relayout();
}

void PageViewer::setZoomPercent(int percent) {
  zoomPercent_ = std::max(1, percent);
  setZoomMode(ZoomMode::Percent);
}

double PageViewer::pixelsPerMm() const {
  const double widthFit = (viewport()->width() - 2.0 * kDeadSpacePx) / doc_.pageWidthMm;
  const double heightFit = (viewport()->height() - 2.0 * kDeadSpacePx) / doc_.pageHeightMm;
  switch (zoomMode_) {
    case ZoomMode::PageWidth:
      return std::max(0.1, widthFit);
    case ZoomMode::WholePage:
      return std::max(0.1, std::min(widthFit, heightFit));
    case ZoomMode::Percent:
      break;
  }
  return logicalDpiX() / kMmPerInch * zoomPercent_ / 100.0;
}

double PageViewer::zoomPercent() const { return pixelsPerMm() / (logicalDpiX() / kMmPerInch) * 100.0; }

QString PageViewer::statusText() const {
  if (pageCount() == 0) return layingOut_ ? tr("Gerando as páginas do relatório...") : tr("Nenhuma página");
  const QString text = tr("Página %1 de %2").arg(currentPage_).arg(pageCount());
  return layingOut_ ? text + QStringLiteral("...") : text;
}

void PageViewer::relayout() {
  const double scale = pixelsPerMm();
  canvas_->resize(qCeil(doc_.pageWidthMm * scale) + 2 * kDeadSpacePx,
                  qCeil(doc_.pageHeightMm * scale) + 2 * kDeadSpacePx);
  canvas_->update();
}

void PageViewer::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (zoomMode_ != ZoomMode::Percent) relayout();
}

}  // namespace norda::report
