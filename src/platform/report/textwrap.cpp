// Greedy line breaking: each line takes as much as fits.
#include "platform/report/textwrap.h"

namespace norda::report {

namespace {

// Appends the characters of `text` to `lines`, starting a new line when the next one
// would not fit; the last, unfinished line is returned instead of appended.
QString breakAtCharacters(const QString& text, double widthMm, const TextMeasure& measure, QStringList& lines) {
  QString line;
  double lineMm = 0;
  for (QChar c : text) {
    const double charMm = measure.widthMm(QString(c));
    if (!line.isEmpty() && lineMm + charMm > widthMm) {
      lines << line;
      line.clear();
      lineMm = 0;
    }
    line += c;
    lineMm += charMm;
  }
  return line;
}

void breakAtWords(const QString& paragraph, double widthMm, const TextMeasure& measure, QStringList& lines) {
  QString line;
  for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
    const QString candidate = line.isEmpty() ? word : line + u' ' + word;
    if (measure.widthMm(candidate) <= widthMm) {
      line = candidate;
      continue;
    }
    if (!line.isEmpty()) lines << line;
    line = measure.widthMm(word) <= widthMm ? word : breakAtCharacters(word, widthMm, measure, lines);
  }
  lines << line;
}

}  // namespace

QStringList wrapText(const QString& text, double widthMm, Wrap wrap, const TextMeasure& measure) {
  QString normalized = text;
  normalized.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  QStringList lines;
  for (const QString& paragraph : normalized.split(u'\n')) {
    if (wrap == Wrap::Words) {
      breakAtWords(paragraph, widthMm, measure, lines);
    } else if (wrap == Wrap::Characters) {
      const QString lastLine = breakAtCharacters(paragraph, widthMm, measure, lines);
      lines << lastLine;
    } else {
      lines << paragraph;
    }
  }
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace norda::report
