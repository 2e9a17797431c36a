// Opcodes 320-329: the whole drawing in view, the end of a program chain, a
// wait for the pointer, lower case, the view control, the viewports back,
// an outside command, a drawing appended or chosen and a character.
#include <algorithm>
#include <cctype>
#include <string>

#include "attributes/viewport_layouts.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "display/drawing_state_saves.h"
#include "display/view_commands.h"
#include "display/viewports.h"
#include "files/drawing_load.h"
#include "files/file_group.h"
#include "files/system_link.h"
#include "graphics/input_state.h"
#include "graphics/locator_waits.h"
#include "gui/screen_layout_services.h"
#include "kirn/cells.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "output/output_pass.h"

using namespace yv::kirn;

namespace {

constexpr int kWholeDrawing = 5;  // the zoom mode of the whole drawing
constexpr int kAskViewStep = 1;   // the view control asks for its step
constexpr int kPlotUnit = 10;     // the unit the plotter text block was read on
constexpr int kLinkMode = 1;      // the command runs in the terminal, link files taken back
constexpr int kChooseDrawing = 3;
constexpr std::size_t kStoreNameWidth = 32;
// Waits that may come back empty before a wait gives up when no one can
// press a button (the window system runs without a display).
constexpr int kEmptyWaitsWithoutUser = 100;

// The next locator code that is (want non-zero) or is not (want zero) 0;
// 0 when Yorvane is asked to end or no one can press.
int nextLocatorCode(bool wantPress) {
  for (int empty = 0; Input_State.quitSeen == 0;) {
    int code = 0;
    wait_locator(code);
    if ((code != 0) == wantPress) return code;
    if (code == 0 && no_user_can_answer() && ++empty >= kEmptyWaitsWithoutUser) return 0;
  }
  return 0;
}

// 322: the prompt shown, then a press of a button and its release.
void waitForButton() {
  const int address = popInt();
  const std::string prompt = poolText(popInt());
  setAnswerText(prompt, kAnswerTextWidth);
  if (!prompt.empty()) Put_Message_Line(prompt, static_cast<int>(prompt.size()));
  const int code = nextLocatorCode(true);
  if (code != 0) nextLocatorCode(false);
  putInt(address, code);
}

// 323: A to Z lowered; every other character as it is.
void lowerCase() {
  const int address = popInt();
  std::string text = poolText(getInt(address));
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  putInt(address, newPoolString(text));
}

// 324: the view control, which steps one view: only with one viewport open.
void viewControl() {
  int several = 0;
  Require_Single_Viewport(several);
  if (several != 0) return;
  double factor = 1.0;
  int mode = kAskViewStep;
  View_Control_Command(factor, mode);
}

// 325: every viewport on, the plotter's text lines placed while its block
// is active, the reference symbols shown again.
void viewportsBack() {
  Enable_All_Viewports();
  if (Plot_Text_Lines.active != 0)
    for (int n = 1; n <= Plot_Text_Lines.count; ++n) Plot_Text_Line(n);
  Refresh_Reference_Symbols();
  Close_Unit(kPlotUnit);
}

// 326: the command's words started as a program of the terminal (never
// through a shell); the drawing it names in its link file opened after.
void systemLink() {
  const std::string command = poolText(popInt());
  int status = 0;
  Run_System_Link(kLinkMode, kLinkMode, command, static_cast<int>(command.size()), status);
}

// 327: the drawing d (a store's path, or a file of its own when the entry
// s is blank) added to the current one, which is not cleared. The current
// drawing keeps its own names.
void appendDrawing() {
  std::string entry(yv::trimmedRight(poolText(popInt())));
  if (entry.size() > kStoreNameWidth) entry.resize(kStoreNameWidth);
  const std::string path(yv::trimmedRight(poolText(popInt())));
  yv::file_group::Load_Parameters p;
  yv::load::readStoreEntry({path, entry, false}, 0, p.scale[0], p.scale[1], p.scale[2], p.offset[0],
                           p.offset[1], p.offset[2], p.angle[0], p.angle[1], p.angle[2], p.option1,
                           p.option2);
}

// 328: the user's choice of a store and drawing, starting from the names
// given by the flags.
void chooseDrawing() {
  int storeGiven = popInt();
  int nameGiven = popInt();
  const int storeAddress = popInt();
  const int nameAddress = getInt(Kirn_Machine.sp);
  std::string store = storeGiven == 1 ? poolText(getInt(storeAddress)) : std::string();
  std::string drawing = nameGiven == 1 ? poolText(getInt(nameAddress)) : std::string();
  int mode = kChooseDrawing, direction = 1, status = 0;
  Kirn_Drawing_File(mode, direction, store, drawing, status, storeGiven, nameGiven);
  if (status != 0) {
    putInt(Kirn_Machine.sp, 0);
    return;
  }
  putInt(Kirn_Machine.sp, 1);
  putInt(storeAddress, newPoolString(yv::usedTextBeforeNul(store)));
  putInt(nameAddress, newPoolString(yv::usedTextBeforeNul(drawing)));
}

// 329: the character of code c (its low eight bits) as a string.
void characterText() {
  const int code = popInt();
  const int address = popInt();
  putInt(address, newPoolString(std::string(1, static_cast<char>(code & 0xFF))));
}

}  // namespace

void Kirn_Ops_320() {
  switch (Kirn_Machine.opcode) {
    case 320: Zoom_With_Mode(kWholeDrawing); break;
    case 321: Kirn_Loader.stopChain = 1; break;
    case 322: waitForButton(); break;
    case 323: lowerCase(); break;
    case 324: viewControl(); break;
    case 325: viewportsBack(); break;
    case 326: systemLink(); break;
    case 327: appendDrawing(); break;
    case 328: chooseDrawing(); break;
    case 329: characterText(); break;
    default: break;
  }
}
