// A dot-matrix print job as pages of placed texts. A page holds only what was placed,
// in the order placed: each text with its first cell (row and column counted from 1,
// columns in the job's default pitch), its attributes and colour, already cut to the
// page's physical width. Outputs turn the same pages into printer bytes, a text grid or a picture.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/dotmatrix/fonte.h"

namespace norda::dotmatrix {

struct PageSetup {
  int lines = 66;    // lines per page: the form's length
  int columns = 80;  // columns per line, in the default pitch
  TTamanhoLPP linesPerInch = Seis;
  TFonteTamanho pitch = S10cpp;  // the default pitch
};

struct PlacedText {
  int row = 1;
  int column = 1;
  QString text;
  TFonte fonte;
  TColor color = clNone;
};

struct Page {
  std::vector<PlacedText> texts;  // in the order placed
};

// How a warning about a text begins: "Página 1, linha 2, coluna 3: ".
inline QString warningPlace(int pageNumber, const PlacedText& text) {
  return QStringLiteral("Página %1, linha %2, coluna %3: ").arg(pageNumber).arg(text.row).arg(text.column);
}

// A whole job held in memory, as the preview keeps it and batch runs replay it.
struct PrintJob {
  PageSetup setup;
  std::vector<Page> pages;
  QStringList warnings;  // texts cut at the page's edge, characters the printer lacks
};

}  // namespace norda::dotmatrix
