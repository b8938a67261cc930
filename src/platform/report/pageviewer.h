// The page viewer: shows one page of a generated report at a time in a scroll area,
// on a grey background with dead space around the paper, at a zoom that is a
// percentage or follows the window (page width, whole page). Pages are numbered from
// 1; the scroll bars of the area are the viewer's scroll positions. A report can lay
// its pages out into the viewer, which shows them as they come.
#pragma once

#include <QScrollArea>
#include <functional>

#include "platform/report/displaylist.h"

namespace norda::report {

class Report;

class PageViewer : public QScrollArea {
  Q_OBJECT
 public:
  enum class ZoomMode { PageWidth, WholePage, Percent };

  explicit PageViewer(QWidget* parent = nullptr);

  void setDocument(Document doc);  // shows its first page
  const Document& document() const { return doc_; }

  // Lays out the pages of `report` into the viewer, on the calling (window's) thread:
  // the first page shows as soon as it is done, and the status text counts the pages
  // while more come ("Página 1 de 37..."). After each page `keepGoing` runs, where a
  // window lets its pending events be processed so that the pages shown can be looked
  // at meanwhile; when it returns false the layout stops and the pages done stay.
  // The report's errors pass through.
  void layOut(Report& report, const std::function<bool()>& keepGoing);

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
  bool layingOut_ = false;
  int currentPage_ = 0;
  ZoomMode zoomMode_ = ZoomMode::PageWidth;
  int zoomPercent_ = 100;
  Canvas* canvas_;  // owned by the scroll area
};

}  // namespace norda::report
