/*
 * Builds an SVG picture as one growing string. The constructor opens the svg element, each drawing
 * call appends an element, and Finish closes the root and returns the text. Later elements paint
 * over earlier ones, so the order of calls is the stacking order. Title alone changes what is
 * already written, so it must directly follow the shape it describes.
 */
#include "pages/svg_canvas.h"

#include <cstdio>

namespace report {

// Two decimals always leave a point in the text, so stripping zeros stops there: 100 goes from
// "100.00" to "100." to "100". A value like -0.001 ends as "-0" and is written as "0".
std::string Coordinate(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string result = text;
  while (result.back() == '0') result.pop_back();
  if (result.back() == '.') result.pop_back();
  return result == "-0" ? "0" : result;
}

// One pass over the input never escapes its own output. Apostrophes stay as they are, so an
// attribute holding the result needs double quotes.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

SvgCanvas::SvgCanvas(double width, double height, std::string_view label) {
  svg_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Coordinate(width) + " " +
         Coordinate(height) + "\" role=\"img\" aria-label=\"" + EscapeHtml(label) + "\">";
}

void SvgCanvas::Rect(double x, double y, double width, double height, std::string_view css_class) {
  svg_ += "<rect x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" width=\"" +
          Coordinate(width) + "\" height=\"" + Coordinate(height) + "\" class=\"" +
          std::string(css_class) + "\"/>";
}

void SvgCanvas::Line(double x1, double y1, double x2, double y2, std::string_view css_class) {
  svg_ += "<line x1=\"" + Coordinate(x1) + "\" y1=\"" + Coordinate(y1) + "\" x2=\"" +
          Coordinate(x2) + "\" y2=\"" + Coordinate(y2) + "\" class=\"" + std::string(css_class) +
          "\"/>";
}

void SvgCanvas::Text(double x, double y, std::string_view text, std::string_view anchor,
                     std::string_view css_class) {
  svg_ += "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" text-anchor=\"" +
          std::string(anchor) + "\"";
  if (!css_class.empty()) svg_ += " class=\"" + std::string(css_class) + "\"";
  svg_.append(1, '>').append(EscapeHtml(text)).append("</text>");
}

void SvgCanvas::Circle(double x, double y, double r, std::string_view css_class) {
  svg_ += "<circle cx=\"" + Coordinate(x) + "\" cy=\"" + Coordinate(y) + "\" r=\"" + Coordinate(r) +
          "\" class=\"" + std::string(css_class) + "\"/>";
}

// The points arrive as a finished coordinate list and, like the class names, are written
// unescaped.
void SvgCanvas::Polyline(std::string_view points, std::string_view css_class) {
  svg_ +=
      "<polyline points=\"" + std::string(points) + "\" class=\"" + std::string(css_class) + "\"/>";
}

// Does nothing right after the constructor, after Text or after another Title, since none of these
// leaves "/>" at the end.
void SvgCanvas::Title(std::string_view text) {
  // Turns the last empty element "<x .../>" into "<x ...><title>text</title></x>".
  if (svg_.size() < 2 || svg_.compare(svg_.size() - 2, 2, "/>") != 0) return;
  // The last '<' opens the element to change; its name runs to the first space, "rect" for a bar,
  // and is needed for the closing tag.
  const std::size_t open = svg_.rfind('<');
  const std::size_t name_end = svg_.find(' ', open);
  const std::string name = svg_.substr(open + 1, name_end - open - 1);
  svg_.replace(svg_.size() - 2, 2, "><title>" + EscapeHtml(text) + "</title></" + name + ">");
}

std::string SvgCanvas::Finish() {
  // The flag makes a second call return the same text without closing the root twice. Drawing
  // after the first call would land outside the root.
  if (!finished_) svg_ += "</svg>";
  finished_ = true;
  return svg_;
}

}  // namespace report
