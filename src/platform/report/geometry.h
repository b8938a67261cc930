// Rectangles and unit conversions of the report engine. Everything the engine
// positions is in millimetres; line weights and font sizes are in points (1/72 inch).
// Reports designed in screen pixels convert through pixelsToMm (96 pixels per inch).
#pragma once

namespace norda::report {

struct RectMm {
  double leftMm = 0;
  double topMm = 0;
  double widthMm = 0;
  double heightMm = 0;

  double rightMm() const { return leftMm + widthMm; }
  double bottomMm() const { return topMm + heightMm; }
};

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;

inline constexpr double pixelsToMm(double pixels) { return pixels * kMmPerInch / 96.0; }
inline constexpr double pointsToMm(double points) { return points * kMmPerInch / kPointsPerInch; }

}  // namespace norda::report
