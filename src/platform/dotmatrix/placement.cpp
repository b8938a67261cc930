// Placing texts on a page.
#include "platform/dotmatrix/placement.h"

#include <algorithm>

#include "platform/dotmatrix/accents.h"
#include "platform/dotmatrix/pitch.h"

namespace norda::dotmatrix {

namespace {

QList<char32_t> cellCharacters(const QString& text) {
  QList<char32_t> cells;
  for (char32_t c : text.toUcs4()) {
    if (c == '\r' || c == '\n' || c == '\t')
      c = ' ';
    else if (c < 32 || (c >= 127 && c < 160))
      c = 0xFFFD;
    cells.append(c);
  }
  return cells;
}

// How many characters of a text at this column fit physically on the line: a narrow
// pitch takes more characters than the cells left, a wide one fewer.
qsizetype fittingCharacters(const PageSetup& setup, int column, const TextPitch& pitch) {
  const int room = (setup.columns - column + 1) * defaultPitch(setup.pitch).widthUnits();
  return std::max(0, room / pitch.widthUnits());
}

// The characters the printer lacks, in the order they come; empty when it has them all.
QList<char32_t> missingCharacters(const QList<char32_t>& cells) {
  QList<char32_t> missing;
  for (char32_t c : cells)
    if (!printerCharacter(c)) missing.append(c);
  return missing;
}

}  // namespace

void placeText(Page& page, int pageNumber, const PageSetup& setup, PlacedText text, QStringList& warnings) {
  if (text.text.isEmpty()) return;
  if (text.row < 1 || text.row > setup.lines) {
    warnings << warningPlace(pageNumber, text) +
                    QStringLiteral("texto fora da página de %1 linhas, não impresso: \"%2\"")
                        .arg(setup.lines)
                        .arg(text.text);
    return;
  }
  QList<char32_t> cells = cellCharacters(text.text);
  const qsizetype cutLeft = std::min<qsizetype>(cells.size(), std::max(0, 1 - text.column));
  cells.remove(0, cutLeft);
  const int column = std::max(1, text.column);
  const qsizetype fitting = fittingCharacters(setup, column, textPitch(text.fonte, setup.pitch));
  const bool cutRight = cells.size() > fitting;
  if (cutRight) cells.resize(fitting);
  if (cutLeft > 0 || cutRight)
    warnings << warningPlace(pageNumber, text) +
                    QStringLiteral("texto cortado na borda da página: \"%1\"").arg(text.text);
  if (cells.isEmpty()) return;

  const QList<char32_t> missing = missingCharacters(cells);
  if (!missing.isEmpty())
    warnings << warningPlace(pageNumber, text) +
                    QStringLiteral("%1 caractere(s) sem correspondência na impressora, impresso(s) como \"?\": %2")
                        .arg(missing.size())
                        .arg(QString::fromUcs4(missing.constData(), missing.size()));
  text.column = column;
  text.text = QString::fromUcs4(cells.constData(), cells.size());
  page.texts.push_back(std::move(text));
}

}  // namespace norda::dotmatrix
