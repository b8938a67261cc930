// The engine's standard preview window: a maximised window around a page viewer
// zoomed to show whole pages, with paging, zoom, printing through the platform's
// print dialog, and saving (as PDF by default). Callers find leftover ones by their
// class; closeAll() closes and deletes them. A caller whose pages print another way
// (a dot-matrix job goes to its printer as text) gives its own print action.
#pragma once

#include <QDialog>
#include <functional>

#include "platform/report/displaylist.h"

class QLabel;

namespace norda::report {

class PageViewer;

class PreviewWindow : public QDialog {
  Q_OBJECT
 public:
  using PrintAction = std::function<void(PreviewWindow& window)>;

  // Without a print action the pages are printed as drawn, through Qt's print dialog.
  explicit PreviewWindow(Document doc, QWidget* parent = nullptr, PrintAction printAction = {});

  PageViewer& viewer() { return *viewer_; }
  // Notes about the pages (what did not print as laid out), shown under them; none
  // hides the list.
  void setNotes(const QStringList& notes);
  QString notesText() const;
  bool saveAsPdf(const QString& path) const;

  // Closes every preview window there is and deletes it; returns how many.
  static int closeAll();

 private:
  void buildToolBar();
  void print();
  void save();

  PrintAction printAction_;
  PageViewer* viewer_;  // owned by the window
  QLabel* status_;      // owned by the window
  QLabel* notes_;       // owned by the window
};

}  // namespace norda::report
