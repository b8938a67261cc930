// The base of every printable element of a band and the container that owns them.
// An element has a box in band coordinates (millimetres from the band's top left),
// a visibility and before/after-print events that may move, resize or hide it. Laid
// out, it emits display-list items and returns the height it used; an element that
// used more than its box's height has grown and pushes down what lies below it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/report/displaylist.h"
#include "platform/report/layoutcontext.h"

namespace norda::report {

class Element {
 public:
  explicit Element(RectMm rect) : rect_(rect) {}
  virtual ~Element() = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const RectMm& rect() const { return rect_; }
  void setLeftMm(double mm) { rect_.leftMm = mm; }
  void setTopMm(double mm) { rect_.topMm = mm; }
  void setWidthMm(double mm) { rect_.widthMm = mm; }
  void setHeightMm(double mm) { rect_.heightMm = mm; }

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // Keeps this element below `above` (of the same band or region) at the distance
  // they have now, wherever `above` moves or however it grows.
  void placeBelow(const Element& above);
  const Element* anchor() const { return anchor_; }
  double anchorGapMm() const { return anchorGapMm_; }

  // Emits the element's items with its top at topMm (band coordinates) and returns
  // the height it used.
  virtual double layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) = 0;

  std::function<void()> beforePrint;  // may change anything of the element
  std::function<void()> afterPrint;

 private:
  RectMm rect_;
  bool visible_ = true;
  const Element* anchor_ = nullptr;
  double anchorGapMm_ = 0;
};

// Owns elements; bands and regions hold their contents in one.
class ElementContainer {
 public:
  // Creates an element owned by the container; the reference stays valid as long as
  // the container lives.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto element = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *element;
    elements_.push_back(std::move(element));
    return ref;
  }
  const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

 private:
  std::vector<std::unique_ptr<Element>> elements_;
};

// The elements of a container whose design tops lie in [fromMm, toMm).
struct TopRange {
  double fromMm = -1e9;
  double toMm = 1e9;
};

// Runs the before-print events of the container's elements in `range`, then lays out
// the visible ones in order of their tops, each moved by shiftMm and pushed down by
// the growth of the elements that end above it. Returns the lowest bottom reached
// (in the shifted coordinates), or 0 for none.
double layoutElements(const ElementContainer& container, LayoutContext& ctx, double shiftMm, std::vector<Item>& out,
                      TopRange range = {});

}  // namespace norda::report
