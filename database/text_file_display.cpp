// Show_Text_File: a text file opened and then listed in a dialog, laid out
// as a text page, handed to the text editor, or run as a list of macro
// files.
#include "database/text_file_display.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/text_case.h"
#include "base/units.h"
#include "console/dialog_forms.h"
#include "console/macro_state.h"
#include "console/point_input_loop.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/unit_reads.h"
#include "database/file_name_forms.h"
#include "database/macro_list_trust.h"
#include "database/unit_files.h"
#include "geometry/clocks.h"
#include "graphics/data_file_lookup.h"
#include "graphics/device_records.h"
#include "graphics/input_state.h"
#include "graphics/listing_page.h"
#include "graphics/text_bridges.h"
#include "graphics/toolbox_hiding.h"
#include "graphics/view_mode.h"
#include "gui/dialog_script.h"
#include "gui/dlg_engine.h"
#include "gui/dlg_table.h"
#include "gui/help.h"
#include "shell/environment_settings.h"

using namespace yv::text_file;

namespace {

constexpr int kNameChars = 256;
constexpr int kTextKind = 5;
constexpr int kCancelled = -1;
constexpr int kOkMessage = 1551;
constexpr int kNameMessage = 99, kNotFoundMessage = 2369;
constexpr int kMacroListNotRunMessage = 4031;
constexpr int kSlideShowStay = 200;  // hundredths of a second
constexpr int kTimedPumpMs = 10;
// The dialog's placement: at the top right of the screen while no other
// program dialog is open, else centred.
constexpr int kTopRightY = 5;

bool nonBlank(std::string_view line) { return line.find_first_not_of(' ') != line.npos; }

// For the display's duration: the toolboxes stay as they are, the dialogs
// use the fixed font, and a redraw that waits is done first. The settings
// come back as the user configured them.
class Display_Scope {
 public:
  Display_Scope() : hiding_(View_Mode.hiding.mode) {
    View_Mode.hiding.mode = yv::hiding::kLocked;
    dlgSetFontMode(1);
    Set_Bold_Dialog_Font(1);
    Deferred_Redraw(1);
  }
  ~Display_Scope() {
    View_Mode.hiding.mode = hiding_;
    Set_Bold_Dialog_Font(0);
    dlgSetFontMode(Environment_Settings.BoldFontInDialog);
  }
  Display_Scope(const Display_Scope&) = delete;
  Display_Scope& operator=(const Display_Scope&) = delete;

 private:
  int hiding_;
};

// The kind the file is opened with: -5 asks for a .TXT name, -105 and -205
// open it without a question.
int openKind(int code) {
  if (code == kAskThenEditor) return kTextKind;
  if (code == kShowUnasked || code == kEditorUnasked) return -kTextKind;
  return code;
}

bool slideShowRunning() { return Is_Slideshow_Running() != 0; }

bool hasFolder(const std::string& n) { return n.find_first_of("\\/:") != std::string::npos; }

// The file in the user's text editor, created empty when it is not there.
// opened: the open found it (name is then the name it was found under).
void openInEditor(int unit, std::string& name, bool opened, int& result) {
  std::string n = yv::fixedField(yv::usedText(name), kNameChars);
  Expand_Folder_Prefix(n);
  int where = 0;  // no report of a missing file: it is made
  if (!opened) {
    std::string lookup = n;
    ufexsa(lookup, where);
  }
  std::string file = yv::usedText(n);
  if (where < 0) {
    file = yv::usedText(Found_File_Paths.fullPath);
  } else if (where == 0) {
    if (!hasFolder(file)) file = yv::names::workFolder() + file;
  } else {
    std::string made = yv::fixedField(file, kNameChars);
    int status = 0;
    Open_Unit_File(unit, made, -kTextKind, status);
    if (status != 0) {
      result = status;
      return;
    }
    file = yv::usedText(made);
    Close_Unit_File(unit, file, status);
    if (status != 0) {
      result = status;
      return;
    }
  }
  Close_Any_Unit(unit, 0);
  yv::assignPadded(name, file);
  // The editor is given the file as one argument of its own.
  yvEditInNotepad(file.c_str());
  result = 0;
}

// A file called VAVODA is a list of macro files, run in order. Its own name
// counts, whatever folder it was found in (trustedMacroList decides whether
// it may run).
bool macroList(const std::string& name) {
  const std::string n = yv::usedText(name);
  const std::size_t slash = n.find_last_of("\\/:");
  const std::string file = yv::upperCase(slash == std::string::npos ? n : n.substr(slash + 1));
  return file.rfind("VAVODA", 0) == 0 && Status_Bridge_State.dialogOpen == 0;
}

// A macro list runs only from the installation or the work folder: one that
// a drawing's hot link reaches anywhere else is shown as text instead.
bool trustedMacroList(int unit) {
  std::string opened(kNameChars, ' ');
  int error = 0;
  Unit_File_Name(unit, opened, error);
  return error == 0 && yv::text_file::inTrustedFolder(yv::hostFileName(yv::usedText(opened)));
}

void runMacroList(int unit) {
  Rewind_Any_Unit(unit);
  for (;;) {
    std::string line(kLineChars, ' ');
    int status = 0;
    Unit_Read_Line(unit, line, status);
    if (status != 0) return;
    Run_Macro_File(0, yv::fixedField(yv::usedText(line), kNameChars), 0);
  }
}

// The first reading: widths, the kept lines and the count up to the last
// non-blank line. false after a read error (reported).
bool readListing(int unit, const std::string& name, int limit, Listing& out) {
  out = Listing{};
  out.widest = 20;
  for (int n = 1;; ++n) {
    std::string line(kLineChars, ' ');
    int status = 0;
    Unit_Read_Line(unit, line, status);
    if (status < 0) break;
    if (status > 0) {
      int reported = 0;
      Report_Open_Error(reported, status, yv::usedText(name));
      return false;
    }
    out.widest = std::max(out.widest, lineColumns(line));
    if (n <= limit) out.kept.push_back(yv::usedText(line));
    if (nonBlank(line)) out.counted = n;
  }
  if (static_cast<int>(out.kept.size()) > out.counted)
    out.kept.resize(static_cast<std::size_t>(out.counted));
  Rewind_Any_Unit(unit);
  return true;
}

int widestTextWidth(const Listing& listing) {
  int widest = 0;
  for (const std::string& line : listing.kept) {
    int w = 0;
    yvDlgFixedTextWidth(0, shownLine(line).c_str(), w);
    widest = std::max(widest, w);
  }
  return widest;
}

// The dialog waits for its button; during a slide show with a step delay
// it stays a moment, whatever is pressed, and closes by itself.
void waitForDialog(int row) {
  int delay = 0;
  Slideshow_Delay(9, delay);
  Suspend_Macro_Input(1);
  if (slideShowRunning() && delay > 0) {
    const auto end = Clock_Hundredths() + kSlideShowStay;
    while (Clock_Hundredths() < end) {
      int wait = 1;
      pump_message(wait);
      std::this_thread::sleep_for(std::chrono::milliseconds(kTimedPumpMs));
    }
  } else {
    for (;;) {
      int value = 0, notification = 0;
      const int id = yv::dialogWaitEvent(row, value, notification, kDlgCancelId);
      // Closing the dialog (its close box, Escape) ends it as the button does.
      if (id == kOkButton || id == kDlgCancelId) break;
    }
  }
  yvDlgClose(row);
  Suspend_Macro_Input(0);
}

void showDialog(int unit, const std::string& name, const Listing& listing, int limit) {
  Open_Message_Window();
  const Listing_Layout layout =
      listingLayout(listing.counted, listing.widest, widestTextWidth(listing), limit);
  const bool alone = Status_Bridge_State.dialogOpen == 0;
  int row = -1;
  yvDlgCreateStr(row, yv::usedText(name), alone ? kDlgFarEdge : kDlgCentred,
                 alone ? kTopRightY : kDlgCentred, layout.width, layout.height);
  if (row < 0) {
    Close_Message_Window();
    return;
  }
  constexpr int kLabelX = 12, kLabelHeight = 9, kListInset = 4, kListBottom = 16;
  if (layout.listBox)
    yvDlgListBox(row, 0, kListBox, 0, 0, layout.width - kListInset, layout.height - kListBottom);
  Rewind_Any_Unit(unit);
  for (int n = 1; n <= listing.counted; ++n) {
    std::string line(kLineChars, ' ');
    int status = 0;
    Unit_Read_Line(unit, line, status);
    if (status != 0) break;
    const std::string text = shownLine(line);
    if (layout.listBox)
      yvDlgListAddStr(row, kListBox, text);
    else
      yvDlgLabelStr(row, text, 0, 0, kLabelX, layout.firstLabelY + (n - 1) * kLabelHeight,
                    layout.width - kLabelX, kLabelHeight);
  }
  constexpr int kButtonW = 40, kButtonH = 14, kButtonAboveBottom = 16;
  yvDlgPushButtonMsg(row, kOkMessage, kDlgButtonDefault, kOkButton, (layout.width - kButtonW) / 2,
                     layout.height - kButtonAboveBottom, kButtonW, kButtonH);
  yvDlgShow(row, 1);
  if (layout.listBox) Set_Bold_Dialog_Font(0);
  waitForDialog(row);
  if (Message_Window_State.count > 0)
    Message_Window(1);
  else
    Close_Message_Window();
}

// A file asked for by kind and not found anywhere is told, as one named
// without a kind is.
void tellIfMissing(int kind, const std::string& name) {
  if (kind == 0) return;
  std::string lookup = yv::fixedField(yv::usedText(name), kNameChars);
  int where = 0;
  ufexsa(lookup, where);
  if (where != 1) return;  // there, but it could not be opened: reported
  const std::string n = yv::usedText(name);
  Show_Message_Text(kNameMessage, n, static_cast<int>(n.size()));
  Show_Message(kNotFoundMessage);
}

}  // namespace

void Show_Text_File(int unit, std::string& name, int code, int& result) {
  const int u = unit < 0 ? -unit : unit;
  if (name.size() < static_cast<std::size_t>(kNameChars)) name.resize(kNameChars, ' ');
  Display_Scope scope;
  Close_Any_Unit(u, 0);
  const int kind = openKind(code);
  Open_Named_File(u, name, kind, result);
  if (result == kCancelled) {
    Close_Any_Unit(u, 0);
    return;
  }
  if ((code == kAskThenEditor || code == kEditorUnasked) && !slideShowRunning()) {
    openInEditor(u, name, result == 0, result);
    return;
  }
  if (result != 0) {
    tellIfMissing(kind, name);
    Close_Any_Unit(u, 0);
    return;
  }
  if (macroList(name)) {
    if (trustedMacroList(u)) {
      runMacroList(u);
      Close_Any_Unit(u, 0);
      return;
    }
    const std::string n = yv::usedText(name);
    Show_Message_Text(kMacroListNotRunMessage, n, static_cast<int>(n.size()));
  }
  const int limit = dialogLineLimit(Device_State.clientHeight);
  yv::fitListingPageToWindow();
  Listing listing;
  if (!readListing(u, name, limit, listing)) {
    Close_Any_Unit(u, 0);
    return;
  }
  if (listing.counted > 0 || kind != -kTextKind) {
    int page = 0;
    Show_Text_Page(u, listing.counted, listing.widest, yv::usedText(name), page);
    if (page == 1) {
      Close_Any_Unit(u, 0);
      return;
    }
  }
  showDialog(u, name, listing, limit);
  Close_Any_Unit(u, 0);
}
