// Text grid of a page.
#include "platform/dotmatrix/textgrid.h"

#include <QString>
#include <algorithm>

namespace norda::dotmatrix {

QByteArray textGridPage(const Page& page, int pageNumber, const PageSetup& setup, QStringList& warnings) {
  const auto columns = static_cast<qsizetype>(setup.columns);
  QList<char32_t> cells(static_cast<qsizetype>(setup.lines) * columns, U' ');
  for (const PlacedText& text : page.texts) {
    // Placement keeps texts on the page's rows and from its first column on.
    const auto characters = text.text.toUcs4();
    const qsizetype shown = std::min(characters.size(), columns - text.column + 1);
    if (shown < characters.size())
      warnings << warningPlace(pageNumber, text) +
                      QStringLiteral("texto cortado na última coluna da grade de texto: \"%1\"").arg(text.text);
    // An impact printer only adds ink: a blank leaves what an earlier text printed.
    char32_t* cell = cells.data() + (text.row - 1) * columns + (text.column - 1);
    for (qsizetype i = 0; i < shown; ++i)
      if (characters[i] != U' ') cell[i] = characters[i];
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
