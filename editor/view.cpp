/*
 * Draws the document in a window at the current zoom and scroll position. apply_zoom_mapping
 * derives a ViewMap from the device and the document; draw_document and draw_box_lines then use it
 * to turn logical positions into device ones. Text is drawn from the stored layout, paragraph by
 * paragraph and line by line, in pieces that share one format and one selection state. The fonts
 * made for this stay in a shared cache until clear_drawing_fonts is called.
 */
#include "editor/view.h"

#include <cmath>
#include <map>
#include <tuple>

#include "editor/layout.h"
#include "editor/metrics.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/mapping.h"

namespace yve {

// The scroll offset is in logical units, so it comes off before scaling: with k 0.5 and scroll_x
// 100, a logical x of 300 lands at 100.
int ViewMap::x(double lx) const { return static_cast<int>(std::lround((lx - scroll_x) * k)); }
int ViewMap::y(double ly) const { return static_cast<int>(std::lround((ly - scroll_y) * k)); }

ViewMap apply_zoom_mapping(pl::Hdc dc) {
  const Document& d = doc();
  const int window_ext =
      pl::getDeviceCaps(dc, pl::DeviceCap::VertSize) * static_cast<int>(kUnitsPerMm);
  // Zoom enlarges only the viewport: 1080 device rows at 150 percent give 1620 for the same window
  // extent. The vertical figures serve both axes, which keeps the scale equal in x and y.
  const int viewport_ext =
      static_cast<int>(std::trunc(pl::getDeviceCaps(dc, pl::DeviceCap::VertRes) * d.zoom / 100.0));
  pl::setMapMode(dc, pl::MapMode::Isotropic);
  pl::setWindowExt(dc, window_ext, window_ext);
  pl::setViewportExt(dc, viewport_ext, viewport_ext);
  ViewMap m;
  // A zero extent, for instance from a zoom of 0, gives no usable scale, so k falls back to 1.
  m.k = window_ext > 0 && viewport_ext > 0 ? pl::mappingScale(dc).y : 1;
  m.scroll_x = d.scroll_x;
  m.scroll_y = d.scroll_y;
  return m;
}

namespace {

using FontKey = std::tuple<int, int, int, bool, bool, bool, std::string>;

// The map owns its font handles. A font property that starts to vary must join FontKey, or two
// different fonts would share one entry.
std::map<FontKey, pl::Hfont>& drawing_fonts() {
  static std::map<FontKey, pl::Hfont> fonts;
  return fonts;
}

// The pixel font that draws a logical font at the mapping's scale.
pl::Hfont pixel_font(const pl::LogFont& logical, int width_scale, double k) {
  pl::LogFont lf = logical;
  // A negative height asks for character height, not cell height. The minimum of 1 matters because
  // 0 would select a default size.
  lf.height = -std::max(1, static_cast<int>(std::lround(std::abs(logical.height) * k)));
  const FontKey key{lf.height,    width_scale,  lf.weight,  lf.italic,
                    lf.underline, lf.strikeOut, lf.faceName};
  auto& fonts = drawing_fonts();
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  // Scaling needs the natural width, so an unscaled font is made, measured and deleted. An average
  // width of 8 at 150 percent becomes 12; the minimum of 1 avoids 0, which means natural width.
  if (width_scale != 100) {
    const pl::Hfont plain = pl::createFont(lf);
    pl::TextMetrics tm;
    pl::fontMetrics(plain, tm);
    pl::deleteObject(plain);
    lf.width = std::max(1, tm.aveCharWidth * width_scale / 100);
  }
  return fonts[key] = pl::createFont(lf);
}

Colour inverted(Colour c) { return c ^ 0xFFFFFF; }

// The end is exclusive: a selection from 3 to 6 covers characters 3, 4 and 5.
bool selected(TextPos pos) {
  return has_selection() && selection_start() <= pos && pos < selection_end();
}

// Draws characters first..last of a paragraph in one format at logical x.
double draw_piece(pl::Hdc dc, const ViewMap& m, int p, int first, int last, const Format& f,
                  double x, double line_top, double base, bool sel) {
  // A negative first stands for a selected paragraph end, painted as two spaces. The width
  // returned is logical, so the caller can add up x without gathering pixel rounding.
  const Document& d = doc();
  const std::string text =
      first < 0 ? std::string("  ")
                : d.paragraphs[p].substr(first, static_cast<std::size_t>(last - first + 1));
  const pl::LogFont lf = font_for_format(f);
  const double width = measure_text(lf, text);
  const double y = line_top + base + baseline_shift(f);
  pl::selectObject(dc, pixel_font(lf, f.width_scale, m.k));
  pl::setTextColour(dc, sel ? d.background : f.colour);
  pl::setBkMode(dc, sel ? pl::BkMode::Opaque : pl::BkMode::Transparent);
  pl::setBkColour(dc, inverted(d.background));
  g_width_factor = f.width_scale / 100.0;
  const std::vector<int> steps = advance_widths(lf, text, m.k, x - m.scroll_x);
  pl::textOutSteps(dc, m.x(x), m.y(y), text, steps.data());
  return width;
}

}  // namespace

// No device context may still have one of these fonts selected; draw_piece leaves its last one
// selected.
void clear_drawing_fonts() {
  for (auto& [key, font] : drawing_fonts()) pl::deleteObject(font);
  drawing_fonts().clear();
}

void draw_background(pl::Hdc dc, const pl::Rect& client) {
  const pl::Hbrush b = pl::createSolidBrush(doc().background);
  pl::fillRect(dc, client, b);
  pl::deleteObject(b);
}

void draw_document(pl::Hdc dc, const ViewMap& m, const pl::Rect& client) {
  const Document& d = doc();
  pl::setTextAlign(dc, pl::align::Left | pl::align::Baseline);
  const double view_top = m.scroll_y, view_bottom = m.scroll_y + m.to_logical(client.height());
  const double view_right = m.scroll_x + m.to_logical(client.width());
  double top = 0;
  for (int p = 0; p < static_cast<int>(d.layout.size()); ++p) {
    const ParagraphLayout& para = d.layout[p];
    if (top > view_bottom) break;
    // With 500 to 800 in view and paragraphs 300 high, the first is skipped, the next two are
    // drawn, and the fourth, at 900, ends the loop. Skipping adds para.height while drawing adds
    // line heights, so the two must agree.
    if (top + para.height < view_top) {
      top += para.height;
      continue;
    }
    for (std::size_t li = 0; li < para.lines.size(); ++li) {
      const LayoutLine& line = para.lines[li];
      if (top + line.height >= view_top && top <= view_bottom) {
        double x = line.x;
        for (const Run& r : runs_of(p, line.first, line.last)) {
          if (d.word_wrap && x > view_right) break;
          // Cut the run where the selection starts and ends.
          for (int i = r.first; i <= r.last;) {
            // A run of 0 to 9 with 3 to 6 selected is drawn as 0 to 2, 3 to 5 and 6 to 9.
            const bool sel = selected({p, i});
            int j = i;
            while (j < r.last && selected({p, j + 1}) == sel) ++j;
            x += draw_piece(dc, m, p, i, j, r.format, x, top, line.base, sel);
            i = j + 1;
          }
        }
        // The last paragraph has no break to show. An empty paragraph takes its format from
        // position 0.
        if (li + 1 == para.lines.size() && selected({p, para.length}) && p + 1 < paragraph_count())
          draw_piece(dc, m, p, -1, -1, d.formats.effective_format(p, std::max(0, para.length - 1)),
                     x, top, line.base, true);
      }
      top += line.height;
    }
  }
}

void draw_box_lines(pl::Hdc dc, const ViewMap& m, const pl::Rect& client) {
  const Document& d = doc();
  if (!d.show_box) return;
  const pl::Hpen pen = pl::createPen(pl::PenStyle::Dot, 1, d.background);
  const pl::Hgdiobj old = pl::selectObject(dc, pen);
  // Not inverts what is already on the screen, so the lines show over text and background alike.
  const pl::Rop2 old_rop = pl::setRop2(dc, pl::Rop2::Not);
  auto vertical = [&](int x) {
    pl::moveTo(dc, x, client.top);
    pl::lineTo(dc, x, client.bottom);
  };
  auto horizontal = [&](int y) {
    pl::moveTo(dc, client.left, y);
    pl::lineTo(dc, client.right, y);
  };
  vertical(m.x(d.box_w));
  horizontal(m.y(d.box_h));
  // The zero edges appear only when an offset is negative, as with fit 1 and top -3.
  if (d.left < 0) vertical(m.x(0));
  if (d.fit + d.top < 0) horizontal(m.y(0));
  pl::setRop2(dc, old_rop);
  // The old pen goes back first, because a pen still selected must not be deleted.
  pl::selectObject(dc, old);
  pl::deleteObject(pen);
}

}  // namespace yve
