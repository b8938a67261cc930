// Painting display-list items.
#include "platform/report/pagepainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace norda::report {

namespace {

class ItemPainter {
 public:
  ItemPainter(QPainter& painter, const Document& doc, QPointF originPx, double pixelsPerMm)
      : painter_(painter), originPx_(originPx), pixelsPerMm_(pixelsPerMm) {
    // A font of n points is n/72 inch on the device; at this scale it must be n/72
    // inch of paper.
    const double devicePixelsPerMm = painter.device()->logicalDpiY() / kMmPerInch;
    for (const FontSpec& spec : doc.fonts) fonts_.push_back(toQFont(spec, pixelsPerMm / devicePixelsPerMm));
  }

  void operator()(const TextItem& item) {
    painter_.setFont(fonts_[static_cast<size_t>(item.font)]);
    painter_.setPen(item.color);
    int flags = Qt::AlignTop | Qt::TextSingleLine | alignFlag(item.align);
    if (!item.clip) flags |= Qt::TextDontClip;
    painter_.drawText(rect(item.box), flags, item.text);
  }

  void operator()(const LineItem& item) {
    painter_.setPen(pen(item.color, item.weightPt));
    painter_.drawLine(point(item.x1Mm, item.y1Mm), point(item.x2Mm, item.y2Mm));
  }

  void operator()(const BoxItem& item) {
    painter_.setPen(item.borderPt > 0 ? pen(item.borderColor, item.borderPt) : QPen(Qt::NoPen));
    painter_.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
    painter_.drawRect(rect(item.box));
    painter_.setBrush(Qt::NoBrush);
  }

  void operator()(const ImageItem& item) { painter_.drawImage(rect(item.box), item.image); }

  // A framed square, with a tick when checked.
  void operator()(const CheckItem& item) {
    const QRectF r = rect(item.box);
    const double side = std::min(r.width(), r.height());
    const QRectF square(r.left(), r.top(), side, side);
    painter_.setPen(pen(Qt::black, 0.75));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(square);
    if (!item.checked) return;
    QPainterPath tick;
    tick.moveTo(square.left() + side * 0.2, square.top() + side * 0.5);
    tick.lineTo(square.left() + side * 0.42, square.top() + side * 0.75);
    tick.lineTo(square.left() + side * 0.82, square.top() + side * 0.22);
    painter_.setPen(pen(Qt::black, 1.5));
    painter_.drawPath(tick);
  }

 private:
  static int alignFlag(Align align) {
    switch (align) {
      case Align::Left:
        return Qt::AlignLeft;
      case Align::Center:
        return Qt::AlignHCenter;
      case Align::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
  }
  QPointF point(double xMm, double yMm) const { return originPx_ + QPointF(xMm, yMm) * pixelsPerMm_; }
  QRectF rect(const RectMm& r) const {
    return {point(r.leftMm, r.topMm), QSizeF(r.widthMm * pixelsPerMm_, r.heightMm * pixelsPerMm_)};
  }
  QPen pen(const QColor& color, double weightPt) const {
    QPen p(color, pointsToMm(weightPt) * pixelsPerMm_);
    p.setCapStyle(Qt::FlatCap);
    return p;
  }

  QPainter& painter_;
  QPointF originPx_;
  double pixelsPerMm_;
  std::vector<QFont> fonts_;  // by font index
};

}  // namespace

void paintPage(QPainter& painter, const Document& doc, const Page& page, QPointF originPx, double pixelsPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  ItemPainter paint(painter, doc, originPx, pixelsPerMm);
  for (const Item& item : page.items) std::visit(paint, item);
  painter.restore();
}

}  // namespace norda::report
