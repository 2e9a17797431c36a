// The layout of a feature control frame: its text split into lines and
// cells, each cell's runs and symbols placed one after the other from the
// cell's left edge, and the cell's frame drawn around them. The first cell
// that two lines share is drawn once, as one tall cell over both.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/text_case.h"
#include "exchange/stroke_font_metrics.h"
#include "exchange/tolerance_frames.h"

namespace {

namespace tol = yv::tolerance;
namespace sm = yv::stroke_metrics;

constexpr std::size_t kSeparatorLength = 3;
constexpr double kRightBearingOtherwise = 0.2;  // text heights
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

bool separatorAt(const std::string& s, std::size_t i) {
  return i + kSeparatorLength <= s.size() && s[i] == '%' && s[i + 1] == '%' &&
         (s[i + 2] == 'v' || s[i + 2] == 'V');
}

std::size_t firstSeparator(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i)
    if (separatorAt(s, i)) return i;
  return std::string::npos;
}

bool metricsOf(const std::string& font, unsigned char c, sm::Glyph_Metrics& m) {
  return sm::glyphMetrics(rdwg_builtin_font(font), c, m);
}

struct Vector2 {
  double x, y;
};

// A point of the frame: base moved along the rotation by along and
// perpendicular to it (upwards) by up.
void offset(const double (&base)[3], const Vector2& dir, double along, double up,
            double (&out)[3]) {
  const double x = base[0] + dir.x * along - dir.y * up, y = base[1] + dir.y * along + dir.x * up;
  out[0] = x;
  out[1] = y;
  out[2] = base[2];
}

}  // namespace

namespace yv::tolerance {

std::vector<std::string> splitLines(const std::string& text, bool dxf) {
  std::vector<std::string> lines;
  const std::string breakCode = dxf ? "^J" : "\n";
  std::size_t from = 0;
  while (static_cast<int>(lines.size()) < kMaxLines) {
    const std::size_t at = text.find(breakCode, from);
    lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + breakCode.size();
  }
  return lines;
}

std::vector<std::string> splitCells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || separatorAt(line, i)) {
      cells.push_back(line.substr(from, i - from));
      if (i == line.size()) break;
      from = i + kSeparatorLength;
      i = from - 1;
    }
  }
  return cells;
}

bool sharesFirstCell(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return false;
  const std::size_t a = firstSeparator(lines[0]), b = firstSeparator(lines[1]);
  if (a == std::string::npos || b == std::string::npos || a == 0) return false;
  return lines[0].compare(0, a, lines[1], 0, b) == 0 && a == b;
}

// A "{" opens a font switch: two characters of its code, the font name up
// to ";", the symbol, and one character that closes it. A "{" without a
// ";" and a symbol behind it is dropped.
std::vector<Cell_Item> cellItems(const std::string& cell) {
  std::vector<Cell_Item> items;
  std::string run;
  const auto placeRun = [&] {
    if (!run.empty()) items.push_back({run, ""});
    run.clear();
  };
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '{') {
      run += cell[i];
      continue;
    }
    const std::size_t nameFrom = i + 3;
    const std::size_t semicolon =
        nameFrom <= cell.size() ? cell.find(';', nameFrom) : std::string::npos;
    if (semicolon == std::string::npos || semicolon + 1 >= cell.size()) continue;
    placeRun();
    items.push_back({cell.substr(semicolon + 1, 1), cell.substr(nameFrom, semicolon - nameFrom)});
    i = semicolon + 2;  // the closing character is passed over
  }
  placeRun();
  return items;
}

double runWidth(const std::string& text, const std::string& font, double h, double widthFactor,
                bool& measured) {
  measured = rdwg_builtin_font(font) >= 0;
  if (!measured) return 0;
  std::size_t n = text.find_last_not_of(' ');
  if (n == std::string::npos) return 0;
  double width = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    sm::Glyph_Metrics m;
    if (!metricsOf(font, static_cast<unsigned char>(text[i]), m)) continue;
    width += i < n ? m.advance : m.width;
  }
  return width * h * widthFactor;
}

double leftBearing(const std::string& text, const std::string& font, double h) {
  sm::Glyph_Metrics m;
  if (text.empty() || !metricsOf(font, static_cast<unsigned char>(text.front()), m)) return 0;
  return m.left * h;
}

double rightBearing(const std::string& text, const std::string& font, double h) {
  sm::Glyph_Metrics m;
  if (text.empty() || !metricsOf(font, static_cast<unsigned char>(text.back()), m))
    return kRightBearingOtherwise * h;
  return (m.advance - m.width - m.left) * h;
}

Frame_Drawing layOut(const Rdwg_Tolerance_Record& frame, double widthFactor,
                     double (*measure)(const std::string& text, const std::string& font)) {
  Frame_Drawing d;
  // Across the line the signed height rules (a mirrored frame's is
  // negative); along it the cells grow by the height's size, so that the
  // texts of a turned frame run through their cells.
  const double h = frame.height, across = h / 2, along = std::fabs(h), m = along / 2;
  const double r = frame.rotation * kRadiansPerDegree;
  const Vector2 dir{std::cos(r), std::sin(r)};
  double origin[3] = {frame.insertion[0], frame.insertion[1], frame.insertion[2]};
  double compositeWidth = 0;
  const auto widthOf = [&](const Cell_Item& item, const std::string& font) {
    bool builtin = false;
    const double w = runWidth(item.text, font, along, widthFactor, builtin);
    return builtin || !measure ? w : measure(item.text, font);
  };
  for (std::size_t j = 0; j < frame.lines.size(); ++j) {
    double at[3] = {origin[0], origin[1], origin[2]};
    const std::vector<std::string> cells = splitCells(frame.lines[j]);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (cells[c].empty()) continue;  // nothing, not even a frame
      int kind = kCell;
      if (c == 0 && frame.composite && j < 2) kind = j == 0 ? kCompositeTop : kCompositeBottom;
      double topLeft[3];
      offset(at, dir, 0, across + across, topLeft);
      double p = m;
      if (kind != kCompositeBottom) {
        const std::vector<Cell_Item> items = cellItems(cells[c]);
        const Cell_Item* before = nullptr;
        std::string beforeFont;
        for (const Cell_Item& item : items) {
          const bool symbol = !item.font.empty();
          const std::string& font = symbol ? item.font : frame.font;
          if (before == nullptr) {
            p -= leftBearing(item.text, font, along);
          } else {
            p += rightBearing(before->text, beforeFont, along);
          }
          // A mirrored frame's texts keep their height and are moved up by
          // the (negative) height: they stand turned in their cells.
          double down = symbol && kind == kCompositeTop ? h + across : across;
          if (frame.mirrored) down -= h;
          Frame_Text t{item.text, symbol ? item.font : "", {}, frame.mirrored ? -h : h};
          offset(at, dir, p, -down, t.at);
          d.texts.push_back(t);
          p += widthOf(item, font);
          if (before != nullptr) p += leftBearing(item.text, font, along);
          if (kind == kCompositeTop) compositeWidth = p;
          before = &item;
          beforeFont = font;
        }
      } else {
        p = compositeWidth;
      }
      p += m;
      const double tall = 4 * across;
      Frame_Line left, right;
      std::copy_n(topLeft, 3, left.from);
      offset(topLeft, dir, 0, -tall, left.to);
      offset(topLeft, dir, p, 0, right.from);
      offset(topLeft, dir, p, -tall, right.to);
      d.lines.push_back(left);
      d.lines.push_back(right);
      if (kind != kCompositeBottom) {
        Frame_Line top;
        std::copy_n(topLeft, 3, top.from);
        std::copy_n(right.from, 3, top.to);
        d.lines.push_back(top);
      }
      if (kind != kCompositeTop) {
        Frame_Line bottom;
        std::copy_n(left.to, 3, bottom.from);
        std::copy_n(right.to, 3, bottom.to);
        d.lines.push_back(bottom);
      }
      offset(at, dir, p, 0, at);
    }
    offset(origin, dir, 0, -2 * h, origin);
  }
  return d;
}

}  // namespace yv::tolerance
