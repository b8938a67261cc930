// Fonts as report definitions name them (family, size in points, style), the family
// that serves each name on this system (Arial and Tahoma are served by the
// metric-compatible Liberation Sans), and text measurement in millimetres on a fixed
// resolution, so that layout gives the same result whatever screen is attached.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace norda::report {

struct FontSpec {
  QString family = QStringLiteral("Arial");
  double sizePt = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int stretchPercent = 100;  // width of the characters: 200 draws them twice as wide

  bool operator==(const FontSpec&) const = default;
};

// The installed family that serves a family name of a report definition.
QString installedFamily(const QString& family);

// The font to draw with, its point size multiplied by scale (a zoom factor).
QFont toQFont(const FontSpec& spec, double scale = 1.0);

// Widths and line heights of one font, measured at a fixed resolution.
class TextMeasure {
 public:
  explicit TextMeasure(const FontSpec& spec);
  double widthMm(const QString& text) const;
  double lineHeightMm() const;

 private:
  QFontMetricsF metrics_;
};

}  // namespace norda::report
