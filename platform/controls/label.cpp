// The label class: texts with word wrap, frames, rectangles and images.
#include "platform/controls/label.h"

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"
#include "platform/window/resources.h"

namespace pl {

namespace {

using namespace controls;

struct LabelState {
  Hfont font = 0;
  Hbitmap image = 0;
  bool ownsImage = false;
};

StateTable<LabelState>& states() {
  static StateTable<LabelState> t;
  return t;
}

// Lines of the text broken at newlines and, when wrap is set, between words
// so that each fits the width.
std::vector<std::string> wrapLines(Hdc dc, const std::string& text, int width, bool wrap) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (!wrap) {
      lines.push_back(para);
    } else {
      std::string line;
      std::size_t i = 0;
      while (i <= para.size()) {
        std::size_t sp = para.find(' ', i);
        if (sp == std::string::npos) sp = para.size();
        const std::string word = para.substr(i, sp - i);
        const std::string tryLine = line.empty() ? word : line + " " + word;
        if (!line.empty() && textWidth(dc, stripMnemonic(tryLine)) > width) {
          lines.push_back(line);
          line = word;
        } else {
          line = tryLine;
        }
        i = sp + 1;
      }
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

void drawImage(Hdc dc, Hbitmap image, const Rect& area, bool centred) {
  Size sz;
  const SurfacePtr img = bitmapSurface(image);
  if (!img || !bitmapSize(image, sz)) return;
  const int x0 = centred ? area.left + (area.width() - sz.width) / 2 : area.left;
  const int y0 = centred ? area.top + (area.height() - sz.height) / 2 : area.top;
  for (int y = 0; y < sz.height; ++y)
    for (int x = 0; x < sz.width; ++x)
      if (area.contains(x0 + x, y0 + y)) setPixel(dc, x0 + x, y0 + y, colourOf(img->pixel(x, y)));
}

void paintLabel(Window w, Hdc dc) {
  LabelState* s = states().find(w);
  if (!s) return;
  const std::uint32_t style = styleOf(w);
  const std::uint32_t kind = style & ss::kindMask;
  Rect all = clientRect(w);
  const Hgdiobj oldFont = selectObject(dc, fontOrDefault(s->font));
  const Hbrush back = controlColours(w, dc, false);
  if (kind == ss::ownerDraw) {
    DrawItem di;
    di.controlType = odt::label;
    di.controlId = idOf(w);
    di.itemId = 0;
    di.action = oda::drawEntire;
    di.state = isEnabled(w) ? 0 : ods::disabled;
    di.item = w;
    di.dc = dc;
    di.rect = all;
    sendMessage(parentOf(w), msg::drawItem, static_cast<WParam>(idOf(w)),
                reinterpret_cast<LParam>(&di));
    selectObject(dc, oldFont);
    return;
  }
  switch (kind) {
    case ss::blackRect: fillSolid(dc, all, getSysColour(SysColour::WindowFrame)); break;
    case ss::grayRect: fillSolid(dc, all, shadowColour()); break;
    case ss::whiteRect: fillSolid(dc, all, getSysColour(SysColour::Window)); break;
    default: fillRect(dc, all, back); break;
  }
  if (style & ss::sunken) {
    drawEdge(dc, all, false);
    all = {all.left + 2, all.top + 2, all.right - 2, all.bottom - 2};
  }
  switch (kind) {
    case ss::blackFrame: drawFrame(dc, all, getSysColour(SysColour::WindowFrame)); break;
    case ss::grayFrame: drawFrame(dc, all, shadowColour()); break;
    case ss::whiteFrame: drawFrame(dc, all, getSysColour(SysColour::Window)); break;
    case ss::etchedFrame:
      drawFrame(dc, {all.left, all.top, all.right - 1, all.bottom - 1}, shadowColour());
      drawFrame(dc, {all.left + 1, all.top + 1, all.right, all.bottom}, lightColour());
      break;
    case ss::icon:
    case ss::bitmap:
      if (s->image) drawImage(dc, s->image, all, kind == ss::icon || (style & ss::centreImage));
      break;
    case ss::left:
    case ss::centre:
    case ss::right:
    case ss::simple:
    case ss::leftNoWordWrap: {
      const unsigned horiz = kind == ss::centre  ? textAlign::centre
                             : kind == ss::right ? textAlign::right
                                                 : textAlign::left;
      const unsigned how =
          horiz | ((style & ss::noPrefix) ? 0u : textAlign::mnemonic) | textAlign::expandTabs;
      const bool wrap = kind == ss::left || kind == ss::centre || kind == ss::right;
      const int h = lineHeight(dc);
      int y = all.top;
      for (const std::string& line : wrapLines(dc, windowText(w), all.width(), wrap)) {
        if (y >= all.bottom) break;
        drawTextIn(dc, {all.left, y, all.right, std::min(all.bottom, y + h)}, line, how);
        y += h;
      }
      break;
    }
    default: break;
  }
  selectObject(dc, oldFont);
}

void setImage(Window w, LabelState& s, Hbitmap image, bool owns) {
  if (s.ownsImage && s.image) deleteObject(s.image);
  s.image = image;
  s.ownsImage = owns;
  invalidateRect(w, nullptr, true);
}

LResult labelProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  LabelState* s = states().find(w);
  if (LResult r = 0; s && fontMessage(w, m, wp, lp, s->font, r)) return r;
  switch (m) {
    case msg::create: {
      LabelState& n = states().make(w);
      const std::uint32_t kind = styleOf(w) & ss::kindMask;
      const auto* cp = reinterpret_cast<const CreateParams*>(lp);
      // An image kind named by its text shows that bitmap resource.
      if ((kind == ss::icon || kind == ss::bitmap) && cp && !cp->title.empty())
        if (SurfacePtr img = loadBitmap(cp->title)) setImage(w, n, bitmapFromSurface(img), true);
      return 0;
    }
    case msg::finalDestroy:
      if (s) setImage(w, *s, 0, false);
      states().erase(w);
      return 0;
    case msg::paint: return paintWith(w, [&](Hdc dc) { paintLabel(w, dc); });
    case msg::eraseBackground: return 1;
    case msg::setText:
    case msg::enable: invalidateRect(w, nullptr, true); return defaultWindowProc(w, m, wp, lp);
    case ctl::getDialogCode: return dlgc::staticText;
    case stm::setImage: {
      if (!s) return 0;
      const Hbitmap old = s->ownsImage ? 0 : s->image;
      setImage(w, *s, static_cast<Hbitmap>(lp), false);
      return old;
    }
    case stm::getImage: return s ? s->image : 0;
    case msg::hitTest:
      // Labels let clicks through to what is under them unless they notify.
      return (styleOf(w) & ss::notify) ? defaultWindowProc(w, m, wp, lp) : hit::client;
    case msg::leftDown:
      if (styleOf(w) & ss::notify) notifyParent(w, stn::clicked);
      return 0;
    case msg::leftDouble:
      if (styleOf(w) & ss::notify) notifyParent(w, stn::doubleClicked);
      return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerLabelClass() {
  registerControl(controlClass::label, labelProc, cs::doubleClicks, faceColour(), std::nullopt);
}
}  // namespace controls

}  // namespace pl
