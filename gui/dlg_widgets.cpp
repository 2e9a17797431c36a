// The widget creators, the focus list, the colour-combo painter and the
// moving and removal of widgets.
#include "gui/dlg_widgets.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "graphics/device_records.h"
#include "graphics/dialog_display.h"
#include "gui/control_ids.h"
#include "gui/dlg_values.h"
#include "gui/gui_fonts.h"
#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

namespace {

constexpr const char* kEditClass = "EditBoxClass";
constexpr const char* kListClass = "ListBoxClass";
constexpr const char* kSystemListClass = "ListBox";
constexpr const char* kButtonClass = "PushButtonClass";
constexpr const char* kComboClass = "ComboBoxClass";
constexpr const char* kStaticClass = "StaticClass";
constexpr const char* kIconClass = "IconClass";
constexpr const char* kOwnerButtonClass = "OwnerButtonClass";
constexpr const char* kOwnerMenuClass = "OwnerMenuClass";
constexpr const char* kBitmapClass = "BitmapClass";

// Style bits of labels and frames in the toolkit's static class.
constexpr std::uint32_t kLabelBase = 0x20;
constexpr std::uint32_t kFilledFrame = 0x24;
constexpr int kEditPassword = 2;
constexpr int kEditReadOnly = 3;
constexpr int kNoIntegralHeight = 256;
constexpr int kColumnWidthScale = 120;
constexpr int kLargeFontAlignment = 10;
constexpr int kLabelCentred = 2;
constexpr int kLabelRight = 3;

constexpr std::uint32_t kChildVisible = pl::ws::child | pl::ws::visible;

struct Rect4 {
  int x = 0, y = 0, w = 0, h = 0;
};

Rect4 scaled(int row, int x, int y, int w, int h) {
  Rect4 r;
  dlgScaleRect(row, x, y, w, h, r.x, r.y, r.w, r.h);
  return r;
}

void setFont(GxHandle control, GxObject font) {
  if (control) pl::sendMessage(yv::toWindow(control), pl::ctl::setFont, font, 0);
}

template <typename Record>
void place(Record& rec, int id, const Rect4& r, GxHandle window) {
  rec.id = id;
  rec.x = r.x;
  rec.y = r.y;
  rec.width = r.w;
  rec.height = r.h;
  rec.window = window;
  rec.colour = -1;
}

std::string text(const char* t) { return t != nullptr ? std::string(t) : std::string(); }
std::string cut(const char* t, int most) {
  std::string s = text(t);
  if (static_cast<int>(s.size()) > most) s.resize(static_cast<std::size_t>(most));
  return s;
}

GxHandle ownerControl(int row, bool menu, const char* first, const char* second, int id,
                      int controlUserId, int x, int y, int w, int h, int momentary) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  GxHandle window = gxCreateControl(menu ? kOwnerMenuClass : kOwnerButtonClass, text(first),
                                    kChildVisible | pl::ws::border | pl::bs::ownerDraw, x, y, w, h,
                                    r->window, controlUserId);
  setFont(window, r->font);
  Dlg_Owner_Button rec;
  place(rec, id, {x, y, w, h}, window);
  rec.momentary = momentary;
  rec.controlUserId = controlUserId;
  rec.first = cut(first, kDlgOwnerTextChars);
  rec.second = cut(second, kDlgOwnerTextChars);
  (menu ? r->ownerMenus : r->ownerButtons).push_back(rec);
  dlgAddFocus(row, menu ? kDlgOwnerMenu : kDlgOwnerButton, window, id);
  return window;
}

void ownerRows(int row, bool menu, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
               int perLine, int momentary) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r || items == nullptr || n < 1) return;
  Rect4 origin = scaled(row, x, y, 0, 0);
  int cx = origin.x, cy = origin.y;
  for (int i = 0; i < n; ++i) {
    ownerControl(row, menu, items[i].first, items[i].second, items[i].id, items[i].controlUserId,
                 cx, cy, w, h, momentary);
    cx += w;
    if (perLine > 0 && (i + 1) % perLine == 0) {
      cx = origin.x;
      cy += h;
    }
  }
}

int ownerColumns(int row, bool menu, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
                 int perColumn, int momentary) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r || items == nullptr || n < 1) return n;
  Rect4 origin = scaled(row, x, y, 0, 0);
  int cx = origin.x, cy = origin.y;
  for (int i = 0; i < n; ++i) {
    ownerControl(row, menu, items[i].first, items[i].second, items[i].id, items[i].controlUserId,
                 cx, cy, w, h, momentary);
    cy += h;
    if (perColumn > 0 && (i + 1) % perColumn == 0) {
      cy = origin.y;
      cx += menu ? w : 2 * w + 3;
    }
  }
  return n;
}

pl::Colour entryColour(int colour, int green, int blue) {
  if (green == -1) return get_pen_rgb(colour);
  return static_cast<pl::Colour>((colour & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// A visible child control of the class in the row's font and focus order
// (the row must be live).
struct Made_Control {
  GxHandle window = 0;
  Rect4 px;
};

Made_Control focusControl(int row, const char* cls, const char* caption, std::uint32_t style,
                          int kind, int id, int x, int y, int w, int h) {
  Dlg_Row* r = yv::dialogRow(row);
  Made_Control made;
  made.px = scaled(row, x, y, w, h);
  made.window = gxCreateControl(cls, text(caption), kChildVisible | style, made.px.x, made.px.y,
                                made.px.w, made.px.h, r->window, id);
  setFont(made.window, r->font);
  dlgAddFocus(row, kind, made.window, id);
  return made;
}

}  // namespace

namespace yv {

std::uint32_t pushButtonStyle(int flags) {
  if (flags & kDlgButtonDefault) return pl::bs::defPushButton | pl::ws::tabStop;
  if (flags & kDlgButtonDisabled) return pl::bs::pushButton | pl::ws::disabled;
  return pl::bs::pushButton | pl::ws::tabStop;
}

char captionMnemonic(const std::string& caption) {
  std::size_t amp = caption.find('&');
  if (amp == std::string::npos || amp + 1 >= caption.size()) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
}

}  // namespace yv

// ---- creators

GxHandle dlgEditBox(int row, const char* initial, int styleCode, int id, int x, int y, int w,
                    int h) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  Rect4 px = scaled(row, x, y, w, h);
  std::uint32_t style = kChildVisible | pl::ws::tabStop | pl::es::autoHScroll;
  if (styleCode == kEditPassword) style |= pl::es::password;
  if (styleCode == kEditReadOnly) style |= pl::es::readOnly;
  GxHandle window = gxCreateControlEx(kEditClass, text(initial), style, pl::wsx::clientEdge, px.x,
                                      px.y, px.w, px.h, r->window, id);
  if (window && styleCode == kEditReadOnly)
    pl::sendMessage(yv::toWindow(window), pl::em::setReadOnly, 1, 0);
  setFont(window, r->font);
  dlgAddFocus(row, kDlgEdit, window, id);
  Dlg_Edit_Box rec;
  place(rec, id, px, window);
  rec.charWidth = r->charWidth;
  rec.style = styleCode;
  yv::dialogRow(row)->editBoxes.push_back(rec);
  return window;
}

GxHandle dlgEditBoxMsg(int row, int message, int styleCode, int id, int x, int y, int w, int h) {
  std::string t = dlgMsgText(message);
  return dlgEditBox(row, t.c_str(), styleCode, id, x, y, w, h);
}

GxHandle dlgSpinEdit(int row, int id, int x, int y, int w, int h, int minimum, int maximum,
                     int position) {
  GxHandle edit = dlgEditBox(row, nullptr, 1, id, x, y, w, h);
  Dlg_Row* r = yv::dialogRow(row);
  if (!r || !edit) return edit;
  Rect4 px = scaled(row, x, y, w, h);
  // The up-down control takes its own width from the edit box it sits in:
  // as wide as the edit box it would leave nothing of it.
  int spinWidth = std::min(pl::systemMetric(pl::Metric::scrollBarWidth), px.w / 2);
  int spin = gxCreateSpin(r->window, edit, spinWidth, px.h, minimum, maximum, position);
  Dlg_Spin_Edit rec;
  place(rec, id, px, edit);
  rec.spinIndex = spin;
  rec.spinWindow = spin >= 0 ? gxWindowHandle(spin) : 0;
  r->spinEdits.push_back(rec);
  return edit;
}

GxHandle dlgBitmap(int row, int id, int controlUserId, const char* name, int, int x, int y, int w,
                   int h) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  Rect4 px = scaled(row, x, y, w, h);
  GxHandle window = gxCreateControl(kBitmapClass, "", kChildVisible | pl::bs::ownerDraw, px.x, px.y,
                                    px.w, px.h, r->window, controlUserId);
  Dlg_Bitmap rec;
  place(rec, id, px, window);
  rec.controlUserId = controlUserId;
  rec.name = cut(name, kDlgCaptionChars);
  r->bitmaps.push_back(rec);
  return window;
}

int dlgGraphicArea(int row, int id, int x, int y, int w, int h, unsigned char border,
                   Dlg_Area_Paint paint, int unitMode) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return -1;
  Rect4 px{x, y, w, h};
  if (unitMode == 0) {
    px = scaled(row, x, y, w, h);
  } else if (unitMode == 2) {
    Rect4 at = scaled(row, x, y, 0, 0);
    px.x = at.x;
    px.y = at.y;
  }
  int index = gxCreateGraphicWindow(r->window, px.x, px.y, px.w, px.h, border);
  if (index < 0) return -1;
  gxShowWindow(index);
  Dlg_Graphic_Area rec;
  place(rec, id, px, gxWindowHandle(index));
  rec.index = index;
  rec.paint = paint;
  r->graphicAreas.push_back(rec);
  return index;
}

GxHandle dlgComboBox(int row, int type, int id, int x, int y, int w, int h) {
  if (!yv::dialogRow(row)) return 0;
  std::uint32_t kind = type == 2   ? pl::cbs::dropDown
                       : type == 3 ? pl::cbs::dropDownList
                                   : pl::cbs::simple;
  const Made_Control made =
      focusControl(row, kComboClass, "", pl::ws::verticalScroll | pl::cbs::autoHScroll | kind,
                   kDlgCombo, id, x, y, w, h);
  Dlg_Combo_Box rec;
  place(rec, id, made.px, made.window);
  rec.type = type;
  yv::dialogRow(row)->comboBoxes.push_back(rec);
  return made.window;
}

GxHandle dlgColourCombo(int row, int extraStyle, int id, int x, int y, int w, int h,
                        Dlg_Item_Painter painter) {
  if (!yv::dialogRow(row)) return 0;
  const std::uint32_t style = pl::ws::verticalScroll | pl::cbs::hasStrings |
                              pl::cbs::ownerDrawFixed | static_cast<std::uint32_t>(extraStyle);
  const Made_Control made =
      focusControl(row, kComboClass, "", style, kDlgColourCombo, id, x, y, w, h);
  Dlg_Colour_Combo rec;
  place(rec, id, made.px, made.window);
  rec.extraStyle = extraStyle;
  rec.painter = painter;
  rec.factor = 1;
  yv::dialogRow(row)->colourCombos.push_back(rec);
  return made.window;
}

GxHandle dlgPaletteCombo(int row, int extraStyle, int id, int x, int y, int w, int h, int factor) {
  GxHandle window = dlgColourCombo(row, extraStyle, id, x, y, w, h, dlgPaintColourItem);
  dlgSetColourFactor(row, id, factor);
  return window;
}

GxHandle dlgStyleList(int row, int extraStyle, int id, int x, int y, int w, int h,
                      Dlg_Item_Painter painter) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  Rect4 px = scaled(row, x, y, w, h);
  std::uint32_t style = kChildVisible | pl::ws::border | pl::ws::verticalScroll |
                        pl::lbs::ownerDrawFixed | pl::lbs::hasStrings | pl::lbs::notify |
                        static_cast<std::uint32_t>(extraStyle);
  GxHandle window = gxCreateControl(kListClass, "", style, px.x, px.y, px.w, px.h, r->window, id);
  GxObject listFont = guiFonts.font[kMenuToolbarFont].font;
  setFont(window, listFont ? listFont : r->font);
  dlgAddFocus(row, kDlgStyleList, window, id);
  Dlg_Style_List rec;
  place(rec, id, px, window);
  rec.extraStyle = extraStyle;
  rec.painter = painter;
  yv::dialogRow(row)->styleLists.push_back(rec);
  return window;
}

GxHandle dlgListBox(int row, int extraStyle, int id, int x, int y, int w, int h) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  Rect4 px = scaled(row, x, y, w, h);
  if (r->baseY > 0) {
    int lines = (px.h - 2) / r->baseY;
    if (extraStyle != kNoIntegralHeight) px.h = lines * r->baseY + 2;
  }
  bool system = id < 0;
  int userId = system ? -id : id;
  std::uint32_t style = kChildVisible | pl::ws::verticalScroll | pl::ws::horizontalScroll |
                        pl::lbs::notify | pl::lbs::useTabStops |
                        static_cast<std::uint32_t>(extraStyle);
  GxHandle window =
      gxCreateControlEx(system ? kSystemListClass : kListClass, "", style, pl::wsx::clientEdge,
                        px.x, px.y, px.w, px.h, r->window, userId);
  if (window && x > 0)
    pl::sendMessage(yv::toWindow(window), pl::lb::setColumnWidth,
                    static_cast<pl::WParam>(px.x * kColumnWidthScale / x), 0);
  setFont(window, r->font);
  dlgAddFocus(row, kDlgList, window, userId);
  Dlg_List_Box rec;
  place(rec, userId, px, window);
  rec.extraStyle = extraStyle;
  yv::dialogRow(row)->listBoxes.push_back(rec);
  return window;
}

GxHandle dlgGroupBox(int row, const char* caption, int x, int y, int w, int h) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  Rect4 px = scaled(row, x, y, w, h);
  GxHandle window = gxCreateControl(kButtonClass, text(caption), kChildVisible | pl::bs::groupBox,
                                    px.x, px.y, px.w, px.h, r->window, 0);
  setFont(window, r->font);
  Dlg_Group_Box rec;
  place(rec, 0, px, window);
  rec.caption = cut(caption, kDlgCaptionChars);
  r->groupBoxes.push_back(rec);
  return window;
}

GxHandle dlgGroupBoxMsg(int row, int message, int x, int y, int w, int h) {
  std::string t = dlgMsgText(message);
  return dlgGroupBox(row, t.c_str(), x, y, w, h);
}

GxHandle dlgIcon(int row, const char*, int icon, int x, int y, int w, int h) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  Rect4 px = scaled(row, x, y, w, h);
  px.w = pl::systemMetric(pl::Metric::iconWidth);
  px.h = pl::systemMetric(pl::Metric::iconHeight);
  GxHandle window =
      gxCreateControl(kIconClass, "", kChildVisible, px.x, px.y, px.w, px.h, r->window, icon);
  Dlg_Icon rec;
  place(rec, icon, px, window);
  r->icons.push_back(rec);
  return window;
}

GxHandle dlgOwnerButton(int row, const char* first, const char* second, int id, int controlUserId,
                        int x, int y, int w, int h, int momentary) {
  return ownerControl(row, false, first, second, id, controlUserId, x, y, w, h, momentary);
}

GxHandle dlgOwnerMenu(int row, const char* first, const char* second, int id, int controlUserId,
                      int x, int y, int w, int h, int momentary) {
  return ownerControl(row, true, first, second, id, controlUserId, x, y, w, h, momentary);
}

GxHandle dlgPushButton(int row, const char* caption, int flags, int id, int x, int y, int w,
                       int h) {
  if (!yv::dialogRow(row)) return 0;
  const Made_Control made = focusControl(row, kButtonClass, caption, yv::pushButtonStyle(flags),
                                         kDlgPushButton, id, x, y, w, h);
  Dlg_Row* r = yv::dialogRow(row);
  Dlg_Push_Button rec;
  place(rec, id, made.px, made.window);
  rec.flags = flags;
  rec.caption = cut(caption, kDlgCaptionChars);
  rec.mnemonic = yv::captionMnemonic(rec.caption);
  if (flags == kDlgButtonDefault) r->defaultButton = static_cast<int>(r->pushButtons.size());
  r->pushButtons.push_back(rec);
  return made.window;
}

GxHandle dlgPushButtonMsg(int row, int message, int flags, int id, int x, int y, int w, int h) {
  std::string t = dlgMsgText(message);
  return dlgPushButton(row, t.c_str(), flags, id, x, y, w, h);
}

GxHandle dlgRadioButton(int row, const char* caption, int group, int id, int x, int y, int w,
                        int h) {
  if (!yv::dialogRow(row)) return 0;
  const Made_Control made =
      focusControl(row, kButtonClass, caption, pl::bs::radioButton, kDlgRadio, id, x, y, w, h);
  Dlg_Radio_Button rec;
  place(rec, id, made.px, made.window);
  rec.group = group;
  rec.caption = cut(caption, kDlgCheckCaptionChars);
  yv::dialogRow(row)->radioButtons.push_back(rec);
  return made.window;
}

GxHandle dlgRadioButtonMsg(int row, int message, int group, int id, int x, int y, int w, int h) {
  std::string t = dlgMsgText(message);
  return dlgRadioButton(row, t.c_str(), group, id, x, y, w, h);
}

GxHandle dlgCheckBox(int row, const char* caption, int id, int x, int y, int w, int h) {
  if (!yv::dialogRow(row)) return 0;
  const Made_Control made =
      focusControl(row, kButtonClass, caption, pl::bs::autoCheckBox, kDlgCheckBox, id, x, y, w, h);
  Dlg_Check_Box rec;
  place(rec, id, made.px, made.window);
  rec.caption = cut(caption, kDlgCheckCaptionChars);
  yv::dialogRow(row)->checkBoxes.push_back(rec);
  return made.window;
}

GxHandle dlgCheckBoxMsg(int row, int message, int id, int x, int y, int w, int h) {
  std::string t = dlgMsgText(message);
  return dlgCheckBox(row, t.c_str(), id, x, y, w, h);
}

int dlgCheckBoxColumn(int row, const char* const* captions, int n, int firstId, int x, int y, int w,
                      int h) {
  for (int i = 0; i < n; ++i)
    dlgCheckBox(row, captions != nullptr ? captions[i] : nullptr, firstId + i, x, y + i * h, w, h);
  return n;
}

GxHandle dlgFrame(int row, int id, int value, unsigned char filled, int x, int y, int w, int h) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  Rect4 px = scaled(row, x, y, w, h);
  std::uint32_t style = filled ? kFilledFrame : (pl::ss::sunken | kLabelBase);
  GxHandle window = gxCreateControl(kStaticClass, "", kChildVisible | style, px.x, px.y, px.w, px.h,
                                    r->window, id);
  setFont(window, r->font);
  Dlg_Frame rec;
  place(rec, id, px, window);
  rec.filled = filled;
  rec.value = value;
  r->frames.push_back(rec);
  return window;
}

GxHandle dlgLabel(int row, const char* label, int alignment, int id, int x, int y, int w, int h) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  GxObject font = r->font;
  if (alignment < 0) {
    alignment = -alignment;
    if (alignment > kLargeFontAlignment) {
      alignment /= kLargeFontAlignment;
      font = Screen_Setup.largeFont;
    } else {
      font = Screen_Setup.smallFont;
    }
    if (!font) font = r->font;
  }
  // Measured: the text as the label draws it, so that it is never cut.
  if (w == -1) w = label != nullptr ? yv::textUnitsInFont(row, font, label) : 1;
  Rect4 px = scaled(row, x, y, w, h);
  std::uint32_t style = kLabelBase;
  if (alignment == kLabelCentred) style += 1;
  if (alignment == kLabelRight) style += 2;
  GxHandle window = gxCreateControl(kStaticClass, text(label), kChildVisible | style, px.x, px.y,
                                    px.w, px.h, r->window, id);
  setFont(window, font);
  Dlg_Label rec;
  place(rec, id, px, window);
  rec.style = static_cast<int>(style);
  rec.text = cut(label, kDlgCaptionChars);
  r->labels.push_back(rec);
  return window;
}

GxHandle dlgLabelMsg(int row, int message, int alignment, int id, int x, int y, int w, int h) {
  std::string t = dlgMsgText(message);
  return dlgLabel(row, t.c_str(), alignment, id, x, y, w, h);
}

// ---- grids

void dlgOwnerButtonRows(int row, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
                        int perLine, int, int momentary) {
  ownerRows(row, false, items, n, x, y, w, h, perLine, momentary);
}

int dlgOwnerButtonColumns(int row, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
                          int, int perColumn, int momentary) {
  return ownerColumns(row, false, items, n, x, y, w, h, perColumn, momentary);
}

void dlgOwnerMenuRows(int row, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
                      int perLine, int, int momentary) {
  ownerRows(row, true, items, n, x, y, w, h, perLine, momentary);
}

int dlgOwnerMenuColumns(int row, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
                        int, int perColumn, int momentary) {
  return ownerColumns(row, true, items, n, x, y, w, h, perColumn, momentary);
}

// ---- colour combos

void dlgSetColourEntry(int row, int id, int entry, int first, int green, int blue, int second,
                       int green2, int blue2) {
  int k = dlgFindControl(row, kDlgColourCombo, id);
  if (k < 0) return;
  entry = std::clamp(entry, 0, kDlgColourEntries - 1);
  Dlg_Colour_Combo& c =
      dlgTable.rows[static_cast<std::size_t>(row)].colourCombos[static_cast<std::size_t>(k)];
  c.entries[static_cast<std::size_t>(entry)] = {first, green, blue, second, green2, blue2};
}

void yvSetColourEntry(int& row, int& id, int& entry, int& first, int& green, int& blue, int& second,
                      int& green2, int& blue2) {
  dlgSetColourEntry(row, id, entry, first, green, blue, second, green2, blue2);
}

void dlgSetColourFactor(int row, int id, int factor) {
  int k = dlgFindControl(row, kDlgColourCombo, id);
  if (k < 0) return;
  dlgTable.rows[static_cast<std::size_t>(row)].colourCombos[static_cast<std::size_t>(k)].factor =
      factor;
}

int dlgSwatchWidth(int e, int factor) {
  if (factor == 1) return e;
  int d = factor > 10 ? 10 : 1;
  return e * factor / d;
}

void dlgPaintColourItem(const Dlg_Draw_Item& q) {
  bool selected = (q.state & kDlgItemSelected) != 0;
  pl::Rect rect{q.left, q.top, q.right, q.bottom};
  pl::Colour back = pl::getSysColour(selected ? pl::SysColour::Highlight : pl::SysColour::Window);
  pl::fillRect(q.dc, rect,
               pl::getSysColourBrush(selected ? pl::SysColour::Highlight : pl::SysColour::Window));
  pl::setBkColour(q.dc, back);

  std::string itemText;
  pl::Window combo = yv::toWindow(q.control);
  if (q.itemId >= 0)
    pl::sendMessage(combo, pl::cb::getLBText, static_cast<pl::WParam>(q.itemId),
                    reinterpret_cast<pl::LParam>(&itemText));
  int row = dlgRowOfWindow(gxFindWindow(yv::toHandle(pl::parentOf(combo))));
  int k = dlgFindControl(row, kDlgColourCombo, dlgControlUserId(q.controlId));
  Dlg_Colour_Entry entry;
  int factor = 1;
  if (k >= 0 && q.itemId >= 0) {
    const Dlg_Colour_Combo& c =
        dlgTable.rows[static_cast<std::size_t>(row)].colourCombos[static_cast<std::size_t>(k)];
    if (q.itemId < kDlgColourEntries) entry = c.entries[static_cast<std::size_t>(q.itemId)];
    factor = c.factor;
  }
  int e = (q.bottom - q.top) - 2;
  int swatch = dlgSwatchWidth(e, factor);
  if (q.itemId >= 0 && entry.first != -1) {
    pl::Hbrush b = pl::createSolidBrush(entryColour(entry.first, entry.green, entry.blue));
    pl::fillRect(q.dc, {q.left + 1, q.top + 1, q.left + 1 + swatch, q.top + 1 + e}, b);
    pl::deleteObject(b);
  }
  if (q.itemId >= 0 && entry.second != -1) {
    pl::Hbrush b = pl::createSolidBrush(entryColour(entry.second, entry.green2, entry.blue2));
    pl::fillRect(q.dc, {q.left + 1, q.top + 1 + e / 2, q.left + 1 + swatch, q.top + 1 + e}, b);
    pl::deleteObject(b);
  }
  pl::setBkMode(q.dc, pl::BkMode::Transparent);
  pl::setTextColour(
      q.dc, pl::getSysColour(selected ? pl::SysColour::HighlightText : pl::SysColour::WindowText));
  unsigned align = pl::setTextAlign(q.dc, 0);
  pl::textOut(q.dc, q.left + swatch + 4, q.top, itemText);
  pl::setTextAlign(q.dc, align);
  if (q.state & kDlgItemFocus) pl::drawFocusRect(q.dc, rect);
}

int dlgMeasureComboItem() { return dlgFonts.plainSet.baseY + 2; }

// ---- focus list and control ids

void dlgAddFocus(int row, int kind, GxHandle window, int id) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return;
  if (r->focus.size() == r->focus.capacity()) r->focus.reserve(r->focus.size() + kDlgFocusStep);
  r->focus.push_back({kind, window, id});
}

int dlgControlUserId(int controlId) { return gxControlValue(controlId); }

// ---- removal and moving

void dlgRemovePushButton(int row, int id) {
  int k = dlgFindControl(row, kDlgPushButton, id);
  if (k < 0) return;
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  GxHandle window = r.pushButtons[static_cast<std::size_t>(k)].window;
  if (window) gxCC(window);
  r.pushButtons.erase(r.pushButtons.begin() + k);
  // The focus list and the designated default follow the records.
  r.focus.erase(std::remove_if(r.focus.begin(), r.focus.end(),
                               [&](const Dlg_Focus_Entry& e) {
                                 return e.kind == kDlgPushButton && e.window == window;
                               }),
                r.focus.end());
  if (r.defaultButton == k) {
    r.defaultButton = -1;
  } else if (r.defaultButton > k) {
    r.defaultButton -= 1;
  }
}

void dlgDestroyBitmaps(int row) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return;
  for (const Dlg_Bitmap& b : r->bitmaps) {
    if (b.window) gxCC(b.window);
  }
  r->bitmaps.clear();
}

int dlgMoveControl(int row, int kind, int id, int x, int y, int w, int h) {
  if (kind != kDlgList && kind != kDlgLabel && kind != kDlgFrame && kind != kDlgGraphicArea)
    return kDlgNoSuchOperation;
  int k = dlgFindControl(row, kind, id);
  if (k < 0) return k;
  Rect4 px = scaled(row, x, y, w, h);
  if (px.w < 1 || px.h < 1) return kDlgEmptyRect;
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  auto move = [&](Dlg_Widget& rec) {
    rec.x = px.x;
    rec.y = px.y;
    rec.width = px.w;
    rec.height = px.h;
  };
  std::size_t i = static_cast<std::size_t>(k);
  switch (kind) {
    case kDlgList:
      move(r.listBoxes[i]);
      pl::moveWindow(yv::toWindow(r.listBoxes[i].window), px.x, px.y, px.w, px.h);
      break;
    case kDlgLabel:
      move(r.labels[i]);
      pl::moveWindow(yv::toWindow(r.labels[i].window), px.x, px.y, px.w, px.h);
      break;
    case kDlgFrame:
      move(r.frames[i]);
      pl::moveWindow(yv::toWindow(r.frames[i].window), px.x, px.y, px.w, px.h);
      break;
    default:
      move(r.graphicAreas[i]);
      gxMoveWindow(r.graphicAreas[i].index, px.x, px.y, px.w, px.h);
      break;
  }
  return 1;
}

int dlgShowList(int row, int kind, int id, int flag) {
  if (kind != kDlgList) return kDlgNoSuchOperation;
  GxHandle window = yv::dialogWidgetWindow(row, kind, id);
  if (!window) return 0;
  pl::showWindow(yv::toWindow(window), flag ? pl::sw::show : pl::sw::hide);
  if (flag) pl::updateWindow(yv::toWindow(window));
  return 0;
}

// ---- lookups by handle

int dlgIconId(GxHandle handle) {
  if (!handle) return 0;
  for (int i = 0; i < dlgTable.count; ++i) {
    const Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (const Dlg_Icon& icon : r->icons) {
      if (icon.window == handle) return icon.id;
    }
  }
  return 0;
}

int dlgBitmapId(int row, GxHandle handle) {
  const Dlg_Row* r = yv::dialogRow(row);
  if (!r || !handle) return -1;
  for (const Dlg_Bitmap& b : r->bitmaps) {
    if (b.window == handle) return b.id;
  }
  return -1;
}

int dlgStyleListFlag(int row, GxHandle handle) {
  const Dlg_Row* r = yv::dialogRow(row);
  if (!r || !handle) return 0;
  for (const Dlg_Style_List& s : r->styleLists) {
    if (s.window == handle) return s.extraStyle & 1;
  }
  return 0;
}
