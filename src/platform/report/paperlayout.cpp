// Paper and orientation for printers and PDF writers.
#include "platform/report/paperlayout.h"

#include <QPageSize>
#include <algorithm>

namespace norda::report {

QPageLayout paperLayout(const Document& doc) {
  const QSizeF portrait(std::min(doc.pageWidthMm, doc.pageHeightMm), std::max(doc.pageWidthMm, doc.pageHeightMm));
  const auto orientation = doc.pageWidthMm > doc.pageHeightMm ? QPageLayout::Landscape : QPageLayout::Portrait;
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch), orientation,
                     QMarginsF(0, 0, 0, 0));
}

}  // namespace norda::report
