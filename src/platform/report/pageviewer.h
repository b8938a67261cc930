// The page viewer: shows one page of a generated report at a time in a scroll area,
// on a grey background with dead space around the paper, at a zoom that is a
// percentage or follows the window (page width, whole page). Pages are numbered from
// 1; the scroll bars of the area are the viewer's scroll positions.
#pragma once

#include <QScrollArea>

#include "platform/report/displaylist.h"

namespace norda::report {

class PageViewer : public QScrollArea {
  Q_OBJECT
 public:
  enum class ZoomMode { PageWidth, WholePage, Percent };

  explicit PageViewer(QWidget* parent = nullptr);

  void setDocument(Document doc);  // shows its first page
  const Document& document() const { return doc_; }

  int pageCount() const { return static_cast<int>(doc_.pages.size()); }
  int currentPage() const { return currentPage_; }  // 0 when there are no pages
  void firstPage() { gotoPage(1); }
  void priorPage() { gotoPage(currentPage_ - 1); }
  void nextPage() { gotoPage(currentPage_ + 1); }
  void lastPage() { gotoPage(pageCount()); }
  void gotoPage(int number);  // clamped to the pages there are

  void setZoomMode(ZoomMode mode);
  void setZoomPercent(int percent);  // also sets the mode to Percent
  ZoomMode zoomMode() const { return zoomMode_; }
  double zoomPercent() const;  // the zoom in effect, also in the fitting modes
  QString statusText() const;

  static constexpr int kDeadSpacePx = 30;

 signals:
  void pageChanged(int number);
  void statusChanged(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Canvas;
  double pixelsPerMm() const;
  void relayout();

  Document doc_;
  int currentPage_ = 0;
  ZoomMode zoomMode_ = ZoomMode::PageWidth;
  int zoomPercent_ = 100;
  Canvas* canvas_;  // owned by the scroll area
};

}  // namespace norda::report
