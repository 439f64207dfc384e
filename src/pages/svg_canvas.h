#pragma once

#include <string>
#include <string_view>

namespace report {

// Builds one inline SVG picture in user units, scaled by the page to its box.
class SvgCanvas {
 public:
  SvgCanvas(double width, double height, std::string_view label);

  // `css_class` names a style of the page ("bar", "band", "outside", ...).
  void Rect(double x, double y, double width, double height, std::string_view css_class);
  void Line(double x1, double y1, double x2, double y2, std::string_view css_class);
  // `anchor`: "start", "middle" or "end".
  void Text(double x, double y, std::string_view text, std::string_view anchor,
            std::string_view css_class = "");
  void Circle(double x, double y, double r, std::string_view css_class);
  // A line through the points "x,y x,y ...".
  void Polyline(std::string_view points, std::string_view css_class);
  // A tooltip on the last element added, for a reader who points at it.
  void Title(std::string_view text);

  std::string Finish();

 private:
  std::string svg_;
  bool finished_ = false;
};

// Escapes text for HTML and SVG content and attribute values.
std::string EscapeHtml(std::string_view text);

// A coordinate with at most two decimals, as SVG needs no more.
std::string Coordinate(double value);

}  // namespace report
