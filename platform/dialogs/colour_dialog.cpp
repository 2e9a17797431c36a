// The colour dialog and its three drawn parts: colour grids, the spectrum
// and the luminance bar.
#include "platform/dialogs/colour_dialog.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/controls/button.h"
#include "platform/controls/control_kit.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/dialogs/common_error.h"
#include "platform/dialogs/hook_first.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"

namespace pl {

namespace {

using namespace controls;
namespace cid = colourDialogId;

constexpr char kGridClass[] = "#colourgrid";
constexpr char kSpectrumClass[] = "#colourspectrum";
constexpr char kLuminanceClass[] = "#colourluminance";
constexpr char kSampleClass[] = "#coloursample";
constexpr int kHlsMax = 240;

struct ColourState {
  ChooseColour* cc = nullptr;
  std::array<Colour, 48> basic{};
  Hls hls;
  Colour rgb = 0;
  int basicSelected = -1;
  int customSelected = 0;
  bool updating = false;
  bool open = false;
};

// The state a drawn part shows: its dialog's.
ColourState* stateOfPart(Window part) {
  return reinterpret_cast<ColourState*>(userData(parentOf(part)));
}

void notifyParentOf(Window w, int code) { notifyParent(w, code); }

// ---- grids: 8 columns of swatches.

int gridColumns() { return 8; }

const Colour* gridColours(Window w, ColourState& s, int& count, int& selected) {
  if (idOf(w) == cid::basicGrid) {
    count = 48;
    selected = s.basicSelected;
    return s.basic.data();
  }
  count = 16;
  selected = s.customSelected;
  return s.cc->custom.data();
}

Rect cellRect(Window w, int count, int i) {
  const Rect c = clientRect(w);
  const int cols = gridColumns(), rows = (count + cols - 1) / cols;
  const int cw = c.width() / cols, ch = c.height() / rows;
  const int x = (i % cols) * cw, y = (i / cols) * ch;
  return {x, y, x + cw, y + ch};
}

LResult gridProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  ColourState* s = stateOfPart(w);
  switch (m) {
    case msg::paint: {
      PaintInfo p = beginPaint(w);
      fillSolid(p.dc, clientRect(w), faceColour());
      if (s) {
        int count = 0, selected = -1;
        const Colour* colours = gridColours(w, *s, count, selected);
        for (int i = 0; i < count; ++i) {
          const Rect r = cellRect(w, count, i);
          const Rect swatch{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
          drawEdge(p.dc, {swatch.left - 2, swatch.top - 2, swatch.right + 2, swatch.bottom + 2},
                   false);
          fillSolid(p.dc, swatch, colours[i]);
          if (i == selected) drawFrame(p.dc, {r.left, r.top, r.right, r.bottom}, darkColour());
        }
        if (focusWindow() == w && selected >= 0) {
          const Rect r = cellRect(w, count, selected);
          drawFocusRect(p.dc, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
        }
      }
      endPaint(w, p);
      return 0;
    }
    case msg::eraseBackground: return 1;
    case msg::setFocus:
    case msg::killFocus: invalidateRect(w, nullptr, true); return 0;
    case ctl::getDialogCode: return dlgc::wantArrows;
    case msg::leftDown: {
      if (!s) return 0;
      setFocus(w);
      int count = 0, selected = -1;
      gridColours(w, *s, count, selected);
      const Point pt = pointOf(lp);
      for (int i = 0; i < count; ++i)
        if (cellRect(w, count, i).contains(pt.x, pt.y)) {
          (idOf(w) == cid::basicGrid ? s->basicSelected : s->customSelected) = i;
          invalidateRect(w, nullptr, true);
          notifyParentOf(w, 0);
        }
      return 0;
    }
    case msg::keyDown: {
      if (!s) return 0;
      int count = 0, selected = -1;
      gridColours(w, *s, count, selected);
      int to = std::max(0, selected);
      switch (static_cast<int>(wp)) {
        case key::left: --to; break;
        case key::right: ++to; break;
        case key::up: to -= gridColumns(); break;
        case key::down: to += gridColumns(); break;
        default: return 0;
      }
      to = (to + count) % count;
      (idOf(w) == cid::basicGrid ? s->basicSelected : s->customSelected) = to;
      invalidateRect(w, nullptr, true);
      notifyParentOf(w, 0);
      return 0;
    }
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

// ---- the spectrum (hue across, saturation up) and the luminance bar.

Colour spectrumAt(const Rect& c, int x, int y) {
  const int hue = c.width() > 1 ? x * (kHlsMax - 1) / (c.width() - 1) : 0;
  const int sat = c.height() > 1 ? kHlsMax - y * kHlsMax / (c.height() - 1) : 0;
  return colourOfHls({hue, sat, kHlsMax / 2});
}

void pickFromSpectrum(Window w, ColourState& s, Point p) {
  const Rect c = clientRect(w);
  const int x = std::clamp(p.x, 0, c.width() - 1), y = std::clamp(p.y, 0, c.height() - 1);
  s.hls.hue = c.width() > 1 ? x * (kHlsMax - 1) / (c.width() - 1) : 0;
  s.hls.saturation = c.height() > 1 ? kHlsMax - y * kHlsMax / (c.height() - 1) : 0;
  if (s.hls.luminance == 0 || s.hls.luminance == kHlsMax) s.hls.luminance = kHlsMax / 2;
  notifyParentOf(w, 1);
}

void pickFromLuminance(Window w, ColourState& s, Point p) {
  const Rect c = clientRect(w);
  const int y = std::clamp(p.y, 0, c.height() - 1);
  s.hls.luminance = c.height() > 1 ? kHlsMax - y * kHlsMax / (c.height() - 1) : 0;
  notifyParentOf(w, 1);
}

LResult editorPartProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  ColourState* s = stateOfPart(w);
  const bool isSpectrum = classNameOf(w) == kSpectrumClass;
  const bool isSample = classNameOf(w) == kSampleClass;
  switch (m) {
    case msg::paint: {
      PaintInfo p = beginPaint(w);
      const Rect c = clientRect(w);
      SurfacePtr surf = windowSurface(w);
      if (s && surf) {
        if (isSample) {
          fillSolid(p.dc, c, s->rgb);
          drawFrame(p.dc, c, darkColour());
        } else {
          for (int y = 0; y < c.bottom; ++y)
            for (int x = 0; x < c.right; ++x) {
              Colour col;
              if (isSpectrum)
                col = spectrumAt(c, x, y);
              else
                col = colourOfHls({s->hls.hue, s->hls.saturation,
                                   c.height() > 1 ? kHlsMax - y * kHlsMax / (c.height() - 1) : 0});
              surf->setPixel(x, y, pixelOf(col));
            }
          if (isSpectrum) {
            const int cx = s->hls.hue * (c.width() - 1) / (kHlsMax - 1);
            const int cy = (kHlsMax - s->hls.saturation) * (c.height() - 1) / kHlsMax;
            fillSolid(p.dc, {cx - 6, cy, cx - 2, cy + 1}, 0);
            fillSolid(p.dc, {cx + 3, cy, cx + 7, cy + 1}, 0);
            fillSolid(p.dc, {cx, cy - 6, cx + 1, cy - 2}, 0);
            fillSolid(p.dc, {cx, cy + 3, cx + 1, cy + 7}, 0);
          } else {
            const int ly = (kHlsMax - s->hls.luminance) * (c.height() - 1) / kHlsMax;
            invertRect(p.dc, {0, ly, c.right, ly + 1});
          }
        }
      }
      endPaint(w, p);
      return 0;
    }
    case msg::eraseBackground: return 1;
    case msg::leftDown:
      if (!s || isSample) return 0;
      setCapture(w);
      if (isSpectrum)
        pickFromSpectrum(w, *s, pointOf(lp));
      else
        pickFromLuminance(w, *s, pointOf(lp));
      return 0;
    case msg::mouseMove:
      if (!s || captureWindow() != w) return 0;
      if (isSpectrum)
        pickFromSpectrum(w, *s, pointOf(lp));
      else
        pickFromLuminance(w, *s, pointOf(lp));
      return 0;
    case msg::leftUp:
      if (captureWindow() == w) releaseCapture();
      return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

void ensureClasses() {
  if (classInfo(kGridClass)) return;
  WindowClass wc;
  wc.name = kGridClass;
  wc.proc = gridProc;
  wc.background = faceColour();
  registerClass(wc);
  for (const char* name : {kSpectrumClass, kLuminanceClass, kSampleClass}) {
    wc.name = name;
    wc.proc = editorPartProc;
    registerClass(wc);
  }
}

std::array<Colour, 48> basicColours() {
  std::array<Colour, 48> out{};
  // Six rows: light, full, dark and darker tints of eight hues, then greys.
  static const int hues[8] = {0, 20, 40, 80, 120, 140, 160, 200};
  static const int lums[5] = {200, 160, 120, 80, 40};
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 8; ++col)
      out[row * 8 + col] = colourOfHls({hues[col], kHlsMax, lums[row]});
  for (int col = 0; col < 8; ++col) {
    const int g = col * 255 / 7;
    out[40 + col] = rgb(g, g, g);
  }
  return out;
}

DialogTemplate colourLayout(const ChooseColour& c) {
  using namespace controlClass;
  const std::uint32_t tab = ws::tabStop, grp = ws::group;
  DialogTemplate t;
  t.title = c.title;
  t.width = 300;
  t.height = 184;
  t.items = {
      {label, "&Basic colours:", cid::basicLabel, ss::left, 0, 4, 4, 140, 9},
      {kGridClass, "", cid::basicGrid, tab | grp, 0, 4, 14, 140, 86},
      {label, "&Custom colours:", cid::customLabel, ss::left, 0, 4, 104, 140, 9},
      {kGridClass, "", cid::customGrid, tab | grp, 0, 4, 114, 140, 28},
      {button, "&Define Custom Colours >>", cid::defineCustom, bs::pushButton | tab | grp, 0, 4,
       146, 140, 14},
      {button, "OK", cid::ok, bs::defPushButton | tab | grp, 0, 4, 166, 44, 14},
      {button, "Cancel", cid::cancel, bs::pushButton | tab, 0, 52, 166, 44, 14},
      {button, "&Help", cid::help, bs::pushButton | tab, 0, 100, 166, 44, 14},
      {kSpectrumClass, "", cid::spectrum, 0, 0, 152, 4, 118, 86},
      {kLuminanceClass, "", cid::luminance, 0, 0, 276, 4, 10, 86},
      {kSampleClass, "", cid::sample, 0, 0, 152, 96, 40, 40},
      {label, "Hu&e:", 0, ss::right, 0, 196, 98, 20, 9},
      {edit, "", cid::hue, es::number | tab | grp, wsx::clientEdge, 218, 96, 22, 12},
      {label, "&Sat:", 0, ss::right, 0, 196, 112, 20, 9},
      {edit, "", cid::saturation, es::number | tab | grp, wsx::clientEdge, 218, 110, 22, 12},
      {label, "&Lum:", 0, ss::right, 0, 196, 126, 20, 9},
      {edit, "", cid::lum, es::number | tab | grp, wsx::clientEdge, 218, 124, 22, 12},
      {label, "&Red:", 0, ss::right, 0, 244, 98, 26, 9},
      {edit, "", cid::red, es::number | tab | grp, wsx::clientEdge, 272, 96, 22, 12},
      {label, "&Green:", 0, ss::right, 0, 244, 112, 26, 9},
      {edit, "", cid::green, es::number | tab | grp, wsx::clientEdge, 272, 110, 22, 12},
      {label, "Bl&ue:", 0, ss::right, 0, 244, 126, 26, 9},
      {edit, "", cid::blue, es::number | tab | grp, wsx::clientEdge, 272, 124, 22, 12},
      {button, "&Add to Custom Colours", cid::addCustom, bs::pushButton | tab | grp, 0, 152, 146,
       142, 14},
  };
  return t;
}

const int kEditorIds[] = {cid::spectrum, cid::luminance, cid::sample, cid::hue,  cid::saturation,
                          cid::lum,      cid::red,       cid::green,  cid::blue, cid::addCustom};

// Shows the colour everywhere: fields, sample, spectrum and bar.
void showColour(Window dlg, ColourState& s, bool fromHls) {
  if (fromHls)
    s.rgb = colourOfHls(s.hls);
  else
    s.hls = hlsOf(s.rgb);
  s.updating = true;
  setDialogItemInt(dlg, cid::hue, s.hls.hue);
  setDialogItemInt(dlg, cid::saturation, s.hls.saturation);
  setDialogItemInt(dlg, cid::lum, s.hls.luminance);
  setDialogItemInt(dlg, cid::red, redOf(s.rgb));
  setDialogItemInt(dlg, cid::green, greenOf(s.rgb));
  setDialogItemInt(dlg, cid::blue, blueOf(s.rgb));
  s.updating = false;
  for (int id : {cid::sample, cid::spectrum, cid::luminance})
    invalidateRect(dialogItem(dlg, id), nullptr, true);
}

void openEditor(Window dlg, ColourState& s, bool open) {
  s.open = open;
  for (int id : kEditorIds) showWindow(dialogItem(dlg, id), open ? sw::show : sw::hide);
  for (Window c : childrenOf(dlg))
    if (idOf(c) == 0 &&
        windowRect(c).left - windowRect(dlg).left > mapDialogRect(dlg, {0, 0, 150, 0}).right)
      showWindow(c, open ? sw::show : sw::hide);
  const Rect r = windowRect(dlg);
  const Rect client = clientRect(dlg);
  const int want = mapDialogRect(dlg, {0, 0, open ? 300 : 148, 0}).right;
  moveWindow(dlg, r.left, r.top, r.width() - client.width() + want, r.height());
  enableWindow(dialogItem(dlg, cid::defineCustom), !open && !(s.cc->flags & cc::preventFullOpen));
}

LResult colourProc(ColourState& s, Window dlg, std::uint32_t m, WParam wp, LParam lp) {
  ChooseColour& c = *s.cc;
  if (const LResult r = dialogs::hookFirst(c.hook, dlg, m, wp, lp)) return r;
  switch (m) {
    case ctl::initDialog: {
      setUserData(dlg, reinterpret_cast<std::uintptr_t>(&s));
      s.rgb = (c.flags & cc::rgbInit) ? c.result : 0;
      for (int i = 0; i < 48; ++i)
        if (s.basic[i] == s.rgb) s.basicSelected = i;
      showColour(dlg, s, false);
      if (!(c.flags & cc::showHelp)) showWindow(dialogItem(dlg, cid::help), sw::hide);
      openEditor(dlg, s, (c.flags & cc::fullOpen) && !(c.flags & cc::preventFullOpen));
      if (c.hook) c.hook(dlg, ctl::initDialog, wp, reinterpret_cast<LParam>(&c));
      return 1;
    }
    case msg::command: {
      const int id = loWord(wp);
      const int code = static_cast<std::int16_t>(hiWord(wp));
      switch (id) {
        case cid::basicGrid:
          if (s.basicSelected >= 0) {
            s.rgb = s.basic[s.basicSelected];
            showColour(dlg, s, false);
          }
          return 1;
        case cid::customGrid:
          s.rgb = c.custom[s.customSelected];
          showColour(dlg, s, false);
          return 1;
        case cid::spectrum:
        case cid::luminance: showColour(dlg, s, true); return 1;
        case cid::defineCustom:
          if (!(c.flags & cc::preventFullOpen)) openEditor(dlg, s, true);
          return 1;
        case cid::addCustom:
          c.custom[s.customSelected] = s.rgb;
          s.customSelected = (s.customSelected + 1) % 16;
          invalidateRect(dialogItem(dlg, cid::customGrid), nullptr, true);
          return 1;
        case cid::hue:
        case cid::saturation:
        case cid::lum:
        case cid::red:
        case cid::green:
        case cid::blue: {
          if (code != en::change || s.updating) return 1;
          bool ok = false;
          const int v = dialogItemInt(dlg, id, ok);
          if (!ok) return 1;
          const bool hlsField = id == cid::hue || id == cid::saturation || id == cid::lum;
          if (hlsField) {
            if (id == cid::hue) s.hls.hue = std::clamp(v, 0, kHlsMax - 1);
            if (id == cid::saturation) s.hls.saturation = std::clamp(v, 0, kHlsMax);
            if (id == cid::lum) s.hls.luminance = std::clamp(v, 0, kHlsMax);
            s.rgb = colourOfHls(s.hls);
          } else {
            const int b = std::clamp(v, 0, 255);
            s.rgb = rgb(id == cid::red ? b : redOf(s.rgb), id == cid::green ? b : greenOf(s.rgb),
                        id == cid::blue ? b : blueOf(s.rgb));
            s.hls = hlsOf(s.rgb);
          }
          // Show the rest without rewriting the field being typed in.
          s.updating = true;
          const int ids[] = {cid::hue, cid::saturation, cid::lum, cid::red, cid::green, cid::blue};
          const int values[] = {s.hls.hue,    s.hls.saturation, s.hls.luminance,
                                redOf(s.rgb), greenOf(s.rgb),   blueOf(s.rgb)};
          for (int k = 0; k < 6; ++k)
            if (ids[k] != id && (hlsField ? k >= 3 : k < 3))
              setDialogItemInt(dlg, ids[k], values[k]);
          s.updating = false;
          for (int p : {cid::sample, cid::spectrum, cid::luminance})
            invalidateRect(dialogItem(dlg, p), nullptr, true);
          return 1;
        }
        case cid::ok:
          if (code == bn::clicked) {
            c.result = s.rgb;
            endDialog(dlg, id::ok);
          }
          return 1;
        default: return 0;
      }
    }
    default: return 0;
  }
}

}  // namespace

Hls hlsOf(Colour c) {
  const int r = redOf(c), g = greenOf(c), b = blueOf(c);
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  Hls out;
  out.luminance = ((mx + mn) * kHlsMax + 255) / 510;
  if (mx == mn) {
    out.saturation = 0;
    out.hue = 160;  // grey: a hue that stays put
    return out;
  }
  const int d = mx - mn;
  if (out.luminance <= kHlsMax / 2)
    out.saturation = (d * kHlsMax + (mx + mn) / 2) / (mx + mn);
  else
    out.saturation = (d * kHlsMax + (510 - mx - mn) / 2) / (510 - mx - mn);
  const double rc = double(mx - r) / d, gc = double(mx - g) / d, bc = double(mx - b) / d;
  double h;
  if (r == mx)
    h = bc - gc;
  else if (g == mx)
    h = 2 + rc - bc;
  else
    h = 4 + gc - rc;
  h = h * kHlsMax / 6.0;
  if (h < 0) h += kHlsMax;
  out.hue = static_cast<int>(std::lround(h)) % kHlsMax;
  return out;
}

Colour colourOfHls(const Hls& x) {
  const double l = x.luminance / double(kHlsMax), s = x.saturation / double(kHlsMax);
  if (x.saturation == 0) {
    const int v = static_cast<int>(std::lround(l * 255));
    return rgb(v, v, v);
  }
  const double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
  const double p = 2 * l - q;
  auto channel = [&](double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    double v;
    if (t < 1.0 / 6)
      v = p + (q - p) * 6 * t;
    else if (t < 0.5)
      v = q;
    else if (t < 2.0 / 3)
      v = p + (q - p) * (2.0 / 3 - t) * 6;
    else
      v = p;
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  const double h = x.hue / double(kHlsMax);
  return rgb(channel(h + 1.0 / 3), channel(h), channel(h - 1.0 / 3));
}

bool chooseColour(ChooseColour& c) {
  dialogs::setCommonDialogError(0);
  ensureClasses();
  auto s = std::make_shared<ColourState>();
  s->cc = &c;
  s->basic = basicColours();
  const std::array<Colour, 16> customBefore = c.custom;
  const LResult r =
      dialogBox(colourLayout(c), c.owner, [s](Window dlg, std::uint32_t m, WParam wp, LParam lp) {
        return colourProc(*s, dlg, m, wp, lp);
      });
  if (r < 0) dialogs::setCommonDialogError(cderr::dialogFailure);
  if (r != id::ok) c.custom = customBefore;
  return r == id::ok;
}

namespace test {

void answerColourDialog(Colour colour) {
  answerDialog([colour](Window dlg) {
    if (!isVisible(dialogItem(dlg, colourDialogId::red)))
      sendMessage(dlg, msg::command, makeWParam(colourDialogId::defineCustom, bn::clicked), 0);
    setDialogItemInt(dlg, colourDialogId::red, redOf(colour));
    setDialogItemInt(dlg, colourDialogId::green, greenOf(colour));
    setDialogItemInt(dlg, colourDialogId::blue, blueOf(colour));
    sendMessage(dlg, msg::command, makeWParam(colourDialogId::ok, bn::clicked),
                static_cast<LParam>(dialogItem(dlg, colourDialogId::ok)));
  });
}

}  // namespace test

}  // namespace pl
