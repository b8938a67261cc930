// Text elements: their texts and their layout as one clipped line or as memo lines.
#include "platform/report/textelements.h"

#include <algorithm>

#include "platform/db/formatsettings.h"
#include "platform/report/displayformat.h"
#include "platform/report/pipeline.h"

namespace norda::report {

TextElement& TextElement::setFont(const FontSpec& font) {
  font_ = font;
  return *this;
}
TextElement& TextElement::setAlign(Align align) {
  align_ = align;
  return *this;
}
TextElement& TextElement::setColor(const QColor& color) {
  color_ = color;
  return *this;
}
TextElement& TextElement::setWrap(Wrap wrap) {
  wrap_ = wrap;
  return *this;
}
TextElement& TextElement::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  return *this;
}
TextElement& TextElement::setClip(bool clip) {
  clip_ = clip;
  return *this;
}
TextElement& TextElement::setDisplayFormat(const QString& format) {
  displayFormat_ = format;
  return *this;
}

double TextElement::layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) {
  const QString value = text(ctx);
  const int font = ctx.fontIndex(font_);
  const TextMeasure& measure = ctx.measure(font);
  const RectMm& r = rect();
  if (wrap_ == Wrap::None) {
    const double widthMm = autoSize_ ? measure.widthMm(value) : r.widthMm;
    if (!value.isEmpty())
      out.push_back(TextItem{{r.leftMm, topMm, widthMm, r.heightMm}, value, font, align_, color_, clip_});
    return r.heightMm;
  }
  const QStringList lines = wrapText(value, r.widthMm, wrap_, measure);
  const double lineMm = measure.lineHeightMm();
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (!lines[i].isEmpty())
      out.push_back(TextItem{{r.leftMm, topMm + lineMm * i, r.widthMm, lineMm}, lines[i], font, align_, color_});
  return std::max(r.heightMm, lineMm * lines.size());
}

QString DataField::text(const LayoutContext&) { return formatValue(pipeline_.value(fieldName_), displayFormat()); }

QString SystemData::text(const LayoutContext& ctx) {
  const db::FormatSettings& fs = db::formatSettings();
  switch (kind_) {
    case Kind::Date:
      return db::formatDateTime(displayFormat().isEmpty() ? fs.shortDateFormat : displayFormat(), ctx.printedAt());
    case Kind::Time:
      return db::formatDateTime(displayFormat().isEmpty() ? fs.longTimeFormat : displayFormat(), ctx.printedAt());
    case Kind::DateTime: {
      const QString format = fs.shortDateFormat + u' ' + fs.longTimeFormat;
      return db::formatDateTime(displayFormat().isEmpty() ? format : displayFormat(), ctx.printedAt());
    }
    case Kind::PageNumber:
      return QString::number(ctx.pageNumber());
  }
  return QString();
}

double SumField::currentRowValue() const {
  const db::Variant v = pipeline_.value(fieldName_);
  return v.isEmptyOrNull() ? 0 : v.toDouble();
}

QString SumField::text(const LayoutContext&) { return formatValue(db::Variant::fromDouble(value_), displayFormat()); }

}  // namespace norda::report
