// Add Lines: the passes of the command (the option dialogs before each chain
// in modes 2 and 3) around the chains of points.
#include "commands/add_lines.h"

#include <array>
#include <string>

#include "base/engine_reset.h"
#include "commands/add_lines_chain.h"
#include "commands/construction_lines.h"
#include "database/multi_line_definition.h"
#include "commands/multi_line_file.h"
#include "console/option_lists.h"
#include "database/edit_permission.h"
#include "database/journal.h"
#include "database/records.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/text_bridges.h"

Add_Lines_Settings_Record Add_Lines_Settings;
YV_ENGINE_RESET_HOOK([] { Add_Lines_Settings = Add_Lines_Settings_Record{}; });

namespace {
using namespace yv::add_lines;

constexpr int kTypedEntryWord = 24;  // drawing-state word: typed coordinate entry on

enum class Pass_End { draw, again, endCommand };

// The option dialog of mode 2; the answer's action.
Pass_End optionDialog(Pass_State& pass) {
  // Item n sits at index n - 1 in these arrays. All items start as buttons, and the two offset
  // fields and the plain item are then changed.
  std::array<int, kDialogItems> kinds, messages;
  std::array<double, kDialogItems> values;
  std::array<std::string, kDialogItems> codes;
  std::array<double, 2 * kDialogItems> ranges{};
  for (int i = 0; i < kDialogItems; ++i) {
    kinds[i] = kButton;
    messages[i] = kFirstItemMessage + i;
    values[i] = 1.0;
    codes[i] = "+-";
  }
  kinds[kStartOffsetItem - 1] = kinds[kEndOffsetItem - 1] = kRealField;
  kinds[kRedisplayItem - 1] = kPlainItem;
  values[kStartOffsetItem - 1] = Add_Lines_Settings.startOffset;
  values[kEndOffsetItem - 1] = Add_Lines_Settings.endOffset;
  int answer = 0;
  Option_Dialog(kDialogTitle, kDialogItems, kinds.data(), messages.data(), values.data(),
                codes.data(), 1, ranges.data(), answer);
  yvDlgCloseOptions();
  if (answer < 0) return Pass_End::endCommand;
  // The offsets are kept even when the answer leads to another round, so the dialog comes back
  // with the values just typed. A negative answer has already returned above and leaves the stored
  // offsets as they were.
  Add_Lines_Settings.startOffset = values[kStartOffsetItem - 1];
  Add_Lines_Settings.endOffset = values[kEndOffsetItem - 1];
  const int n = answer;
  if (n == 0) return Pass_End::draw;
  if (n == kSnappingItem) {
    pass.snapping = 1;
    Window_Message(kSnappingMessage);
    return Pass_End::draw;
  }
  if (n >= kFirstRelativeItem && n <= kLastRelativeItem) {
    pass.snapping = 0;
    // Item 5 gives relative mode 1 (kAlongPickedLine) and item 9 gives mode 5
    // (kFromLastPlacement), so the dialog items and the modes must keep the same order.
    pass.relative = n - kSnappingItem;
    return Pass_End::draw;
  }
  // Items 10 to 21 become construction kinds 1 to 12. After one of these, as after items 1 to 3,
  // the dialog opens again.
  if (n >= kFirstConstructionItem && n <= kLastConstructionItem)
    Construction_Lines(n - kFirstConstructionItem + 1, Add_Lines_Settings.constructionAngle);
  return Pass_End::again;
}

// The multi-line dialog of mode 3: draw once a definition was read.
Pass_End multiLineDialog() {
  int status = 0;
  Multi_Line_Dialog(status);
  return status == 0 ? Pass_End::draw : Pass_End::endCommand;
}

void endCommand() {
  Multi_Line_Definition.on = 0;
  Pen_State.commandPhase = kContextChainStart;
}

// addSegment passes offsetsInForce to each line. Plain mode zeroes only that pair, so the typed
// offsets survive for the next dialog.
void useStoredOffsets(bool stored) {
  Add_Lines_Settings.offsetsInForce[0] = stored ? Add_Lines_Settings.startOffset : 0.0;
  Add_Lines_Settings.offsetsInForce[1] = stored ? Add_Lines_Settings.endOffset : 0.0;
}
}  // namespace

void Add_Lines_Command(int& mode, int& xAxisReference) {
  Journal_Step(0);
  for (;;) {
    // A fresh state per pass: a snapping or relative choice lasts only until the next dialog.
    Pass_State pass;
    Multi_Line_Definition.on = 0;
    Window_Message(kNewPointMessage);
    // Typed entry is tested before the mode, so it shows no dialog and ends the command after one
    // call.
    if (Drawing_Counts.stateWord(kTypedEntryWord) != 0) {
      typedChain();
      break;
    }
    if (mode == kOptions || mode == kMultiLine) {
      Pass_End end = Pass_End::again;
      while (end == Pass_End::again)
        end = mode == kOptions ? optionDialog(pass) : multiLineDialog();
      if (end == Pass_End::endCommand) break;
    }
    useStoredOffsets(mode == kOptions || mode == kMultiLine);
    // When this is false and an angle step is set, nextPoint asks for a reference line before each
    // point.
    pass.fromXAxis = pass.snapping != 0 || xAxisReference == 1;
    drawChains(pass);
    Set_Pick_Mode(0);
    // Modes 2 and 3 go back to their dialog, whose cancel ends the loop.
    if (mode != kOptions && mode != kMultiLine) break;
  }
  endCommand();
}
