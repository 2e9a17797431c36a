// The print options dialogs: the full one with every option of the print
// command, and the compact one with the printer, a status line and the four
// buttons. Both end with Print, Print Preview, Printer Setup or Cancel.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/combo_box.h"
#include "platform/window/message_box.h"
#include "printlib/dialog_parts.h"
#include "printlib/print_options_lists.h"
#include "printlib/yvdll_records.h"

#define YVDLL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using namespace yvdll::print_options;

constexpr std::size_t kScaleChars = 18;  // read from the scaling entry

pl::DialogItem checkItem(const char* text, int id, int x, int y, int w) {
  return yvdll::dialogItem(pl::controlClass::button, text, id,
                           pl::ws::tabStop | pl::bs::autoCheckBox, x, y, w, 10);
}
// The first button of a set starts a group and takes the tab stop. Later buttons belong to that
// group until the next item with the group style, so picking one clears only the others of its own
// set.
pl::DialogItem radioItem(const char* text, int id, int x, int y, int w, bool first) {
  return yvdll::dialogItem(pl::controlClass::button, text, id,
                           pl::bs::autoRadioButton | (first ? pl::ws::group | pl::ws::tabStop : 0),
                           x, y, w, 10);
}
// The height covers the opened list as well as the closed box: Paper Size is 113 high although the
// next label starts 16 units below its top.
pl::DialogItem listItem(int id, int x, int y, int w, int h) {
  return yvdll::dialogItem(pl::controlClass::comboBox, "", id,
                           pl::ws::tabStop | pl::ws::verticalScroll | pl::cbs::dropDownList, x, y,
                           w, h);
}
pl::DialogItem groupItem(const char* text, int id, int x, int y, int w, int h) {
  return yvdll::dialogItem(pl::controlClass::button, text, id, pl::bs::groupBox, x, y, w, h);
}

// The option controls at their places in the full dialog.
std::vector<pl::DialogItem> optionItems() {
  using yvdll::entryItem;
  using yvdll::labelItem;
  // Both dialogs are built from these items, so each id also exists in the compact one, and open()
  // and read() need no second path.
  return {
      labelItem("Width of 0.25mm pen in pixels:", kPenLabel, 7, 10, 97),
      entryItem(kPenPixels, 112, 7, 40, pl::es::number),
      labelItem("", kDefaultPen, 161, 10, 49),
      labelItem("(All pen widths will be adjusted relative to the 0.25mm pen.)", kPenNote, 7, 25,
                186),
      labelItem("Minimum line width in pixels:", kMinLabel, 7, 48, 88),
      entryItem(kMinLine, 112, 45, 40, pl::es::number),
      labelItem("Scaling factor if not Fit to Page:", kScaleLabel, 7, 65, 100),
      entryItem(kScale, 112, 62, 40),
      checkItem("Colour", kColour, 7, 84, 36),
      checkItem("Draw Construction Lines", kConstruction, 7, 96, 93),
      checkItem("Fit to Page", kFitToPage, 7, 108, 50),
      checkItem("Print Darker Colours", kDarker, 112, 84, 79),
      labelItem("Paper Orientation:", kOrientationLabel, 112, 97, 58),
      listItem(kOrientation, 112, 108, 77, 52),
      checkItem("Print Canvas", kCanvas, 210, 84, 56),
      labelItem("Paper Size:", kPaperSizeLabel, 210, 97, 37),
      listItem(kPaperSize, 210, 108, 77, 113),
      labelItem("Paper Position:", kPositionLabel, 210, 124, 48),
      listItem(kPosition, 210, 135, 77, 113),
      groupItem("Print Range", kRangeGroup, 7, 124, 194, 30),
      radioItem("Subdrawing", kRangeSubdrawing, 13, 137, 53, true),
      radioItem("Screen", kRangeScreen, 89, 137, 39, false),
      radioItem("Window", kRangeWindow, 151, 137, 42, false),
      // Kept hidden: it has no field.
      checkItem("Auto Paper Orientation", kAutoOrientation, 45, 155, 87),
      groupItem("3D Model", kModelGroup, 7, 162, 194, 30),
      radioItem("All (Wire Frame)", kModelAll, 13, 175, 65, true),
      radioItem("Hidden", kModelHidden, 89, 175, 39, false),
      radioItem("Shaded", kModelShaded, 152, 175, 41, false),
  };
}

// Where a dialog puts the printer, its status line and the four buttons.
struct Frame_Places {
  int width, height;
  int printerLabelY, printerNameY, statusY, buttonX;
  bool optionsShrunk;  // the options in the top-left corner (hidden at opening)
};
constexpr Frame_Places kFullPlaces{294, 236, 212, 212, 198, 226, false};
constexpr Frame_Places kCompactPlaces{218, 129, 103, 105, 90, 78, true};

pl::DialogTemplate optionsTemplate(const Frame_Places& p) {
  using yvdll::buttonItem;
  using yvdll::labelItem;
  pl::DialogTemplate t;
  t.title = "Yorvane Print Options";
  t.width = p.width;
  t.height = p.height;
  t.items = optionItems();
  // The shrinking must come before the printer items and buttons are appended, as it squeezes
  // every item present at that point into one unit at the corner.
  if (p.optionsShrunk)
    for (auto& item : t.items) item.x = item.y = 0, item.width = item.height = 1;
  const std::vector<pl::DialogItem> rest = {
      labelItem("Printer:", -1, 7, p.printerLabelY, 23),
      labelItem("", kPrinterName, 43, p.printerNameY, 168, 17),
      labelItem("", kStatusText, 43, p.statusY, 168),
      buttonItem("Printer Setup", kSetupButton, p.buttonX, 7, 61),
      buttonItem("Print Preview", kPreviewButton, p.buttonX, 25, 61),
      buttonItem("Print", kPrintButton, p.buttonX, 44, 61, true),
      buttonItem("Cancel", kCancelButton, p.buttonX, 63, 61),
  };
  t.items.insert(t.items.end(), rest.begin(), rest.end());
  return t;
}

// State of one dialog while it is shown. open() fills the controls from the working copy, clicks
// on boxes and radio buttons change that copy at once, and read() collects the entries and lists
// when a button other than Cancel is pressed.
struct Print_Options_Dialog {
  PrintOptionsBlock work;
  // Filled by open() and used again by read(). It must not change in between, because the position
  // picked in the list is an index into its codes.
  Paper_Size_List papers;

  void fillList(pl::Window d, int id, const std::vector<std::string>& texts, int selected) {
    // Texts are added in order, so a list position equals the index in texts, which the code
    // conversions rely on.
    for (const auto& text : texts)
      pl::sendDialogItemMessage(d, id, pl::cb::addString, 0,
                                reinterpret_cast<pl::LParam>(text.c_str()));
    pl::sendDialogItemMessage(d, id, pl::cb::setCurSel, static_cast<pl::WParam>(selected), 0);
  }
  int listPosition(pl::Window d, int id) {
    return static_cast<int>(pl::sendDialogItemMessage(d, id, pl::cb::getCurSel, 0, 0));
  }

  void open(pl::Window d) {
    // Shown as unsigned to match how read() parses it: a stored -1 appears as 4294967295 and comes
    // back as -1.
    pl::setDialogItemText(d, kPenPixels, std::to_string(static_cast<unsigned>(work.pen_pixels)));
    pl::setDialogItemText(d, kMinLine, std::to_string(static_cast<unsigned>(work.min_line_pixels)));
    char text[64];
    std::snprintf(text, sizeof text, "(Default = %d)", work.default_pen_pixels);
    pl::setDialogItemText(d, kDefaultPen, text);
    // Six decimals are written, so 0.5 appears as 0.500000, and an untouched factor is read back
    // from this text with that precision.
    std::snprintf(text, sizeof text, "%lf", work.scale_factor);
    pl::setDialogItemText(d, kScale, text);
    for (const auto& box : kCheckBoxes)
      pl::checkDialogButton(d, box.id, work.*box.field != 0 ? 1 : 0);
    fillList(d, kOrientation, orientationNames(), orientationPosition(work.orientation));
    // The sizes depend on the printer, so they are looked up before the selection is made. A
    // stored size the printer lacks selects position 0, and read() then stores 0 for it.
    papers = paperSizesOf(fixedText(work.printer_name));
    fillList(d, kPaperSize, papers.names, papers.positionOf(work.paper_size));
    fillList(d, kPosition, paperPositionNames(), paperPositionIndex(work.paper_position));
    // A range outside 1 to 3 leaves the three buttons as they are. Their ids are consecutive, so
    // range 3 checks 1012 + 3 - 1 = 1014, Window.
    if (work.print_range >= 1 && work.print_range <= 3)
      pl::checkRadioButton(d, kRangeSubdrawing, kRangeWindow,
                           kRangeSubdrawing + work.print_range - 1);
    if (work.model_3d >= 1 && work.model_3d <= 3)
      pl::checkRadioButton(d, kModelAll, kModelShaded, kModelAll + work.model_3d - 1);
    pl::setDialogItemText(d, kPrinterName, fixedText(work.printer_name));
    pl::setDialogItemText(d, kStatusText, fixedText(work.status_text));
    // Hidden in both dialogs, which is why kCompactHidden does not list it.
    pl::showWindow(pl::dialogItem(d, kAutoOrientation), pl::sw::hide);
    if (work.full_dialog != 0) {
      if (work.show_paper_position == 0)
        for (int id : {kPositionLabel, kPosition})
          pl::showWindow(pl::dialogItem(d, id), pl::sw::hide);
      if (work.show_model_3d == 0)
        for (int id : {kModelGroup, kModelAll, kModelHidden, kModelShaded})
          pl::showWindow(pl::dialogItem(d, id), pl::sw::hide);
    } else {
      for (int id : kCompactHidden) pl::showWindow(pl::dialogItem(d, id), pl::sw::hide);
    }
    pl::enableWindow(pl::dialogItem(d, kSetupButton), work.setup_enabled != 0);
    pl::focusDialogItem(d, pl::dialogItem(d, kPrintButton));
  }

  // Reads the entries and lists; false (with the message shown) when the
  // scaling factor does not parse.
  bool read(pl::Window d) {
    // These values enter the working copy before the scale is checked. If the scale fails, the
    // dialog stays open and they are read again at the next button press.
    work.pen_pixels = unsignedEntryValue(pl::dialogItemText(d, kPenPixels));
    work.min_line_pixels = unsignedEntryValue(pl::dialogItemText(d, kMinLine));
    const std::string scale = yvdll::entryText(d, kScale, kScaleChars);
    work.orientation = orientationCode(listPosition(d, kOrientation));
    work.paper_size = papers.codeAt(listPosition(d, kPaperSize));
    work.paper_position = paperPositionCode(listPosition(d, kPosition));
    double parsed = 0;
    // Only a leading number is needed, so 2.5x gives 2.5. An empty entry makes sscanf return EOF,
    // which fails the test like any text without a number.
    if (std::sscanf(scale.c_str(), "%lf", &parsed) != 1) {
      pl::messageBox(d, "Scaling factor is not valid.", "Error", pl::mb::ok);
      return false;
    }
    work.scale_factor = parsed;
    return true;
  }

  pl::LResult print_options_dlg_proc(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) {
    if (m == pl::ctl::initDialog) {
      open(d);
      return 0;  // the focus is set
    }
    if (m != pl::msg::command) return 0;
    const int id = pl::loWord(wp);
    for (const auto& box : kCheckBoxes)
      if (box.id == id) {
        // The box flips its own mark on a click, so the field is flipped along with it instead of
        // being read from the control. open() gives both the same state first; any nonzero value
        // counts as checked, so 5 becomes 0, then 1.
        work.*box.field = work.*box.field == 0 ? 1 : 0;
        return 1;
      }
    if (id >= kRangeSubdrawing && id <= kRangeWindow) {
      work.print_range = id - kRangeSubdrawing + 1;
      return 1;
    }
    if (id >= kModelAll && id <= kModelShaded) {
      work.model_3d = id - kModelAll + 1;
      return 1;
    }
    // The result is not the control id: Print has id 1 but ends the dialog with 3. Cancel, id 2,
    // gives 0 here and so skips read().
    const int result = buttonResult(id);
    if (result > 0) {
      if (read(d)) pl::endDialog(d, result);
      return 1;
    }
    if (id == kCancelButton) {
      pl::endDialog(d, yvdll::kPrintOptionsCancel);
      return 1;
    }
    return 0;
  }
};

}  // namespace

YVDLL_EXPORT int dlg_yv_print_options(void* owner, PrintOptionsBlock* options) {
  if (options == nullptr) return yvdll::kPrintOptionsNotShown;
  pl::registerControlClasses();
  // The dialog edits a copy, so the caller's block stays unchanged while it is up. The callback
  // below holds this local by reference, so it must live until dialogBox returns.
  Print_Options_Dialog dialog{*options, {}};
  // The template follows the same full_dialog flag that open() tests, so the layout and the set of
  // hidden controls agree.
  const pl::LResult result =
      pl::dialogBox(optionsTemplate(options->full_dialog != 0 ? kFullPlaces : kCompactPlaces),
                    yvdll::ownerWindow(owner),
                    [&dialog](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
                      return dialog.print_options_dlg_proc(d, m, wp, lp);
                    });
  if (result == 0) return yvdll::kPrintOptionsCancel;
  *options = dialog.work;
  return result < 0 ? yvdll::kPrintOptionsNotShown : static_cast<int>(result);
}
