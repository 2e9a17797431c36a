/*
 * The editor's main window is built and run here: menu, toolbars, format lists, status bar and the
 * text window below them. Menu items, accelerators and toolbar buttons share one set of command
 * numbers, which the window procedure passes to main_command; choices in the format lists go to
 * combo_chosen instead. Commands change the document through its setters or through the text
 * window's commands, mostly within an undo step. In the other direction, refresh_states and
 * show_format copy the document's state back to the buttons and lists. The window handles, font
 * names and palette are kept in one shared state object, and the lists are filled from it just
 * once, so names and palette must be ready before the window is created.
 */
#include "editor/main_window.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "editor/debug_dumps.h"
#include "editor/document.h"
#include "editor/layout.h"
#include "editor/protocol.h"
#include "editor/startup.h"
#include "editor/text_window.h"
#include "editor/value_dialogs.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/rebar.h"
#include "platform/controls/standard_images.h"
#include "platform/controls/status_bar.h"
#include "platform/controls/toolbar.h"
#include "platform/controls/tooltip.h"
#include "platform/dialogs/colour_dialog.h"
#include "platform/files.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/reading_files.h"
#include "platform/system.h"
#include "platform/window/clipboard.h"
#include "platform/window/cursor.h"
#include "platform/window/message_box.h"

namespace yve {

// Made on first use and shared by the functions here; the handles in it are set one by one while
// the windows are created.
MainWindowState& main_state() {
  static MainWindowState s;
  return s;
}

namespace {

// The order is also that of the size lists: a chosen index is looked up here, and size_index goes
// the other way.
constexpr int kSizes[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct CommandText {
  int command;
  const char* text;
};
// These texts serve both the tooltips and the status bar. Bold, italic and underline appear twice
// because the button and its accelerator are separate commands.
constexpr CommandText kCommandTexts[] = {
    {1000, "Clear"},
    {1001, "Import Text File"},
    {1002, "Save"},
    {1003, "Export to Text File"},
    {1004, "Open Backup"},
    {1005, "Exit"},
    {1100, "Undo"},
    {1101, "Redo"},
    {1102, "Cut"},
    {1103, "Copy"},
    {1104, "Paste"},
    {1105, "Delete"},
    {1106, "Select All"},
    {1200, "Show Box"},
    {1201, "Zoom"},
    {1202, "Set background colour."},
    {1300, "Word Wrap"},
    {1301, "Set bounding box."},
    {1302, "Set line spacing, indenting and border."},
    {1303, "Set scale and font scale."},
    {1304, "Set default font."},
    {1305, "Set default font colour."},
    {1306, "Set default font width scale."},
    {1307, "Set width scale."},
    {1308, "Fit to Box"},
    {1309, "Resize Box to Text"},
    {1400, "Pickup Symbol Strings"},
    {1401, "Insert into Yorvane"},
    {1402, "Replace in Yorvane (Overwrite)"},
    {1403, "Define Box in Yorvane"},
    {1404, "Select Overwrite Text Block"},
    {1405, "Open Text Block"},
    {1500, "Open Help"},
    {2000, "Default Bold"},
    {2001, "Default Italic"},
    {2002, "Default Underline"},
    {2003, "Default Strikeout"},
    {2004, "Delete All Formatting."},
    {2010, "Bold"},
    {2011, "Bold"},
    {2012, "Italic"},
    {2013, "Italic"},
    {2014, "Underline"},
    {2015, "Underline"},
    {2016, "Strikeout"},
    {2017, "Superscript"},
    {2018, "Subscript"},
    {2019, "Set to Default (Remove Formatting)"},
};

struct MenuItem {
  int command;  // 0: a separator
  const char* text;
};
struct MenuDef {
  const char* title;
  std::vector<MenuItem> items;
};
// The part after the tab is just displayed. The keys themselves come from accelerator_entries, so
// a changed shortcut has to be changed in both places.
const std::vector<MenuDef>& menu_defs() {
  static const std::vector<MenuDef> defs = {
      {"&File",
       {{1000, "&Clear\tCtrl+N"},
        {1001, "&Import...\tCtrl+O"},
        {1003, "&Export...\tCtrl+S"},
        {0, ""},
        {1004, "Open Backup File"},
        {0, ""},
        {1005, "E&xit"}}},
      {"&Edit",
       {{1100, "&Undo\tCtrl+Z"},
        {1101, "&Redo\tCtrl+Y"},
        {0, ""},
        {1102, "Cu&t\tCtrl+X"},
        {1103, "&Copy\tCtrl+C"},
        {1104, "&Paste\tCtrl+V"},
        {1105, "&Delete\tDel"},
        {1106, "Select A&ll\tCtrl+A"}}},
      {"&View", {{1200, "Show Box"}, {1201, "Zoom..."}, {1202, "Background Colour..."}}},
      {"F&ormat",
       {{1300, "Word Wrap"},
        {1301, "Set Bounding Box..."},
        {1302, "Spacing and Border..."},
        {1303, "Scale..."},
        {0, ""},
        {1307, "Width Scaling..."},
        {0, ""},
        {1308, "Fit to Box"},
        {1309, "Resize Box to Text"}}},
      {"&Yorvane",
       {{1400, "Pickup Symbol Strings"},
        {0, ""},
        {1401, "Insert into Yorvane"},
        {1402, "Replace in Yorvane (Overwrite)"},
        {1403, "Define Box in Yorvane"},
        {1405, "Open Text Block"},
        {0, ""},
        {1404, "Select Overwrite Text Block"}}},
      {"&Help", {{1500, "Yortab &Help\tF1"}}},
  };
  return defs;
}

// Button pictures: the program's strip of 21, then the standard ones.
constexpr int kOwnImages = 21;
// The standard pictures follow the program's own in the image list, so their indexes are shifted
// by the length of the strip. Another order in button_images or another strip length would put
// wrong pictures on the buttons.
enum StdImage {
  STD_NEW = kOwnImages + pl::stdImage::fileNew,
  STD_OPEN = kOwnImages + pl::stdImage::fileOpen,
  STD_SAVE = kOwnImages + pl::stdImage::fileSave,
  STD_CUT = kOwnImages + pl::stdImage::cut,
  STD_COPY = kOwnImages + pl::stdImage::copy,
  STD_PASTE = kOwnImages + pl::stdImage::paste,
  STD_UNDO = kOwnImages + pl::stdImage::undo,
  STD_REDO = kOwnImages + pl::stdImage::redo
};

struct ButtonDef {
  int image;  // -1: a separator
  int command;
  unsigned style;
};
// The buttons appear in this order. Check buttons show a state that refresh_states sets from the
// document; plain ones are just enabled or greyed.
const std::vector<ButtonDef> kCommandButtons = {
    {STD_NEW, 1000, pl::btns::button},   {STD_OPEN, 1001, pl::btns::button},
    {STD_SAVE, 1003, pl::btns::button},  {-1, 0, pl::btns::separator},
    {STD_CUT, 1102, pl::btns::button},   {STD_COPY, 1103, pl::btns::button},
    {STD_PASTE, 1104, pl::btns::button}, {-1, 0, pl::btns::separator},
    {STD_UNDO, 1100, pl::btns::button},  {STD_REDO, 1101, pl::btns::button},
    {-1, 0, pl::btns::separator},        {0, 1300, pl::btns::check},
    {6, 1200, pl::btns::check},          {16, 1308, pl::btns::button},
    {19, 1309, pl::btns::button},        {-1, 0, pl::btns::separator},
    {18, 1400, pl::btns::button},        {7, 1401, pl::btns::button},
    {12, 1402, pl::btns::button},        {13, 1403, pl::btns::button},
    {17, 1405, pl::btns::button},
};
const std::vector<ButtonDef> kDefaultButtons = {
    {1, 2000, pl::btns::check}, {2, 2001, pl::btns::check}, {3, 2002, pl::btns::check}};
// These are the button commands; 2011, 2013 and 2015 are the same toggles started from the
// keyboard.
const std::vector<ButtonDef> kSelectionButtons = {{1, 2010, pl::btns::check},
                                                  {2, 2012, pl::btns::check},
                                                  {3, 2014, pl::btns::check},
                                                  {10, 2017, pl::btns::check},
                                                  {11, 2018, pl::btns::check}};

// What each picture of the program's strip shows, drawn in small letters
// (0 word wrap, 1 bold, 2 italic, 3 underline, 6 box, 7 insert, 10 superscript,
// 11 subscript, 12 replace, 13 define box, 16 fit, 17 open block, 18 pickup,
// 19 resize).
constexpr const char* kPictureLabels[kOwnImages] = {"W", "B", "I", "U",  "S",  "N", "[]",
                                                    "+", "D", "A", "x'", "x,", "R", "#",
                                                    "-", "*", "F", "O",  "P",  "Z", "?"};

// Draws count pictures side by side, each 16 by 15 with its letters centred. first + count must
// not go beyond the label table.
pl::Surface image_strip(int first, int count) {
  const int w = 16, h = 15;
  const pl::Hdc dc = pl::createCompatibleDc(0);
  const pl::Hbitmap bm = pl::createBitmap(w * count, h, 32);
  const pl::Hgdiobj old_bm = pl::selectObject(dc, bm);
  // The same grey is given to addImages as the colour to mask, so the background of the buttons
  // shows around the letters.
  pl::bitmapSurface(bm)->fill(0xC0C0C0);
  pl::LogFont lf;
  lf.height = -11;
  lf.weight = pl::weight::Bold;
  lf.faceName = "Arial";
  const pl::Hfont font = pl::createFont(lf);
  const pl::Hgdiobj old_font = pl::selectObject(dc, font);
  pl::setBkMode(dc, pl::BkMode::Transparent);
  pl::setTextAlign(dc, pl::align::Centre | pl::align::Top);
  for (int i = 0; i < count; ++i) {
    pl::setTextColour(dc, pl::rgb(0, 0, 128));
    // The text is aligned to its centre, so the x is the middle of the cell: 8 for the first
    // picture, 24 for the second.
    pl::textOut(dc, i * w + w / 2, 1, kPictureLabels[first + i]);
  }
  // Taken out before the bitmap is deleted below.
  pl::Surface out = *pl::bitmapSurface(bm);
  // The old font and bitmap go back into the device context first, because an object shouldn't be
  // deleted while it is selected.
  pl::selectObject(dc, old_font);
  pl::deleteObject(font);
  pl::selectObject(dc, old_bm);
  pl::deleteObject(bm);
  pl::deleteDc(dc);
  return out;
}

pl::ImageList button_images() {
  static pl::ImageList list = 0;
  // One list serves all the toolbars. The count is checked as well as the handle, so a list that
  // no longer holds pictures is built again.
  if (list && pl::imageCount(list) > 0) return list;
  list = pl::createImageList(16, 15);
  // The program's pictures go in first and the standard ones after them, which is what the STD_
  // indexes assume.
  const pl::Hbitmap own =
      pl::bitmapFromSurface(std::make_shared<pl::Surface>(image_strip(0, kOwnImages)));
  pl::addImages(list, own, 0xC0C0C0);
  pl::deleteObject(own);
  pl::addStandardImages(list);
  return list;
}

pl::Window make_toolbar(pl::Window parent, int id, const std::vector<ButtonDef>& defs, int width) {
  pl::CreateParams cp;
  cp.className = pl::controlClass::toolbar;
  cp.parent = parent;
  cp.id = id;
  // The bar is held by a rebar band, so it neither aligns itself to its parent nor sets its own
  // size, and it draws no dividing line.
  cp.style = pl::ws::child | pl::ws::visible | pl::tbstyle::flat | pl::tbstyle::tooltips |
             pl::ccs::noDivider | pl::ccs::noParentAlign | pl::ccs::noResize;
  cp.width = width;
  cp.height = 25;
  const pl::Window bar = pl::createWindow(cp);
  pl::sendMessage(bar, pl::tbm2::setImageList, 0, static_cast<pl::LParam>(button_images()));
  std::vector<pl::ToolbarButton> buttons;
  for (const ButtonDef& b : defs) {
    pl::ToolbarButton tb;
    tb.image = b.image;
    tb.command = b.command;
    tb.style = b.style;
    buttons.push_back(tb);
  }
  // The button array is passed by address and has to live until the call returns.
  pl::sendMessage(bar, pl::tbm2::addButtons, buttons.size(),
                  reinterpret_cast<pl::LParam>(buttons.data()));
  return bar;
}

pl::Window make_combo(pl::Window parent, int id, int width, bool owner_drawn) {
  pl::CreateParams cp;
  cp.className = pl::controlClass::comboBox;
  cp.parent = parent;
  cp.id = id;
  // Owner-drawn lists are the colour lists: their items are palette numbers painted by
  // draw_colour_item. The other lists hold strings.
  cp.style = pl::ws::child | pl::ws::visible | pl::ws::verticalScroll | pl::cbs::dropDownList |
             (owner_drawn ? pl::cbs::ownerDrawFixed : pl::cbs::hasStrings);
  cp.width = width;
  cp.height = 300;
  return pl::createWindow(cp);
}

void fill_combos(pl::Window face, pl::Window size, pl::Window colour) {
  // The entries go in the order of the source tables, because combo_chosen turns a chosen index
  // straight back into a face, a size or a colour.
  for (const std::string& f : main_state().faces)
    pl::sendMessage(face, pl::cb::addString, 0, reinterpret_cast<pl::LParam>(f.c_str()));
  for (int s : kSizes) {
    const std::string t = std::to_string(s);
    pl::sendMessage(size, pl::cb::addString, 0, reinterpret_cast<pl::LParam>(t.c_str()));
  }
  fill_palette_list(colour);
}

// One band of the rebar around a child, starting a new row when asked.
void add_band(pl::Window child, int id, bool new_row, bool hidden) {
  pl::RebarBand band;
  band.child = child;
  band.id = id;
  // A band without a break continues the current row, so a set of controls needs the break on its
  // first band alone.
  band.style = pl::rbbs::childEdge | pl::rbbs::noGripper | (new_row ? pl::rbbs::breakLine : 0) |
               (hidden ? pl::rbbs::hidden : 0);
  // The index -1 appends, so the bands stand in the order in which they are added.
  pl::sendMessage(main_state().rebar, pl::rbm::insertBand, static_cast<pl::WParam>(-1),
                  reinterpret_cast<pl::LParam>(&band));
}

// The bars: row one the command toolbar, row two the Selection set (the
// Default set is built before it, hidden).
void build_bars(pl::Window main) {
  MainWindowState& s = main_state();
  pl::CreateParams cp;
  cp.className = pl::controlClass::rebar;
  cp.parent = main;
  cp.id = ID_REBAR;
  cp.style = pl::ws::child | pl::ws::visible | pl::ws::clipSiblings | pl::ws::clipChildren |
             pl::ws::border | pl::rbs::bandBorders | pl::rbs::variableHeight | pl::ccs::noDivider |
             pl::ccs::noParentAlign;
  cp.width = pl::clientRect(main).width();
  // Stored before the bands are made, since add_band takes the rebar from the shared state.
  s.rebar = pl::createWindow(cp);
  add_band(make_toolbar(s.rebar, ID_COMMAND_BAR, kCommandButtons, 550), ID_COMMAND_BAR, false,
           false);
  const int ids[2][4] = {{ID_DEFAULT_FACE, ID_DEFAULT_SIZE, ID_DEFAULT_COLOUR, ID_DEFAULT_BAR},
                         {ID_FACE, ID_SIZE, ID_COLOUR, ID_FORMAT_BAR}};
  // Both sets are built alike: three lists and a toolbar, with the face list starting the row. Set
  // 0 changes the default format and set 1 the selection; combo_chosen tells them apart by their
  // ids.
  for (int set = 0; set < 2; ++set) {
    const pl::Window face = make_combo(s.rebar, ids[set][0], 160, false);
    const pl::Window size = make_combo(s.rebar, ids[set][1], 50, false);
    const pl::Window colour = make_combo(s.rebar, ids[set][2], 70, true);
    fill_combos(face, size, colour);
    const pl::Window bar = make_toolbar(
        s.rebar, ids[set][3], set == 0 ? kDefaultButtons : kSelectionButtons, set == 0 ? 90 : 170);
    const pl::Window controls[] = {face, size, colour, bar};
    for (int k = 0; k < 4; ++k) add_band(controls[k], ids[set][k], k == 0, set == 0);
  }
}

// The rows the rebar needs and its border.
int rebar_height() {
  const pl::Window r = main_state().rebar;
  // The bar height is that of the rows alone, while moveWindow takes the outer height, so the
  // difference between window and client area is added.
  const int frame = pl::windowRect(r).height() - pl::clientRect(r).height();
  return static_cast<int>(pl::sendMessage(r, pl::rbm::barHeight, 0, 0)) + frame;
}

void layout_children(pl::Window main) {
  MainWindowState& s = main_state();
  const pl::Rect c = pl::clientRect(main);
  pl::moveWindow(s.rebar, 0, 0, c.width(), rebar_height());
  // The status bar places itself when told of the new size, so its height is read afterwards. It
  // counts as 0 while the bar doesn't exist yet.
  pl::sendMessage(s.status, pl::msg::size, 0, pl::makeLParam(c.width(), c.height()));
  const int status_h = pl::isWindow(s.status) ? pl::windowRect(s.status).height() : 0;
  // Read again after the rebar has its new width, so that the text window starts right below the
  // bar as it now stands.
  const int top = rebar_height();
  // In a very low window the bars can take more than the whole height; the text window then gets 0
  // and not a negative height.
  pl::moveWindow(s.text, 0, top, c.width(), std::max(0, c.height() - top - status_h));
}

pl::Window bar(int id) { return pl::childWithId(main_state().rebar, id); }

void set_button(int bar_id, int command, bool enabled, int pressed) {
  const pl::Window b = bar(bar_id);
  // The present state is read first so that bits other than these three survive. pressed is 0 for
  // up, 1 for down and 2 for mixed; callers also pass a bool.
  unsigned state = static_cast<unsigned>(pl::sendMessage(b, pl::tbm2::getState, command, 0));
  state &= ~(pl::tbstate::enabled | pl::tbstate::checked | pl::tbstate::indeterminate);
  if (enabled) state |= pl::tbstate::enabled;
  if (pressed == 1) state |= pl::tbstate::checked;
  if (pressed == 2) state |= pl::tbstate::indeterminate;
  pl::sendMessage(b, pl::tbm2::setState, command, state);
}

bool has_nonblank_text() {
  // Blanks and tabs don't count as text, so a document of nothing but those can't be inserted.
  for (const std::string& p : doc().paragraphs)
    if (p.find_first_not_of(" \t") != std::string::npos) return true;
  return false;
}

void select_combo(int id, int index) {
  // An index of -1 leaves the list with nothing selected, which is how a mixed or unlisted value
  // is shown.
  pl::sendMessage(bar(id), pl::cb::setCurSel, static_cast<pl::WParam>(index), 0);
}

int palette_index(Colour c) {
  const auto& pal = main_state().palette;
  // The colour must match exactly, and of equal entries the first is taken. A colour outside the
  // palette gives -1.
  for (std::size_t i = 0; i < pal.size(); ++i)
    if (pal[i] == c) return static_cast<int>(i);
  return -1;
}

int size_index(int size) {
  // A size that isn't in the table, such as 13, gives -1.
  for (std::size_t i = 0; i < std::size(kSizes); ++i)
    if (kSizes[i] == size) return static_cast<int>(i);
  return -1;
}

int toggle_state(const FormatSetting& f, int attribute, std::uint8_t Format::*field) {
  // FS_NONE stands for a selection without one common value, which the button shows as
  // indeterminate; the field's value means nothing then.
  if (f.states[attribute] == FS_NONE) return 2;
  return f.values.*field ? 1 : 0;
}

// The toggles take their new state from the button: pressed or indeterminate
// counts as on. Accelerators turn on unless the button was pressed.
void toggle_command(int attribute, int button, bool from_accelerator) {
  // The state is read from the Selection toolbar, so button must be the number of the toolbar
  // button even when the command came from a key.
  const unsigned state =
      static_cast<unsigned>(pl::sendMessage(bar(ID_FORMAT_BAR), pl::tbm2::getState, button, 0));
  const bool pressed = state & pl::tbstate::checked;
  const bool indeterminate = state & pl::tbstate::indeterminate;
  // A click has already flipped the button when the command arrives, but a key hasn't, so the key
  // takes the opposite of what is shown. With a mixed selection both ways turn the attribute on.
  const bool on = from_accelerator ? !pressed : (pressed || indeterminate);
  Format f;
  // Several fields are filled alike, and one_attribute then picks the one that is meant.
  f.bold = f.italic = f.underline = f.strikeout = on ? 1 : 0;
  f.position = on ? (attribute == A_POSITION && button == 2018 ? SUBSCRIPT : SUPERSCRIPT) : NORMAL;
  format_command(one_attribute(attribute, f));
}

void position_command(int button) {
  const unsigned state =
      static_cast<unsigned>(pl::sendMessage(bar(ID_FORMAT_BAR), pl::tbm2::getState, button, 0));
  // Superscript and subscript are values of one attribute, so turning one on replaces the other,
  // and turning the pressed one off goes back to normal.
  const bool on = state & (pl::tbstate::checked | pl::tbstate::indeterminate);
  Format f;
  f.position = on ? (button == 2017 ? SUPERSCRIPT : SUBSCRIPT) : NORMAL;
  format_command(one_attribute(A_POSITION, f));
}

void toggle_default(std::uint8_t Format::*field) {
  // Works on a copy and hands it to set_default_format. The new state comes from the document and
  // not from the button, unlike the toggles for the selection.
  Format f = doc().default_format;
  f.*field = f.*field ? 0 : 1;
  UndoStep step(doc().undo);
  set_default_format(f);
}

void combo_chosen(int id) {
  const pl::Window box = bar(id);
  const int index = static_cast<int>(pl::sendMessage(box, pl::cb::getCurSel, 0, 0));
  // A negative index means that nothing is selected.
  if (index < 0) return;
  const MainWindowState& s = main_state();
  // f just carries the chosen value; whatever else is in it is dropped by one_attribute or
  // copy_attribute below.
  Format f = doc().default_format;
  int attribute = A_NAME;
  if (id == ID_FACE || id == ID_DEFAULT_FACE) {
    if (index >= static_cast<int>(s.faces.size())) return;
    set_face_name(f, s.faces[index]);
  } else if (id == ID_SIZE || id == ID_DEFAULT_SIZE) {
    attribute = A_SIZE;
    // The index is limited to the last size, so it can't read past the table.
    f.size = kSizes[std::min<std::size_t>(index, std::size(kSizes) - 1)];
  } else {
    attribute = A_COLOUR;
    f.colour = palette_colour(s.palette, index);
  }
  // The ids of the Selection controls must all lie at or above ID_FACE and those of the Default
  // controls below it.
  if (id >= ID_FACE) {
    format_command(one_attribute(attribute, f));
  } else {
    Format d = doc().default_format;
    // One attribute is copied over, so the rest of the default format stays as it is.
    copy_attribute(d, f, attribute);
    UndoStep step(doc().undo);
    set_default_format(d);
  }
  // The focus returns to the text, so typing goes on there and arrow keys don't change the list's
  // choice.
  pl::setFocus(s.text);
  place_caret(true);
}

void draw_colour_item(const pl::DrawItem& di) {
  // A negative item number means there is no item to paint.
  if (di.itemId < 0) return;
  const auto& pal = main_state().palette;
  // A number beyond the palette is painted black.
  const Colour c = di.itemId < static_cast<int>(pal.size()) ? pal[di.itemId] : 0;
  pl::SysColour text = pl::SysColour::WindowText, back = pl::SysColour::Window;
  // Disabled is tested before selected, so a greyed list doesn't show a highlight.
  if (di.state & pl::ods::disabled) {
    text = pl::SysColour::GrayText;
    back = pl::SysColour::ButtonFace;
  } else if (di.state & pl::ods::selected) {
    text = pl::SysColour::HighlightText;
    back = pl::SysColour::Highlight;
  }
  pl::setTextColour(di.dc, pl::getSysColour(text));
  pl::setBkColour(di.dc, pl::getSysColour(back));
  // The colour square leaves one pixel above and below: an item 16 high gets a square of 14.
  const int side = di.rect.height() - 2;
  const int left = di.rect.left + 2 + 1;  // half the dialog base unit, even, plus one
  char number[16];
  std::snprintf(number, sizeof number, "%d", di.itemId);
  pl::setTextAlign(di.dc, pl::align::Left | pl::align::Top);
  // The opaque option fills the whole item with the background colour, so the square has to be
  // painted after the text.
  pl::extTextOut(di.dc, left + side + 4, di.rect.top + 1,
                 pl::textOption::Opaque | pl::textOption::Clipped, &di.rect, number);
  const pl::Hbrush b = pl::createSolidBrush(c);
  pl::fillRect(di.dc, {left, di.rect.top + 1, left + side, di.rect.top + 1 + side}, b);
  pl::frameRect(di.dc, {left, di.rect.top + 1, left + side, di.rect.top + 1 + side}, b);
  pl::deleteObject(b);
  if (di.state & pl::ods::focus) pl::drawFocusRect(di.dc, di.rect);
}

void show_help() {
  const std::string path = pl::programFolder() + "/yve_help.html";
  // A missing file and a failed attempt to open it give the same message; opening isn't tried when
  // the file is missing.
  if (!pl::isFile(path) || !pl::openDocument(path))
    pl::messageBox(main_state().window, "Could not find help file.", "Error", pl::mb::ok);
}

void close_main() {
  // Both the Exit command and the window's close message come through here, so the question can't
  // be bypassed by either. A refusal leaves the window open.
  if (ask_discard()) pl::destroyWindow(main_state().window);
}

void set_menu_states(pl::Menu m) {
  // This runs each time a popup opens, so the states needn't be kept current in between. The same
  // calls are made for whichever popup it is, so some ids belong to other menus.
  const bool sel = has_selection();
  const bool paste = pl::clipboardHas(pl::cf::text);
  auto enable = [&](int id, bool on) {
    pl::enableMenuItem(m, static_cast<unsigned>(id), on ? pl::mf::enabled : pl::mf::grayed);
  };
  // The backup can be opened if its file can be read; the stream serves as the test and is closed
  // again at once.
  std::FILE* backup = pl::openStreamForReading(startup_settings().backup_path);
  enable(1004, backup != nullptr);
  if (backup) std::fclose(backup);
  enable(1100, doc().undo.can_undo());
  enable(1101, doc().undo.can_redo());
  enable(1102, sel);
  enable(1103, sel);
  enable(1105, sel);
  enable(1104, paste);
  enable(1401, has_nonblank_text());
  enable(1402, can_replace());
  pl::checkMenuItem(m, 1200, doc().show_box ? pl::mf::checked : pl::mf::unchecked);
  pl::checkMenuItem(m, 1300, doc().word_wrap ? pl::mf::checked : pl::mf::unchecked);
}

}  // namespace

std::string command_text(int command) {
  for (const CommandText& t : kCommandTexts)
    if (t.command == command) return t.text;
  // Numbers without a text, such as those of separators, give an empty string, which clears the
  // status bar when shown there.
  return {};
}

pl::Menu build_menu() {
  const pl::Menu bar = pl::createMenu();
  for (const MenuDef& def : menu_defs()) {
    const pl::Menu popup = pl::createPopupMenu();
    for (const MenuItem& item : def.items) {
      // Command 0 marks a separator, so it can't be used for a real command.
      if (item.command == 0) {
        pl::appendMenu(popup, pl::mf::separator, 0, "");
      } else {
        pl::appendMenu(popup, pl::mf::string, static_cast<std::uintptr_t>(item.command), item.text);
      }
    }
    // The popup is attached through its handle, passed in the place where an item has its command
    // number.
    pl::appendMenu(bar, pl::mf::popup, static_cast<std::uintptr_t>(popup), def.title);
  }
  return bar;
}

std::vector<pl::Accelerator> accelerator_entries() {
  const unsigned ctrl = pl::fv::virtualKey | pl::fv::control;
  return {{ctrl, 'N', 1000}, {ctrl, 'O', 1001},
          {ctrl, 'S', 1003}, {ctrl, 'Z', 1100},
          {ctrl, 'Y', 1101}, {ctrl, 'X', 1102},
          {ctrl, 'C', 1103}, {ctrl, 'V', 1104},
          {ctrl, 'A', 1106}, {pl::fv::virtualKey, pl::key::f1, 1500},
          {ctrl, 'B', 2011}, {ctrl, 'I', 2013},
          {ctrl, 'U', 2015}};
}

namespace {

std::string lower(std::string s) {
  // The cast is needed because tolower isn't defined for negative values, which a plain char can
  // have for letters outside ASCII.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::vector<std::string> build_font_list(const std::vector<std::string>& installed) {
  std::vector<std::string> list;
  for (const std::string& name : installed) {
    // A Windows face name has room for 31 characters and its end mark; longer names couldn't be
    // stored whole.
    if (name.empty() || name.size() > 31) continue;
    // Exact repeats are dropped, but names that differ in case are kept as separate entries.
    if (std::find(list.begin(), list.end(), name) != list.end()) continue;
    // Finds the first entry that doesn't sort before the name, ignoring case, so the list stays
    // sorted as it grows. With Arial and Courier in it, Bell goes in before Courier.
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const std::string& e) { return !(lower(e) < lower(name)); });
    list.insert(at, name);
  }
  return list;
}

int face_index(const std::string& name) {
  const auto& faces = main_state().faces;
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (lower(faces[i]) == lower(name)) return static_cast<int>(i);
  // An unknown face shows the first entry, whereas an unknown size or colour leaves its list
  // empty.
  return 0;
}

pl::Surface own_image_strip() { return image_strip(0, 21); }

void show_format() {
  const Format& d = doc().default_format;
  // The Default controls come from one format and so are never mixed, but a size or colour outside
  // the lists still leaves nothing selected.
  select_combo(ID_DEFAULT_FACE, face_index(d.name));
  select_combo(ID_DEFAULT_SIZE, size_index(d.size));
  select_combo(ID_DEFAULT_COLOUR, palette_index(d.colour));
  set_button(ID_DEFAULT_BAR, 2000, true, d.bold);
  set_button(ID_DEFAULT_BAR, 2001, true, d.italic);
  set_button(ID_DEFAULT_BAR, 2002, true, d.underline);
  const FormatSetting f = shown_format();
  // Where the selection has no common value the list is emptied, since any entry would claim to
  // hold for all of the text.
  select_combo(ID_FACE, f.states[A_NAME] == FS_NONE ? -1 : face_index(f.values.name));
  select_combo(ID_SIZE, f.states[A_SIZE] == FS_NONE ? -1 : size_index(f.values.size));
  select_combo(ID_COLOUR, f.states[A_COLOUR] == FS_NONE ? -1 : palette_index(f.values.colour));
  set_button(ID_FORMAT_BAR, 2010, true, toggle_state(f, A_BOLD, &Format::bold));
  set_button(ID_FORMAT_BAR, 2012, true, toggle_state(f, A_ITALIC, &Format::italic));
  set_button(ID_FORMAT_BAR, 2014, true, toggle_state(f, A_UNDERLINE, &Format::underline));
  // A mixed position makes both buttons indeterminate. A uniform one presses at most one of them,
  // and normal text neither.
  const bool uniform = f.states[A_POSITION] != FS_NONE;
  set_button(ID_FORMAT_BAR, 2017, true, uniform ? f.values.position == SUPERSCRIPT : 2);
  set_button(ID_FORMAT_BAR, 2018, true, uniform ? f.values.position == SUBSCRIPT : 2);
}

// Makes the palette painting available to other lists filled by fill_palette_list.
void draw_palette_item(const pl::DrawItem& item) { draw_colour_item(item); }

void show_fit_to_box_error() {
  pl::messageBox(main_state().window,
                 "Fit to Box can not be executed because \"Start Offset\" and \"End "
                 "Offset\" have invalid values.\n(They exceed the height of the box.)",
                 "Error", pl::mb::ok);
}

void fill_palette_list(pl::Window combo) {
  // The item's value is the palette number itself, not a pointer to a string, so the list has to
  // be owner-drawn.
  for (std::size_t i = 0; i < main_state().palette.size(); ++i)
    pl::sendMessage(combo, pl::cb::addString, 0, static_cast<pl::LParam>(i));
}

void refresh_states() {
  // The window can be activated before its bars exist; there is nothing to set then.
  if (!pl::isWindow(main_state().rebar)) return;
  const bool sel = has_selection();
  set_button(ID_COMMAND_BAR, 1102, sel, 0);
  set_button(ID_COMMAND_BAR, 1103, sel, 0);
  set_button(ID_COMMAND_BAR, 1104, pl::clipboardHas(pl::cf::text), 0);
  set_button(ID_COMMAND_BAR, 1100, doc().undo.can_undo(), 0);
  set_button(ID_COMMAND_BAR, 1101, doc().undo.can_redo(), 0);
  for (int id : {1400, 1403, 1405}) set_button(ID_COMMAND_BAR, id, true, 0);
  set_button(ID_COMMAND_BAR, 1401, has_nonblank_text(), 0);
  set_button(ID_COMMAND_BAR, 1402, can_replace(), 0);
  // The check buttons are set from the document each time, so a click that changed nothing in it
  // is undone on screen.
  set_button(ID_COMMAND_BAR, 1300, true, doc().word_wrap);
  set_button(ID_COMMAND_BAR, 1200, true, doc().show_box);
  show_format();
}

namespace {

// The commands of the value dialogs: each applies what the dialog gives on
// OK as one undo step and one change.
void value_command(int command) {
  // In each case the dialog comes first and the undo step after it, so cancelling returns without
  // having opened a step.
  Document& d = doc();
  bool changed = false;
  switch (command) {
    case 1201: {
      int zoom = d.zoom;
      if (!show_zoom_dialog(zoom)) return;
      UndoStep step(d.undo);
      set_zoom(zoom);
      changed = true;
      break;
    }
    case 1301: {
      int w = d.box_w_mm, h = d.box_h_mm;
      if (!show_bounding_box_dialog(w, h)) return;
      UndoStep step(d.undo);
      set_box_size(w, h);
      changed = true;
      break;
    }
    case 1302: {
      const Spacing& s = d.spacing;
      // The values are given by position, so their order must follow the fields of SpacingValues,
      // and likewise those of Spacing and Border below. They are copied into v, so the dialog
      // doesn't touch the document.
      SpacingValues v{s.internal,
                      s.external,
                      s.top,
                      s.fit,
                      s.bottom,
                      s.left,
                      s.right,
                      s.first_line,
                      s.other_lines,
                      d.border.kind,
                      d.border.distance,
                      d.border.pen,
                      d.border.thickness};
      if (!show_spacing_dialog(v)) return;
      UndoStep step(d.undo);
      set_spacing(Spacing{v.internal, v.external, v.top, v.fit, v.bottom, v.left, v.right,
                          v.first_line, v.other_lines});
      // Spacing and border come from one dialog and share one step, so a single undo takes both
      // back.
      set_border(Border{v.border, v.distance, v.pen, v.thickness});
      changed = true;
      break;
    }
    case 1303: {
      double scale = d.scale, font_scale = d.font_scale;
      if (!show_scale_dialog(scale, font_scale)) return;
      UndoStep step(d.undo);
      set_scale(scale, font_scale);
      changed = true;
      break;
    }
    case 1305: {
      // A default colour that isn't in the palette has no pen number, and the dialog then starts
      // at pen 0.
      int pen = std::max(0, palette_index(d.default_format.colour));
      if (!show_default_pen_dialog(pen)) return;
      Format f = d.default_format;
      f.colour = palette_colour(main_state().palette, pen);
      UndoStep step(d.undo);
      set_default_format(f);
      changed = true;
      break;
    }
    case 1306: {
      int percent = d.default_format.width_scale;
      if (!show_width_scale_dialog(percent)) return;
      Format f = d.default_format;
      f.width_scale = percent;
      UndoStep step(d.undo);
      set_default_format(f);
      changed = true;
      break;
    }
    case 1307: {
      const FormatSetting shown = shown_format();
      // The dialog starts with the selection's own width scale if it has one; without one, or with
      // mixed values, it starts at 100.
      int percent = shown.states[A_WIDTH_SCALE] == FS_SET ? shown.values.width_scale : 100;
      if (!show_width_scale_dialog(percent)) return;
      Format f;
      f.width_scale = percent;
      // The selection is changed through format_command, as from the toolbar. This case opens no
      // step here and leaves changed false, so the change count isn't raised below.
      format_command(one_attribute(A_WIDTH_SCALE, f));
      break;
    }
    default: return;
  }
  // Raised once per dialog, however many setters it took.
  if (changed) ++g_change_count;
  place_caret(true);
  redraw_text();
  refresh_states();
}

}  // namespace

void main_command(int command) {
  Document& d = doc();
  // Cases that end with break place the caret once more at the bottom; those that return skip this
  // because they have done it already or don't move anything.
  switch (command) {
    case 1000:
    case 1001:
    case 1002:
    case 1003:
    case 1004:
    case 1100:
    case 1101:
    case 1102:
    case 1103:
    case 1104:
    case 1105:
    case 1106: text_command(command); break;
    case 1005: close_main(); return;
    case 1400:
    case 1401:
    case 1402:
    case 1403:
    case 1404:
    case 1405: yorvane_command(command); return;
    case 10002: dump_paragraphs(kParagraphDumpFile, 0); return;
    case 10003: dump_format_settings(kFormatDumpFile, 0); return;
    case 1200:
      // Showing the box is a matter of the view: it opens no undo step and leaves the change count
      // alone.
      d.show_box = !d.show_box;
      redraw_text();
      break;
    case 1202: {
      pl::ChooseColour cc;
      cc.owner = main_state().window;
      // The dialog opens with the present background selected, which the rgbInit flag asks for.
      cc.result = d.background;
      cc.flags = pl::cc::fullOpen | pl::cc::rgbInit;
      cc.custom.fill(0xFFFFFF);
      // Cancelling leaves before the step is opened.
      if (!pl::chooseColour(cc)) return;
      {
        UndoStep step(d.undo);
        set_background(cc.result);
      }
      ++g_change_count;
      redraw_text();
      break;
    }
    case 1300:
      d.word_wrap = !d.word_wrap;
      // Wrapping changes where the lines break, so the whole text is laid out again before the
      // caret is placed.
      layout_all();
      place_caret(true);
      break;
    case 1308: {
      bool ok = false;
      {
        // fit_to_box changes both the font scale and the spacing; the step around it makes them
        // one undo.
        UndoStep step(d.undo);
        ok = fit_to_box();
      }
      // The inner block has ended by now, so the step isn't held open while the message waits for
      // an answer.
      if (!ok) {
        show_fit_to_box_error();
        return;
      }
      ++g_change_count;
      place_caret(true);
      break;
    }
    case 1309: {
      {
        UndoStep step(d.undo);
        resize_box_to_text();
      }
      ++g_change_count;
      place_caret(true);
      break;
    }
    case 1201:
    case 1301:
    case 1302:
    case 1303:
    case 1305:
    case 1306:
    case 1307: value_command(command); return;
    case 1500: show_help(); return;
    case 2000: toggle_default(&Format::bold); break;
    case 2001: toggle_default(&Format::italic); break;
    case 2002: toggle_default(&Format::underline); break;
    case 2003: toggle_default(&Format::strikeout); break;
    case 2010: toggle_command(A_BOLD, 2010, false); break;
    // The accelerator has its own number but passes that of the button, whose state it reads.
    case 2011: toggle_command(A_BOLD, 2010, true); break;
    case 2012: toggle_command(A_ITALIC, 2012, false); break;
    case 2013: toggle_command(A_ITALIC, 2012, true); break;
    case 2014: toggle_command(A_UNDERLINE, 2014, false); break;
    case 2015: toggle_command(A_UNDERLINE, 2014, true); break;
    case 2016: toggle_command(A_STRIKEOUT, 2016, false); break;
    case 2017:
    case 2018: position_command(command); break;
    case 2019: {
      // Without a selection there is nothing to strip, and the caret is left as it is.
      if (!has_selection()) return;
      FormatSetting all;
      // Every attribute is marked as default, so the values in the setting don't matter and the
      // text follows the default format again.
      all.states.fill(FS_DEFAULT);
      format_command(all);
      break;
    }
    default: return;
  }
  place_caret(true);
}

pl::LResult main_wnd_proc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  MainWindowState& s = main_state();
  // The protocol sees each message first; one that it takes never reaches the cases below.
  if (protocol_message(message, wp, lp)) return 0;
  switch (message) {
    // Stored during creation, before createWindow returns, so code that runs while the children
    // are being made can already use the handle.
    case pl::msg::create: s.window = w; return 0;
    case pl::msg::close: close_main(); return 0;
    case pl::msg::destroy: pl::postQuitMessage(0); return 0;
    case pl::msg::size:
      // Sizes also arrive before the bars exist, and then there is nothing to arrange.
      if (pl::isWindow(s.rebar)) layout_children(w);
      return 0;
    case pl::msg::activate: refresh_states(); return 0;
    case pl::msg::setFocus:
      // The main window takes no typing itself and hands the focus to the text.
      if (pl::isWindow(s.text)) pl::setFocus(s.text);
      return 0;
    case pl::msg::command: {
      const int id = pl::loWord(wp), code = pl::hiWord(wp);
      // A notification from a control carries its handle in lp, while menus and accelerators send
      // 0 there. The ids of the lists must form one range; the Default toolbar lies within it and
      // is left out because its clicks are commands.
      if (id >= ID_DEFAULT_FACE && id <= ID_COLOUR && id != ID_DEFAULT_BAR && lp != 0) {
        // Just a confirmed choice counts. Other list notifications end here too, so that they
        // aren't taken for commands.
        if (code == pl::cbn::selEndOk) combo_chosen(id);
        return 0;
      }
      main_command(id);
      return 0;
    }
    case pl::ctl::notify: {
      auto* h = reinterpret_cast<pl::NotifyHeader*>(lp);
      if (h && h->code == pl::ttn::getText) {
        // The tooltip record starts with the notification header, so the same pointer can be read
        // as either; the code says which it is.
        reinterpret_cast<pl::ToolTipText*>(lp)->text = command_text(h->id);
        return 0;
      }
      // Any other notification clears the status text that a menu item left behind.
      pl::sendMessage(s.status, pl::stb::setText, pl::stb::simplePart,
                      reinterpret_cast<pl::LParam>(""));
      return 0;
    }
    case pl::msg::drawItem: {
      auto* di = reinterpret_cast<const pl::DrawItem*>(lp);
      if (di->controlId == ID_COLOUR || di->controlId == ID_DEFAULT_COLOUR) draw_colour_item(*di);
      return 1;
    }
    // Reports the message as handled without touching the proposed item size.
    case pl::msg::measureItem: return 1;
    case pl::msg::initMenuPopup: set_menu_states(static_cast<pl::Menu>(wp)); return 0;
    case pl::msg::menuSelect: {
      // Moving through the menu shows each item's text. Items without one clear the line.
      const std::string text = command_text(pl::loWord(wp));
      pl::sendMessage(s.status, pl::stb::setText, pl::stb::simplePart,
                      reinterpret_cast<pl::LParam>(text.c_str()));
      return 0;
    }
    default: return pl::defaultWindowProc(w, message, wp, lp);
  }
}

bool register_main_window_class() {
  pl::WindowClass wc;
  wc.name = kMainWindowClass;
  wc.style = pl::cs::ownDC | pl::cs::horizontalRedraw | pl::cs::verticalRedraw;
  // The class must be registered before create_main_window uses its name.
  wc.proc = main_wnd_proc;
  wc.cursor = pl::standardCursor(pl::CursorKind::arrow);
  return pl::registerClass(wc);
}

pl::Window create_main_window(int show) {
  MainWindowState& s = main_state();
  s.menu = build_menu();
  pl::CreateParams cp;
  cp.className = kMainWindowClass;
  cp.title = "Yortab";
  cp.style = pl::ws::overlappedWindow;
  cp.menu = s.menu;
  cp.width = 800;
  cp.height = 600;
  // The procedure already runs during this call, at a time when the bar, status and text handles
  // aren't set yet; hence its isWindow tests.
  const pl::Window main = pl::createWindow(cp);
  build_bars(main);
  pl::CreateParams sb;
  sb.className = pl::controlClass::statusBar;
  sb.parent = main;
  sb.id = ID_STATUS;
  sb.style = pl::ws::child | pl::ws::visible | pl::sbars::sizeGrip;
  s.status = pl::createWindow(sb);
  // Lets the text window bring the buttons and lists up to date. It is set before that window is
  // created, so the hook is there from its first message on.
  text_state().refresh = refresh_states;
  pl::CreateParams tw;
  tw.className = kTextWindowClass;
  tw.parent = main;
  tw.id = ID_TEXT;
  tw.style = pl::ws::child | pl::ws::visible;
  tw.exStyle = pl::wsx::clientEdge;
  tw.x = tw.y = 0;
  // A provisional size; layout_children gives the window its real place.
  tw.width = tw.height = 10;
  s.text = pl::createWindow(tw);
  // Size messages that came earlier found some of the children missing, so they are arranged once
  // more now that all of them exist and before the window is shown.
  layout_children(main);
  pl::showWindow(main, show);
  pl::setFocus(s.text);
  return main;
}

}  // namespace yve
