// Elements that print a text: labels, data fields, system data and sums. All share
// font, alignment, colour and sizing; a text element with a wrap mode is a memo: it
// breaks its text into lines within its width and grows downwards to hold them,
// stretching its band. Without a wrap mode the text is one line in its box: a text
// wider than the box is drawn smaller, down to three quarters of its size, and cut at
// the box's edge only beyond that.
#pragma once

#include <QString>

#include "platform/report/element.h"
#include "platform/report/textwrap.h"

namespace norda::report {

class DataPipeline;
class Group;

class TextElement : public Element {
 public:
  using Element::Element;

  TextElement& setFont(const FontSpec& font);
  TextElement& setAlign(Align align);
  TextElement& setColor(const QColor& color);
  TextElement& setWrap(Wrap wrap);                       // a memo: grows with its lines
  TextElement& setAutoSize(bool autoSize);               // the width follows the text
  TextElement& setDisplayFormat(const QString& format);  // see displayformat.h
  TextElement& setClip(bool clip);                       // false: a line may run past its box
  const FontSpec& font() const { return font_; }
  const QString& displayFormat() const { return displayFormat_; }

  double layout(LayoutContext& ctx, double topMm, std::vector<Item>& out) override;

  // The text as it prints now.
  virtual QString text(const LayoutContext& ctx) = 0;

 private:
  FontSpec font_;
  Align align_ = Align::Left;
  QColor color_ = Qt::black;
  Wrap wrap_ = Wrap::None;
  bool autoSize_ = false;
  bool clip_ = true;
  QString displayFormat_;
};

class Label : public TextElement {
 public:
  Label(RectMm rect, QString text) : TextElement(rect), text_(std::move(text)) {}
  void setText(const QString& text) { text_ = text; }
  const QString& text() const { return text_; }
  QString text(const LayoutContext&) override { return text_; }

 private:
  QString text_;
};

// A field of the current row of a pipeline (not owned), printed with the display format.
class DataField : public TextElement {
 public:
  DataField(RectMm rect, DataPipeline& pipeline, QString fieldName)
      : TextElement(rect), pipeline_(pipeline), fieldName_(std::move(fieldName)) {}
  QString text(const LayoutContext& ctx) override;

 private:
  DataPipeline& pipeline_;
  QString fieldName_;
};

// The moment of printing (the same on every page) or the page number. Without a
// display format dates print in the module's short date format and times in its
// long time format.
class SystemData : public TextElement {
 public:
  enum class Kind { Date, Time, DateTime, PageNumber };
  SystemData(RectMm rect, Kind kind) : TextElement(rect), kind_(kind) {}
  QString text(const LayoutContext& ctx) override;

 private:
  Kind kind_;
};

// The sum of a field over the rows of a pipeline (not owned) printed so far: every
// row whose detail band prints adds to it. It starts again at zero where its reset
// scope begins: each run of the report (or sub-report) that holds it, each header of
// a group, or each page (then it holds the rows printed on the page).
class SumField : public TextElement {
 public:
  enum class Reset { Report, Group, Page };
  SumField(RectMm rect, DataPipeline& pipeline, QString fieldName)
      : TextElement(rect), pipeline_(pipeline), fieldName_(std::move(fieldName)) {}

  void resetOnReport() { reset_ = Reset::Report; }
  void resetOnGroup(const Group& group) {
    reset_ = Reset::Group;
    group_ = &group;
  }
  void resetOnPage() { reset_ = Reset::Page; }
  Reset resetScope() const { return reset_; }
  const Group* resetGroup() const { return group_; }
  DataPipeline& pipeline() const { return pipeline_; }

  double value() const { return value_; }
  void reset() { value_ = 0; }
  void add(double amount) { value_ += amount; }
  double currentRowValue() const;  // the field of the pipeline's row; NULL counts 0
  QString text(const LayoutContext& ctx) override;

 private:
  DataPipeline& pipeline_;
  QString fieldName_;
  Reset reset_ = Reset::Report;
  const Group* group_ = nullptr;
  double value_ = 0;
};

}  // namespace norda::report
