// Text elements: their texts and their layout as one line fitted to its box or as memo lines.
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

namespace {

// The font of a one-line text that is wider than its box: the design's size made smaller
// in quarter points until the text fits, down to three quarters of it (below that the
// text would no longer read as the design's; what is still too wide stays cut).
int fittingFont(LayoutContext& ctx, const FontSpec& design, int designIndex, const QString& text, double boxMm) {
  if (ctx.measure(designIndex).widthMm(text) <= boxMm) return designIndex;
  FontSpec smaller = design;
  int index = designIndex;
  while (smaller.sizePt - 0.25 >= design.sizePt * 0.75) {
    smaller.sizePt -= 0.25;
    index = ctx.fontIndex(smaller);
    if (ctx.measure(index).widthMm(text) <= boxMm) break;
  }
  return index;
}

}  // namespace

double TextElement::layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) {
  const QString value = text(ctx);
  int font = ctx.fontIndex(font_);
  const TextMeasure& measure = ctx.measure(font);
  const RectMm& r = rect();
  if (wrap_ == Wrap::None) {
    if (clip_ && !autoSize_ && !value.isEmpty()) font = fittingFont(ctx, font_, font, value, r.widthMm);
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
