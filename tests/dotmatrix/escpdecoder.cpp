#include "dotmatrix/escpdecoder.h"

#include <cmath>

namespace norda::test {

namespace {

class Decoder {
 public:
  Decoder(int lines, int columns, int columnWidthUnits)
      : lines_(lines), columns_(columns), columnWidth_(columnWidthUnits) {
    newPage();
  }

  DecodedJob run(const QByteArray& bytes) {
    bytes_ = bytes;
    while (at_ < bytes_.size() && job_.error.isEmpty()) step();
    job_.trailing = bytes_.mid(pageStart_);
    return job_;
  }

 private:
  unsigned char next() {
    if (at_ >= bytes_.size()) {
      job_.error = QStringLiteral("command cut short at the end");
      return 0;
    }
    return static_cast<unsigned char>(bytes_[at_++]);
  }

  void step() {
    const unsigned char c = next();
    if (c >= 32 && c <= 126) return print(QChar(c));
    inRun_ = false;
    switch (c) {
      case 0x1B:
        return escape();
      case '\r':
        positionUnits_ = 0;
        cell_ = 0;
        return;
      case '\n':
        ++row_;
        ++page_.lineFeeds;
        return;
      case '\f':
        checkAttributesOff();
        job_.pages.push_back(page_);
        newPage();
        pageStart_ = at_;
        return;
      case 0x0F:
        condensed_ = true;
        return;
      case 0x12:
        condensed_ = false;
        return;
      default:
        job_.error = QStringLiteral("unexpected byte %1 at %2").arg(c).arg(at_ - 1);
    }
  }

  void escape() {
    const unsigned char c = next();
    switch (c) {
      case '@':
        ++job_.resets;
        condensed_ = expanded_ = bold_ = italic_ = underline_ = false;
        base_ = 12;
        return;
      case '2':
        job_.linesPerInch = 6;
        return;
      case '0':
        job_.linesPerInch = 8;
        return;
      case 'C':
        job_.formLengthLines = next();
        ++job_.formLengthCommands;
        return;
      case '$': {
        checkAttributesOff();
        const int low = next();
        const int high = next();
        positionUnits_ = 2 * (low + 256 * high);
        cell_ = static_cast<int>(std::lround(static_cast<double>(positionUnits_) / columnWidth_));
        return;
      }
      case 'P':
        base_ = 12;
        return;
      case 'M':
        base_ = 10;
        return;
      case 'g':
        base_ = 8;
        return;
      case 'W':
        expanded_ = next() != 0;
        return;
      case 'E':
      case 'F':
        bold_ = c == 'E';
        return;
      case '4':
      case '5':
        italic_ = c == '4';
        return;
      case '-':
        underline_ = next() != 0;
        return;
      default:
        job_.error = QStringLiteral("unknown command ESC %1 at %2").arg(c).arg(at_ - 2);
    }
  }

  void checkAttributesOff() {
    if (bold_ || italic_ || underline_) ++job_.attributesLeftOn;
  }

  int charWidth() const {
    int width = base_;
    if (condensed_) width = base_ == 12 ? 7 : 6;
    return expanded_ ? 2 * width : width;
  }

  void print(QChar c) {
    if (!inRun_) {
      page_.runs.push_back({row_, positionUnits_, charWidth(), {}, bold_, italic_, underline_});
      inRun_ = true;
    }
    page_.runs.back().text += c;
    // A blank puts no ink on the paper: what an earlier run printed there stays.
    if (c != QLatin1Char(' ') && row_ >= 1 && row_ <= lines_ && cell_ >= 0 && cell_ < columns_)
      page_.lines[row_ - 1][cell_] = c;
    ++cell_;
    positionUnits_ += charWidth();
  }

  void newPage() {
    page_ = DecodedPage();
    for (int i = 0; i < lines_; ++i) page_.lines << QString(columns_, QLatin1Char(' '));
    row_ = 1;
    positionUnits_ = 0;
    cell_ = 0;
  }

  int lines_, columns_, columnWidth_;
  QByteArray bytes_;
  qsizetype at_ = 0;
  qsizetype pageStart_ = 0;
  DecodedJob job_;
  DecodedPage page_;
  int row_ = 1, positionUnits_ = 0, cell_ = 0, base_ = 12;
  bool condensed_ = false, expanded_ = false, bold_ = false, italic_ = false, underline_ = false;
  bool inRun_ = false;
};

}  // namespace

DecodedJob decodeEscp(const QByteArray& bytes, int lines, int columns, int columnWidthUnits) {
  return Decoder(lines, columns, columnWidthUnits).run(bytes);
}

QByteArray gridOf(const DecodedJob& job) {
  QByteArray out;
  for (const DecodedPage& page : job.pages) {
    for (QString line : page.lines) {
      while (line.endsWith(QLatin1Char(' '))) line.chop(1);
      out += line.toUtf8() + '\n';
    }
    out += "\f\n";
  }
  return out;
}

}  // namespace norda::test
