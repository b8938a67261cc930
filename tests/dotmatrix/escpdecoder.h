// Reads ESC/P bytes back the way a printer would: it follows the reset, line spacing,
// form length, positioning, pitch and attribute commands, and collects each page as a
// text grid (one character per cell from the column the position falls on) and as the
// runs of characters printed, with their physical start and width. A byte it does not
// know stops the decoding with an error, so a stray command shows up in the tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace norda::test {

struct PrintedRun {
  int row = 0;             // counted from 1
  int startUnits = 0;      // from the left margin, in 1/120 inch
  int charWidthUnits = 0;  // of each character
  QString text;
  bool bold = false, italic = false, underline = false;
};

struct DecodedPage {
  QStringList lines;  // the grid, one string of `columns` cells per line
  std::vector<PrintedRun> runs;
  int lineFeeds = 0;
};

struct DecodedJob {
  int resets = 0;
  int formLengthCommands = 0;
  int formLengthLines = 0;         // 0: never set
  int linesPerInch = 0;            // 0: never set
  std::vector<DecodedPage> pages;  // one per form feed
  QByteArray trailing;             // bytes after the last form feed
  int attributesLeftOn = 0;        // positionings or form feeds met with an attribute still on
  QString error;                   // empty when every byte was understood
};

// lines, columns and the width of a column (1/120 inch) describe the job's page.
DecodedJob decodeEscp(const QByteArray& bytes, int lines, int columns, int columnWidthUnits);

// The decoded pages in the text grid's format.
QByteArray gridOf(const DecodedJob& job);

}  // namespace norda::test
