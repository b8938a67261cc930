// Font resolution and measurement for the report engine.
#include "platform/report/fontspec.h"

#include <QImage>

#include "platform/report/geometry.h"

namespace norda::report {

namespace {

// Layout measures on an image of this resolution instead of the screen.
constexpr int kMeasureDpi = 600;
constexpr double kMmPerMeasurePixel = kMmPerInch / kMeasureDpi;

const QImage& measureDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(kMeasureDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
  }();
  return device;
}

}  // namespace

QString installedFamily(const QString& family) {
  if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
      family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  return family;
}

QFont toQFont(const FontSpec& spec, double scale) {
  QFont font(installedFamily(spec.family));
  font.setPointSizeF(spec.sizePt * scale);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  if (spec.stretchPercent != 100) font.setStretch(spec.stretchPercent);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);  // widths add up, so wrapping measures words one by one
  return font;
}

TextMeasure::TextMeasure(const FontSpec& spec) : metrics_(toQFont(spec), &measureDevice()) {}

double TextMeasure::widthMm(const QString& text) const { return metrics_.horizontalAdvance(text) * kMmPerMeasurePixel; }

double TextMeasure::lineHeightMm() const { return metrics_.lineSpacing() * kMmPerMeasurePixel; }

}  // namespace norda::report
