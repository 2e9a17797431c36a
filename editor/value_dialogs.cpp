/*
 * Builds modal dialogs from small item templates and runs each one through pl::dialogBox with a
 * lambda that handles its messages. The functions that edit values fill the controls from a local
 * copy when the dialog opens, read them back on OK, and write to the caller's variables only after
 * the dialog has ended with OK. Numeric input that cannot be read brings up an error box and
 * leaves the dialog open for correction. Shared helpers make the items, convert between text and
 * numbers, and serve the owner-drawn palette lists.
 */
#include "editor/value_dialogs.h"

#include <cstdio>
#include <string>

#include "editor/main_window.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/controls.h"
#include "platform/controls/edit.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog.h"

namespace yve {
namespace {

constexpr int kFieldChars = 19;  // characters a value field is read with
constexpr int kResetButton = 3;
constexpr const char* kNotAllValid = "Values are not all valid.";

using Items = std::vector<pl::DialogItem>;

// An id of -1 marks a label that no code looks up later; the spacing dialog gives real ids to the
// labels it enables and disables together with their fields. The spacing and warning dialogs raise
// the height of 8 for their longer texts.
pl::DialogItem label(const std::string& text, int x, int y, int w, int id = -1) {
  return {pl::controlClass::label, text, id, 0, 0, x, y, w, 8};
}
// The style argument is added to the common edit styles. Callers pass es::number for whole numbers
// and leave it out for reals, which may need a decimal point or a minus sign.
pl::DialogItem field(int id, int x, int y, int w = 40, std::uint32_t style = 0) {
  return {pl::controlClass::edit,
          "",
          id,
          pl::ws::tabStop | pl::ws::border | pl::es::autoHScroll | style,
          0,
          x,
          y,
          w,
          12};
}
pl::DialogItem button(const std::string& text, int id, int x, int y, bool isDefault = false) {
  return {pl::controlClass::button,
          text,
          id,
          pl::ws::tabStop | (isDefault ? pl::bs::defPushButton : pl::bs::pushButton),
          0,
          x,
          y,
          50,
          14};
}
pl::DialogItem group(const std::string& text, int x, int y, int w, int h) {
  return {pl::controlClass::button, text, -1, pl::bs::groupBox, 0, x, y, w, h};
}
// A palette list is owner-drawn, so a dialog that holds one must pass its drawItem messages to
// draw_palette_items, or the entries stay unpainted.
pl::DialogItem list(int id, int x, int y, int w, bool palette) {
  std::uint32_t style = pl::ws::tabStop | pl::ws::verticalScroll | pl::cbs::dropDownList;
  if (palette) style |= pl::cbs::ownerDrawFixed;
  return {pl::controlClass::comboBox, "", id, style, 0, x, y, w, 80};
}

pl::DialogTemplate dialog(const std::string& title, int w, int h, Items items) {
  pl::DialogTemplate t;
  t.title = title;
  t.width = w;
  t.height = h;
  t.items = std::move(items);
  return t;
}

// Longer text is cut, not refused, so the two readers below judge only the first 19 characters.
std::string text_of(pl::Window d, int id) {
  return pl::dialogItemText(d, id).substr(0, kFieldChars);
}

// Leaves value alone when the text does not start with a number. Whatever follows the number is
// ignored: "2.5 mm" reads as 2.5, while "mm" or an empty field fails.
bool read_real(pl::Window d, int id, double& value) {
  double parsed = 0;
  if (std::sscanf(text_of(d, id).c_str(), "%lf", &parsed) != 1) return false;
  value = parsed;
  return true;
}

// Accepts whole numbers from 0 to 100000 and leaves value alone otherwise. The %c catches anything
// after the digits: "12x" converts two items instead of one and is refused. "-5" is refused too,
// because %u wraps it to a number far above the limit.
bool read_unsigned(pl::Window d, int id, int& value) {
  const std::string t = text_of(d, id);
  unsigned parsed = 0;
  char rest = 0;
  if (std::sscanf(t.c_str(), "%u%c", &parsed, &rest) != 1 || parsed > 100000) return false;
  value = static_cast<int>(parsed);
  return true;
}

// The format decides how much of a value survives, since OK reads the shown text back: with the
// default, 1.234 appears as 1.23 and is then stored as 1.23.
void show_real(pl::Window d, int id, double v, const char* format = "%.2lf") {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  pl::setDialogItemText(d, id, text);
}

void error_box(pl::Window d, const char* text) {
  pl::messageBox(d, text, "Error", pl::mb::ok | pl::mb::iconExclamation);
}

// lp points to a DrawItem only with the drawItem message, so the message is tested before the
// cast. The callers send measureItem here as well; it gets 0 and nothing is done.
pl::LResult draw_palette_items(std::uint32_t message, pl::LParam lp) {
  if (message == pl::msg::drawItem) {
    draw_palette_item(*reinterpret_cast<const pl::DrawItem*>(lp));
    return 1;
  }
  return 0;
}

// Gives the index of the chosen entry, or -1 when none is chosen; callers must deal with -1 before
// using the result as a value.
int combo_selection(pl::Window d, int id) {
  return static_cast<int>(pl::sendMessage(pl::dialogItem(d, id), pl::cb::getCurSel, 0, 0));
}
void select(pl::Window d, int id, int index) {
  pl::sendMessage(pl::dialogItem(d, id), pl::cb::setCurSel, static_cast<pl::WParam>(index), 0);
}
void add_strings(pl::Window d, int id, std::initializer_list<const char*> texts) {
  for (const char* t : texts)
    pl::sendMessage(pl::dialogItem(d, id), pl::cb::addString, 0, reinterpret_cast<pl::LParam>(t));
}

pl::Window owner() { return main_state().window; }

// The Width Scale and Zoom dialogs: a number with its up-down control.
bool show_percent_dialog(const char* title, int field_id, int updown_id, int low, int high,
                         int& percent) {
  // With autoBuddy the up-down control attaches itself to the control created just before it, so
  // the field has to stay directly ahead of it in this list.
  const pl::DialogTemplate t =
      dialog(title, 120, 60,
             {field(field_id, 10, 10, 50, pl::es::number),
              {pl::controlClass::upDown, "", updown_id,
               pl::uds::autoBuddy | pl::uds::setBuddyInt | pl::uds::alignRight | pl::uds::arrowKeys,
               0, 60, 10, 10, 12},
              label("%", 74, 12, 20),
              button("OK", pl::id::ok, 8, 36, true),
              button("Cancel", pl::id::cancel, 62, 36)});
  // A percent of 0 stands for "not set" and opens as 100; the caller's 0 is replaced only if the
  // user presses OK.
  int value = percent == 0 ? 100 : percent;
  const pl::LResult r = pl::dialogBox(
      t, owner(), [&](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) -> pl::LResult {
        if (m == pl::ctl::initDialog) {
          // The range goes in before the position, because the control holds a new position within
          // the range it has at that moment.
          pl::sendMessage(pl::dialogItem(d, updown_id), pl::udm::setRange32,
                          static_cast<pl::WParam>(low), high);
          pl::sendMessage(pl::dialogItem(d, updown_id), pl::udm::setPos32, 0, value);
          pl::setDialogItemInt(d, field_id, value);
          return 1;
        }
        if (m != pl::msg::command) return 0;
        const int id = pl::loWord(wp);
        // The number is taken from the up-down control, which checks the field's text against the
        // range and reports a failure through error. The second call only tests that the field
        // holds a number at all. Either failure keeps the dialog open, and value still has its
        // earlier content.
        if (id == pl::id::ok) {
          bool error = false;
          const int pos =
              static_cast<int>(pl::sendMessage(pl::dialogItem(d, updown_id), pl::udm::getPos32, 0,
                                               reinterpret_cast<pl::LParam>(&error)));
          bool number = false;
          pl::dialogItemInt(d, field_id, number);
          if (error || !number) {
            error_box(d, "Invalid value.");
            return 1;
          }
          value = pos;
          pl::endDialog(d, pl::id::ok);
          return 1;
        }
        // Only Cancel counts as handled here; other commands, such as the field's change notices,
        // return 0.
        if (id == pl::id::cancel) pl::endDialog(d, pl::id::cancel);
        return id == pl::id::cancel;
      });
  if (r != pl::id::ok) return false;
  percent = value;
  return true;
}

}  // namespace

// Sizes are whole millimetres from 0 to 100000, the range of read_unsigned. They are shown as
// unsigned numbers, so the caller should pass no negative size.
bool show_bounding_box_dialog(int& width, int& height) {
  const pl::DialogTemplate t =
      dialog("Bounding Box", 140, 70,
             {label("Width", 10, 12, 30), field(21000, 44, 10, 50, pl::es::number),
              label("mm", 98, 12, 20), label("Height", 10, 30, 30),
              field(21001, 44, 28, 50, pl::es::number), label("mm", 98, 30, 20),
              button("OK", pl::id::ok, 14, 50, true), button("Cancel", pl::id::cancel, 76, 50)});
  // The copies matter when one field is good and the other bad: the good one is already stored in
  // w or h at that point, yet a later Cancel must leave the caller's sizes as they were.
  int w = width, h = height;
  const pl::LResult r = pl::dialogBox(
      t, owner(), [&](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) -> pl::LResult {
        if (m == pl::ctl::initDialog) {
          pl::setDialogItemText(d, 21000, std::to_string(static_cast<unsigned>(w)));
          pl::setDialogItemText(d, 21001, std::to_string(static_cast<unsigned>(h)));
          return 1;
        }
        if (m != pl::msg::command) return 0;
        const int id = pl::loWord(wp);
        if (id == pl::id::ok) {
          const bool ok_w = read_unsigned(d, 21000, w);
          if (!(read_unsigned(d, 21001, h) && ok_w)) {
            error_box(d, kNotAllValid);
            return 1;
          }
          pl::endDialog(d, pl::id::ok);
          return 1;
        }
        if (id == pl::id::cancel) pl::endDialog(d, pl::id::cancel);
        return id == pl::id::cancel;
      });
  if (r != pl::id::ok) return false;
  width = w;
  height = h;
  return true;
}

// The pen number is the index in the palette list, so the order in which fill_palette_list adds
// its entries gives the numbers their meaning.
bool show_default_pen_dialog(int& pen) {
  const pl::DialogTemplate t =
      dialog("Default Pen", 120, 60,
             {list(21005, 10, 10, 100, true), button("OK", pl::id::ok, 8, 36, true),
              button("Cancel", pl::id::cancel, 62, 36)});
  int chosen = pen;
  const pl::LResult r = pl::dialogBox(
      t, owner(), [&](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp) -> pl::LResult {
        if (m == pl::ctl::initDialog) {
          fill_palette_list(pl::dialogItem(d, 21005));
          select(d, 21005, chosen);
          return 1;
        }
        if (m == pl::msg::drawItem || m == pl::msg::measureItem) return draw_palette_items(m, lp);
        if (m != pl::msg::command) return 0;
        const int id = pl::loWord(wp);
        if (id == pl::id::ok) {
          chosen = combo_selection(d, 21005);
          pl::endDialog(d, pl::id::ok);
        } else if (id == pl::id::cancel) {
          pl::endDialog(d, pl::id::cancel);
        }
        return 1;
      });
  // OK with nothing chosen leaves chosen at -1, which counts as a cancel, so pen never receives a
  // negative index from here.
  if (r != pl::id::ok || chosen < 0) return false;
  pen = chosen;
  return true;
}

bool show_width_scale_dialog(int& percent) {
  return show_percent_dialog("Width Scale", 21014, 21015, 10, 999, percent);
}

bool show_zoom_dialog(int& percent) {
  return show_percent_dialog("Zoom", 21019, 21020, 10, 10000, percent);
}

namespace {

// Ties a field's control id to a member of SpacingValues. Showing and reading both loop over the
// table below, so a new number needs an entry there as well as its controls in the dialog.
struct SpacingField {
  int id;
  double SpacingValues::*value;
};
constexpr SpacingField kSpacingFields[] = {
    {21024, &SpacingValues::internal},    {21018, &SpacingValues::external},
    {21020, &SpacingValues::top},         {21023, &SpacingValues::fit},
    {21021, &SpacingValues::bottom},      {21025, &SpacingValues::left},
    {21026, &SpacingValues::right},       {21022, &SpacingValues::first_line},
    {21016, &SpacingValues::other_lines}, {21030, &SpacingValues::distance}};
// Set All has no entry in the table: it is only an aid for typing, and OK does not read it.
constexpr int kSetAll = 21031;
// The top, bottom, left and right offsets. Fit (21023) is left out, so Set All does not touch it.
constexpr int kOffsetIds[] = {21020, 21021, 21025, 21026};

// Serves both the opening of the dialog and Reset. The three lists must already have their
// entries, since an index cannot be selected in an empty list.
void show_spacing_values(pl::Window d, const SpacingValues& v) {
  for (const SpacingField& f : kSpacingFields) show_real(d, f.id, v.*f.value);
  select(d, 21029, v.border);
  select(d, 21027, v.pen);
  select(d, 21028, v.thickness);
}

// The border list decides which of its controls can be used.
void enable_border_controls(pl::Window d) {
  // With border 0 all seven controls are disabled. With 1 the pen and thickness lists and their
  // labels are enabled, and with 2 also the distance field, its label and its unit. No selection
  // (-1) acts like 0.
  const int border = combo_selection(d, 21029);
  for (int id : {21030, 21034, 21035}) pl::enableWindow(pl::dialogItem(d, id), border == 2);
  for (int id : {21027, 21033, 21028, 21032}) pl::enableWindow(pl::dialogItem(d, id), border >= 1);
}

}  // namespace

bool show_spacing_dialog(SpacingValues& v) {
  // The number fields, each a label, the field and its unit on one row.
  struct Row {
    const char* text;
    int id, x, y;
    const char* unit;
  };
  static const Row rows[] = {
      {"First Line", 21022, 12, 14, "mm"},    {"Other Lines", 21016, 12, 30, "mm"},
      {"Internal", 21024, 12, 62, "line"},    {"External", 21018, 12, 78, "line"},
      {"Top Offset", 21020, 154, 8, "mm"},    {"Bottom Offset", 21021, 154, 24, "mm"},
      {"Fit Offset", 21023, 154, 40, "mm"},   {"Left Offset", 21025, 154, 56, "mm"},
      {"Right Offset", 21026, 154, 72, "mm"}, {"Set All", kSetAll, 154, 88, "mm"}};
  Items items = {group("Indent", 6, 4, 140, 44), group("Line Spacing", 6, 52, 140, 44)};
  for (const Row& r : rows) {
    // The x of the label tells the column: 12 puts the field at 80 and its unit at 124, while 154
    // puts them at 220 and 264.
    const int field_x = r.x == 12 ? 80 : 220;
    items.push_back(label(r.text, r.x, r.y + 2, 60));
    items.push_back(field(r.id, field_x, r.y));
    items.push_back(label(r.unit, field_x + 44, r.y + 2, 20));
  }
  items.insert(
      items.end(),
      {group("Border", 6, 100, 140, 76), list(21029, 12, 112, 50, false),
       label("Distance", 70, 114, 36, 21034), field(21030, 106, 112, 30),
       label("mm", 138, 114, 8, 21035), label("Pen", 12, 134, 40, 21033),
       list(21027, 56, 132, 84, true), label("Thickness", 12, 154, 40, 21032),
       list(21028, 56, 152, 84, false),
       label("Fit offset is set automatically to centre fit to box. It is in addition to Top "
             "Offset.",
             154, 108, 140),
       label("Top, Bottom, Left and Right Offset are the margins around the box.", 154, 124, 140),
       label("If a border is defined, set offsets to move text away from the edge.", 154, 140, 140),
       label("Use Set All to set Top, Bottom, Left and Right Offset all at once.", 154, 156, 140),
       button("OK", pl::id::ok, 60, 184, true), button("Cancel", pl::id::cancel, 120, 184),
       button("Reset", kResetButton, 180, 184)});
  // Gives the four notes in the right column two lines each, matching their spacing of 16. The Set
  // All label shares their x but lies at y 90, so it keeps its height of 8.
  for (pl::DialogItem& i : items)
    if (i.className == pl::controlClass::label && i.y >= 108 && i.x == 154) i.height = 16;
  // OK may store some fields here before another one fails, so the reads must not go straight into
  // v.
  SpacingValues values = v;
  const pl::LResult r = pl::dialogBox(
      dialog("Spacing and Border", 300, 206, std::move(items)), owner(),
      [&](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp) -> pl::LResult {
        if (m == pl::ctl::initDialog) {
          // The lists are filled before show_spacing_values selects in them. The index is what
          // gets stored: a thickness of 4 means the entry "0.5", and 11 means "Cons.".
          add_strings(d, 21029, {"None", "1", "2"});
          fill_palette_list(pl::dialogItem(d, 21027));
          add_strings(d, 21028,
                      {"0.13", "0.18", "0.25", "0.35", "0.5", "0.7", "1.0", "1.5", "2.0", "3.0",
                       "4.0", "Cons."});
          show_spacing_values(d, values);
          enable_border_controls(d);
          return 1;
        }
        if (m == pl::msg::drawItem || m == pl::msg::measureItem) return draw_palette_items(m, lp);
        if (m != pl::msg::command) return 0;
        const int id = pl::loWord(wp), code = pl::hiWord(wp);
        // Runs at each edit of Set All, so typing 12 sets the four offsets first to 1 and then to
        // 12. While the text does not start with a number, as when it is empty or a lone minus
        // sign, they keep what they have. The text itself is copied, so the digits stay as typed.
        if (id == kSetAll && code == pl::en::change) {
          double all = 0;
          if (read_real(d, kSetAll, all)) {
            const std::string text = pl::dialogItemText(d, kSetAll);
            for (int offset : kOffsetIds) pl::setDialogItemText(d, offset, text);
          }
        } else if (id == kResetButton) {
          // Only the controls go back to the defaults (line spacings 1, distance 2, the rest 0);
          // values follows on OK, and Cancel still drops the reset.
          show_spacing_values(d, SpacingValues{});
        } else if (id == pl::id::ok) {
          bool all_read = true;
          // read_real stands on the left of && so that a bad field does not stop the later ones
          // from being read. No range is checked, so negative offsets are accepted.
          for (const SpacingField& f : kSpacingFields)
            all_read = read_real(d, f.id, values.*f.value) && all_read;
          // A list without a selection gives -1, which is stored as entry 0.
          values.border = std::max(0, combo_selection(d, 21029));
          values.pen = std::max(0, combo_selection(d, 21027));
          values.thickness = std::max(0, combo_selection(d, 21028));
          if (!all_read) {
            error_box(d, kNotAllValid);
            return 1;
          }
          pl::endDialog(d, pl::id::ok);
          return 1;
        } else if (id == pl::id::cancel) {
          pl::endDialog(d, pl::id::cancel);
          return 1;
        }
        // A new choice in the border list and a Reset both end up here, so the enabled controls
        // follow the border now shown.
        enable_border_controls(d);
        return 0;
      });
  if (r != pl::id::ok) return false;
  v = values;
  return true;
}

bool show_scale_dialog(double& scale, double& font_scale) {
  const pl::DialogTemplate t =
      dialog("Scale", 220, 110,
             {label("Scale", 10, 12, 50), field(21025, 64, 10, 50), label("Font Scale", 10, 30, 50),
              field(21024, 64, 28, 50),
              label("If scale settings are not 1, displayed settings and font point size are not "
                    "actual size.",
                    10, 46, 200),
              label("Actual Font Size = Displayed Size * Font Scale * Scale", 10, 62, 200),
              label("Actual Setting Size = Displayed Size * Scale", 10, 74, 200),
              button("OK", pl::id::ok, 20, 90, true), button("Cancel", pl::id::cancel, 84, 90),
              button("Reset", kResetButton, 148, 90)});
  // Control ids need to be unique only within one dialog: 21025 and 21024 are the scale and font
  // scale here, but the left offset and internal spacing in the spacing dialog.
  double s = scale, f = font_scale;
  const pl::LResult r = pl::dialogBox(
      t, owner(), [&](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) -> pl::LResult {
        if (m == pl::ctl::initDialog) {
          // Three decimals instead of the usual two, so that a scale such as 0.125 comes through
          // an unchanged OK intact.
          show_real(d, 21025, s, "%.3lf");
          show_real(d, 21024, f, "%.3lf");
          return 1;
        }
        if (m != pl::msg::command) return 0;
        const int id = pl::loWord(wp);
        if (id == kResetButton) {
          show_real(d, 21025, 1.0);
          show_real(d, 21024, 1.0);
        } else if (id == pl::id::ok) {
          // Both fields are read before the test, so each valid one reaches its local copy even if
          // the other fails.
          const bool ok_s = read_real(d, 21025, s);
          if (!(read_real(d, 21024, f) && ok_s)) {
            error_box(d, kNotAllValid);
            return 1;
          }
          pl::endDialog(d, pl::id::ok);
        } else if (id == pl::id::cancel) {
          pl::endDialog(d, pl::id::cancel);
        }
        return 1;
      });
  if (r != pl::id::ok) return false;
  scale = s;
  font_scale = f;
  return true;
}

int show_warning_dialog(pl::Window owner_window) {
  const pl::DialogTemplate t = dialog(
      "Warning", 240, 80,
      {label("Text exceeds size of bounding box.\n\nDo you want to resize box to fit text (Resize "
             "Box), resize text to fit box (Fit to Box) or insert as is (Ignore)?",
             10, 8, 220),
       button("Resize Box", kResizeBox, 20, 58, true), button("Fit to Box", kFitToBox, 94, 58),
       button("Ignore", kIgnore, 168, 58)});
  // The template above is const, so a copy is changed. The message must remain the first item,
  // because items[0] is the one made tall enough for its several lines.
  pl::DialogTemplate tall = t;
  tall.items[0].height = 40;
  const pl::LResult r =
      pl::dialogBox(tall, owner_window,
                    [](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) -> pl::LResult {
                      if (m != pl::msg::command) return 0;
                      int id = pl::loWord(wp);
                      // The buttons carry ids of their own, so Enter and Escape arrive as ok and
                      // cancel and have to be translated before the test below, which ends the
                      // dialog only for the three known answers.
                      if (id == pl::id::ok) id = kResizeBox;   // Enter
                      if (id == pl::id::cancel) id = kIgnore;  // Escape
                      if (id == kResizeBox || id == kFitToBox || id == kIgnore)
                        pl::endDialog(d, id);
                      return 1;
                    });
  // A dialog nobody answers is left as Escape leaves it.
  return r == kResizeBox || r == kFitToBox ? static_cast<int>(r) : kIgnore;
}

}  // namespace yve
