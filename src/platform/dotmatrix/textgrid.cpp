// Text grid of a page.
#include "platform/dotmatrix/textgrid.h"

#include <QString>

namespace norda::dotmatrix {

QByteArray textGridPage(const Page& page, const PageSetup& setup) {
  const auto columns = static_cast<qsizetype>(setup.columns);
  QList<char32_t> cells(static_cast<qsizetype>(setup.lines) * columns, U' ');
  for (const PlacedText& text : page.texts) {
    // Placement keeps texts on the page's cells.
    qsizetype cell = (text.row - 1) * columns + (text.column - 1);
    for (char32_t c : text.text.toUcs4()) cells[cell++] = c;
  }
  QByteArray out;
  for (qsizetype row = 0; row < setup.lines; ++row) {
    const char32_t* line = cells.constData() + row * columns;
    qsizetype length = columns;
    while (length > 0 && line[length - 1] == U' ') --length;
    out += QString::fromUcs4(line, length).toUtf8();
    out += '\n';
  }
  out += "\f\n";
  return out;
}

}  // namespace norda::dotmatrix
