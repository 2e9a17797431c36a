// The font dialog.
#include "platform/dialogs/font_dialog.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_kit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/dialogs/common_error.h"
#include "platform/dialogs/hook_first.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"

namespace pl {

namespace {

using namespace controls;
namespace fid = fontDialogId;

constexpr char kSampleClass[] = "#fontsample";
const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct NamedColour {
  const char* name;
  Colour colour;
};
const NamedColour kColours[] = {
    {"Black", rgb(0, 0, 0)},       {"Maroon", rgb(128, 0, 0)},    {"Green", rgb(0, 128, 0)},
    {"Olive", rgb(128, 128, 0)},   {"Navy", rgb(0, 0, 128)},      {"Purple", rgb(128, 0, 128)},
    {"Teal", rgb(0, 128, 128)},    {"Grey", rgb(128, 128, 128)},  {"Silver", rgb(192, 192, 192)},
    {"Red", rgb(255, 0, 0)},       {"Lime", rgb(0, 255, 0)},      {"Yellow", rgb(255, 255, 0)},
    {"Blue", rgb(0, 0, 255)},      {"Fuchsia", rgb(255, 0, 255)}, {"Aqua", rgb(0, 255, 255)},
    {"White", rgb(255, 255, 255)},
};

struct FontState {
  ChooseFont* cf = nullptr;
  LogFont chosen;
  int points = 10;
  Colour colour = 0;
};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int pixelsOfPoints(int points) { return -(points * 96 + 36) / 72; }
int pointsOfPixels(int height) {
  const int h = height < 0 ? -height : height;
  return h == 0 ? 12 : (h * 72 + 48) / 96;
}

LResult samplePartProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  if (m == msg::paint) {
    PaintInfo p = beginPaint(w);
    const Rect c = clientRect(w);
    fillSolid(p.dc, c, getSysColour(SysColour::Window));
    drawEdge(p.dc, c, false);
    if (const auto* s = reinterpret_cast<const FontState*>(userData(parentOf(w)))) {
      const Hfont f = createFont(s->chosen);
      const Hgdiobj old = selectObject(p.dc, f);
      setTextColour(p.dc, s->colour);
      drawTextIn(p.dc, {c.left + 2, c.top + 2, c.right - 2, c.bottom - 2}, "AaBbYyZz",
                 textAlign::centre | textAlign::vcentre);
      selectObject(p.dc, old);
      deleteObject(f);
    }
    endPaint(w, p);
    return 0;
  }
  if (m == msg::eraseBackground) return 1;
  return defaultWindowProc(w, m, wp, lp);
}

DialogTemplate fontLayout(const ChooseFont& c) {
  using namespace controlClass;
  const std::uint32_t tab = ws::tabStop, grp = ws::group;
  DialogTemplate t;
  t.title = c.title;
  t.width = 286;
  t.height = 160;
  t.items = {
      {label, "&Font:", 0, ss::left, 0, 7, 7, 98, 9},
      {comboBox, "", fid::face, cbs::simple | cbs::sort | tab | grp, 0, 7, 16, 98, 76},
      {label, "Font st&yle:", 0, ss::left, 0, 110, 7, 74, 9},
      {comboBox, "", fid::style, cbs::simple | tab | grp, 0, 110, 16, 74, 76},
      {label, "&Size:", 0, ss::left, 0, 190, 7, 36, 9},
      {comboBox, "", fid::size, cbs::simple | tab | grp, 0, 190, 16, 36, 76},
      {button, "Effects", fid::effectsGroup, bs::groupBox, 0, 7, 96, 98, 58},
      {button, "Stri&keout", fid::strikeOut, bs::autoCheckBox | tab | grp, 0, 13, 108, 80, 10},
      {button, "&Underline", fid::underline, bs::autoCheckBox | tab, 0, 13, 120, 80, 10},
      {label, "&Colour:", 0, ss::left, 0, 13, 132, 30, 9},
      {comboBox, "", fid::colour,
       cbs::dropDownList | cbs::ownerDrawFixed | cbs::hasStrings | tab | grp, 0, 44, 130, 56, 100},
      {button, "Sample", 0, bs::groupBox, 0, 110, 96, 116, 58},
      {kSampleClass, "", fid::sample, 0, 0, 116, 108, 104, 40},
      {button, "OK", fid::ok, bs::defPushButton | tab | grp, 0, 232, 16, 50, 14},
      {button, "Cancel", fid::cancel, bs::pushButton | tab, 0, 232, 34, 50, 14},
      {button, "&Help", fid::help, bs::pushButton | tab, 0, 232, 52, 50, 14},
  };
  return t;
}

std::string comboText(Window dlg, int id) { return windowText(dialogItem(dlg, id)); }

int findExact(Window combo, const std::string& t) {
  return static_cast<int>(sendMessage(combo, cb::findStringExact, static_cast<WParam>(-1),
                                      reinterpret_cast<LParam>(t.c_str())));
}

// Reads the fields into the chosen font; false with a message when one is wrong.
bool readFields(Window dlg, FontState& s, bool complain) {
  const std::string face = comboText(dlg, fid::face);
  const int faceAt = findExact(dialogItem(dlg, fid::face), face);
  const std::string sizeText = comboText(dlg, fid::size);
  char* end = nullptr;
  const long points = std::strtol(sizeText.c_str(), &end, 10);
  const bool sizeOk = !sizeText.empty() && end && *end == '\0' && points > 0 && points <= 1638;
  const ChooseFont& c = *s.cf;
  const bool inLimit = !(c.flags & cf::limitSize) || (points >= c.sizeMin && points <= c.sizeMax);
  if (complain) {
    if (faceAt < 0) {
      messageBox(dlg, "There is no font with that name.\nChoose a font from the list of fonts.",
                 c.title, mb::ok | mb::iconExclamation);
      return false;
    }
    if (!sizeOk) {
      messageBox(dlg, "Size must be a number.", c.title, mb::ok | mb::iconExclamation);
      return false;
    }
    if (!inLimit) {
      messageBox(dlg,
                 "Size must be between " + std::to_string(c.sizeMin) + " and " +
                     std::to_string(c.sizeMax) + " points.",
                 c.title, mb::ok | mb::iconExclamation);
      return false;
    }
  }
  if (faceAt >= 0) {
    std::string exact;
    sendMessage(dialogItem(dlg, fid::face), cb::getLBText, static_cast<WParam>(faceAt),
                reinterpret_cast<LParam>(&exact));
    s.chosen.faceName = exact;
  }
  if (sizeOk && inLimit) s.points = static_cast<int>(points);
  const int style = findExact(dialogItem(dlg, fid::style), comboText(dlg, fid::style));
  s.chosen.weight = style >= 2 ? weight::Bold : weight::Normal;
  s.chosen.italic = style == 1 || style == 3;
  s.chosen.height = pixelsOfPoints(s.points);
  s.chosen.width = 0;
  if (c.flags & cf::effects) {
    s.chosen.strikeOut = isDialogButtonChecked(dlg, fid::strikeOut) != 0;
    s.chosen.underline = isDialogButtonChecked(dlg, fid::underline) != 0;
    const int at = static_cast<int>(sendDialogItemMessage(dlg, fid::colour, cb::getCurSel, 0, 0));
    if (at >= 0) s.colour = kColours[at].colour;
  }
  return true;
}

void drawColourItem(const DrawItem& di) {
  if (di.itemId < 0 || di.itemId >= 16) return;
  const bool selected = di.state & ods::selected;
  fillSolid(di.dc, di.rect, getSysColour(selected ? SysColour::Highlight : SysColour::Window));
  const int side = di.rect.height() - 4;
  const Rect sw{di.rect.left + 2, di.rect.top + 2, di.rect.left + 2 + side * 2,
                di.rect.top + 2 + side};
  fillSolid(di.dc, sw, kColours[di.itemId].colour);
  drawFrame(di.dc, sw, darkColour());
  setTextColour(di.dc, getSysColour(selected ? SysColour::HighlightText : SysColour::WindowText));
  drawTextIn(di.dc, {sw.right + 4, di.rect.top, di.rect.right, di.rect.bottom},
             kColours[di.itemId].name, textAlign::vcentre);
  if (di.state & ods::focus) drawFocusRect(di.dc, di.rect);
}

LResult fontProc(FontState& s, Window dlg, std::uint32_t m, WParam wp, LParam lp) {
  ChooseFont& c = *s.cf;
  if (const LResult r = dialogs::hookFirst(c.hook, dlg, m, wp, lp)) return r;
  switch (m) {
    case ctl::initDialog: {
      setUserData(dlg, reinterpret_cast<std::uintptr_t>(&s));
      const Window face = dialogItem(dlg, fid::face), style = dialogItem(dlg, fid::style),
                   size = dialogItem(dlg, fid::size);
      for (const std::string& f : fontFamilies(c.flags & cf::fixedPitchOnly))
        sendMessage(face, cb::addString, 0, reinterpret_cast<LParam>(f.c_str()));
      for (const char* st : kStyles)
        sendMessage(style, cb::addString, 0, reinterpret_cast<LParam>(st));
      for (int z : kSizes)
        if (!(c.flags & cf::limitSize) || (z >= c.sizeMin && z <= c.sizeMax)) {
          const std::string t = std::to_string(z);
          sendMessage(size, cb::addString, 0, reinterpret_cast<LParam>(t.c_str()));
        }
      for (const NamedColour& nc : kColours)
        sendDialogItemMessage(dlg, fid::colour, cb::addString, 0,
                              reinterpret_cast<LParam>(nc.name));
      s.chosen = (c.flags & cf::initFont) ? c.font : LogFont{};
      if (s.chosen.faceName.empty()) s.chosen.faceName = "Arial";
      s.points = pointsOfPixels(s.chosen.height);
      s.colour = c.colour;
      int faceAt = findExact(face, s.chosen.faceName);
      if (faceAt < 0) faceAt = findExact(face, mappedFamily(s.chosen.faceName));
      sendMessage(face, cb::setCurSel, static_cast<WParam>(std::max(0, faceAt)), 0);
      const int styleIndex =
          (s.chosen.weight >= weight::SemiBold ? 2 : 0) + (s.chosen.italic ? 1 : 0);
      sendMessage(style, cb::setCurSel, static_cast<WParam>(styleIndex), 0);
      setWindowText(size, std::to_string(s.points));
      checkDialogButton(dlg, fid::strikeOut, s.chosen.strikeOut);
      checkDialogButton(dlg, fid::underline, s.chosen.underline);
      int colourAt = 0;
      for (int i = 0; i < 16; ++i)
        if (kColours[i].colour == s.colour) colourAt = i;
      sendDialogItemMessage(dlg, fid::colour, cb::setCurSel, static_cast<WParam>(colourAt), 0);
      if (!(c.flags & cf::effects))
        for (int id : {fid::strikeOut, fid::underline, fid::colour, fid::effectsGroup})
          showWindow(dialogItem(dlg, id), sw::hide);
      if (!(c.flags & cf::showHelp)) showWindow(dialogItem(dlg, fid::help), sw::hide);
      if (c.hook) c.hook(dlg, ctl::initDialog, wp, reinterpret_cast<LParam>(&c));
      return 1;
    }
    case msg::drawItem: {
      const auto* di = reinterpret_cast<const DrawItem*>(lp);
      if (di && di->controlId == fid::colour) {
        drawColourItem(*di);
        return 1;
      }
      return 0;
    }
    case msg::command: {
      const int id = loWord(wp);
      const int code = static_cast<std::int16_t>(hiWord(wp));
      if (id == fid::ok && code == bn::clicked) {
        if (readFields(dlg, s, true)) {
          c.font = s.chosen;
          c.pointSize = s.points * 10;
          c.colour = s.colour;
          endDialog(dlg, id::ok);
        }
        return 1;
      }
      if ((id == fid::face || id == fid::style || id == fid::size) &&
          (code == cbn::selChange || code == cbn::editChange)) {
        readFields(dlg, s, false);
        invalidateRect(dialogItem(dlg, fid::sample), nullptr, true);
        return 1;
      }
      if ((id == fid::strikeOut || id == fid::underline) ||
          (id == fid::colour && code == cbn::selChange)) {
        readFields(dlg, s, false);
        invalidateRect(dialogItem(dlg, fid::sample), nullptr, true);
        return 1;
      }
      return 0;
    }
    default: return 0;
  }
}

}  // namespace

std::vector<std::string> fontFamilies(bool fixedPitchOnly) {
  std::vector<std::string> out = fixedPitchOnly
                                     ? std::vector<std::string>{"Courier", "Courier New"}
                                     : std::vector<std::string>{"Arial", "Courier", "Courier New",
                                                                "MS Sans Serif", "Times New Roman"};
  if (FcInit()) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    if (fixedPitchOnly) FcPatternAddInteger(pat, FC_SPACING, FC_MONO);
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* fs = FcFontList(nullptr, pat, os)) {
      for (int i = 0; i < fs->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fs->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
          out.emplace_back(reinterpret_cast<const char*>(family));
      }
      FcFontSetDestroy(fs);
    }
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
  }
  std::sort(out.begin(), out.end(),
            [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
  out.erase(
      std::unique(out.begin(), out.end(),
                  [](const std::string& a, const std::string& b) { return lower(a) == lower(b); }),
      out.end());
  return out;
}

bool chooseFont(ChooseFont& c) {
  dialogs::setCommonDialogError(0);
  if (!classInfo(kSampleClass)) {
    WindowClass wc;
    wc.name = kSampleClass;
    wc.proc = samplePartProc;
    registerClass(wc);
  }
  auto s = std::make_shared<FontState>();
  s->cf = &c;
  const LResult r =
      dialogBox(fontLayout(c), c.owner, [s](Window dlg, std::uint32_t m, WParam wp, LParam lp) {
        return fontProc(*s, dlg, m, wp, lp);
      });
  if (r < 0) dialogs::setCommonDialogError(cderr::dialogFailure);
  return r == id::ok;
}

namespace test {

void answerFontDialog(const LogFont& font, Colour colour) {
  answerDialog([font, colour](Window dlg) {
    const Window face = dialogItem(dlg, fontDialogId::face);
    const LResult at = sendMessage(face, cb::findStringExact, static_cast<WParam>(-1),
                                   reinterpret_cast<LParam>(font.faceName.c_str()));
    if (at >= 0)
      sendMessage(face, cb::setCurSel, static_cast<WParam>(at), 0);
    else
      setWindowText(face, font.faceName);
    const int style = (font.weight >= weight::SemiBold ? 2 : 0) + (font.italic ? 1 : 0);
    sendMessage(dialogItem(dlg, fontDialogId::style), cb::setCurSel, static_cast<WParam>(style), 0);
    setWindowText(dialogItem(dlg, fontDialogId::size), std::to_string(pointsOfPixels(font.height)));
    checkDialogButton(dlg, fontDialogId::strikeOut, font.strikeOut);
    checkDialogButton(dlg, fontDialogId::underline, font.underline);
    for (int i = 0; i < 16; ++i)
      if (kColours[i].colour == colour)
        sendDialogItemMessage(dlg, fontDialogId::colour, cb::setCurSel, static_cast<WParam>(i), 0);
    sendMessage(dlg, msg::command, makeWParam(fontDialogId::ok, bn::clicked),
                static_cast<LParam>(dialogItem(dlg, fontDialogId::ok)));
  });
}

}  // namespace test

}  // namespace pl
