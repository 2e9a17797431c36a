// Opcodes 570-579: multi-page printing, leaving hot-link mode after a
// link-started program, point input with a rubber band, hot links held
// and resumed, text symbols changed, the pick mode and the drawing cursor,
// the tracking input and its rubber-band anchor.
#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "console/locator_point.h"
#include "console/output_areas.h"
#include "console/text_utils.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "files/multi_page_command.h"
#include "graphics/drawing_cursor_queries.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "kirn/cells.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/kirn_messages.h"
#include "kirn/kirn_track_input.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/text_justification_map.h"
#include "links/hot_link_state.h"
#include "shell/cursor_services.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_settings.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::getReal;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;
using yv::kirn::putReal;

constexpr std::size_t kPromptChars = 256, kNameChars = 256, kTextChars = 512;
constexpr int kPointInputMode = 3;
constexpr int kNormalCursorShape = 0, kLinkCursorShape = 4;

int top() { return getInt(Kirn_Machine.sp); }

// 573: (x, y, z) becomes the last point and the rubber band's anchor; ok
// goes into the cell left on top after the five pops.
void pointWithRubberBand() {
  const double z = popReal(), y = popReal(), x = popReal();
  const int result = popInt();
  const std::string prompt = yv::fixedField(yv::kirn::poolText(popInt()), kPromptChars);
  yv::keepLastPoint(x, y, z);
  Pen_State.pointInputWord = kPointInputMode;
  Rubber_Band_From(x, y, z);
  int n = 0, key = 0;
  double px = 0, py = 0;
  Kirn_Cursor_Point(prompt, n, px, py, key);
  putInt(result, n);
  putInt(Kirn_Machine.sp, key <= 2 ? 1 : 0);
  Set_Pick_Mode(0);
  Rubber_Band_Off();
  int normal = yv::echo::kModeNormal;
  set_cursor_mode(normal);
}

// 574: v not 0 holds hot links (the word kept aside and 0 meanwhile); 0
// gives the kept word back.
void holdHotLinks() {
  const int v = top();
  Hot_Link_State_Record& h = Hot_Link_State;
  if (v != 0) {
    h.suspended = v;
    h.programSavedWord = h.word;
    h.word = 0;
    Set_Cursor_Shape(kNormalCursorShape);
    return;
  }
  h.suspended = 0;
  h.word = h.programSavedWord;
  h.linkBeingFollowed = 0;
  if (h.word != 0) Set_Cursor_Shape(kLinkCursorShape);
}

// The symbol file of a text's font: ".SYM" added to a name without an
// extension; its font number (0 when it cannot be loaded).
int fontOf(std::string name) {
  name = yv::usedText(name);
  const std::size_t slash = name.find_last_of("\\/");
  const std::size_t dot = name.find('.', slash == std::string::npos ? 0 : slash + 1);
  if (!name.empty() && dot == std::string::npos) name += ".SYM";
  int status = 0, number = 0;
  Load_Symbol_File(yv::fixedField(name, kNameChars), 0, status, number);
  return number;
}

struct Text_Change {
  int symbol = 0;
  std::string fontFile, text;
  double height = 0, angle = 0, widthRatio = 0, slant = 0, spacing = 0;
  int justification = 0, flag1 = 0, flag2 = 0;
};

// 575: a justification code outside the map's range faults the run before
// anything changes.
void changeText() {
  popInt();  // not used
  Text_Change c;
  c.flag2 = popInt();
  c.flag1 = popInt();
  const int j = popInt();
  c.spacing = popReal();
  c.slant = popReal();
  c.widthRatio = popReal();
  c.angle = popReal();
  c.height = popReal();
  c.text = yv::kirn::poolText(popInt());
  c.fontFile = yv::kirn::poolText(popInt());
  c.symbol = popInt();
  if (!yv::kirn::justificationKnown(j)) {
    yv::kirn::runFault(yv::kirn::kJustificationRangeMessage, "Text Justification Out Of Range;");
    return;
  }
  c.justification = yv::kirn::mappedJustification(j);
  const int n = c.symbol;
  if (n < 1 || n > Drawing_Counts.highest(yv::kSymbolClass)) return;
  if (c.text.size() > kTextChars) c.text.resize(kTextChars);
  const int length = Len_Trim(c.text);
  Journal_Step(0);
  // Erased while it still shows the old text, so that none of it stays.
  Symbol_Operation(n, yv::entity_mode::kErase);
  Load_Symbol(n);
  Put_Symbol_J(n, 2);
  Put_Symbol_J(n, 3);
  std::string old;
  int notFound = 0;
  Symbol_Name(n, old, notFound);
  old = yv::usedText(old);
  Store_Text_J(n, 1, old, static_cast<int>(old.size()));
  Store_Text_J(n, 0, yv::fixedField(c.text, kTextChars), length);
  const int font = fontOf(c.fontFile);
  // A negative number changes the symbol with its before image journalled.
  Change_Symbol_Record(-n, font, c.flag1, c.flag2, c.justification, std::cos(c.angle),
                       std::sin(c.angle), c.height, c.widthRatio, c.spacing, c.slant,
                       yv::symbol_string::kCurrentAttributes, 0);
  Draw_Symbol_Entity(n, 0);
}

void pickMode() { putInt(top(), Get_Pick_Mode()); }

void cursorState() { putInt(top(), Drawing_Cursor_State()); }

// 578: key replaces e; c is not used.
void trackInput() {
  const int point = popInt();
  const double distance = popReal();
  popInt();
  const int mode = popInt();
  const int keyFlag = top();
  double x = 0, y = 0, z = 0;
  int key = 0;
  Kirn_Track_Input(keyFlag, mode, distance, x, y, z, key);
  putReal(point, x);
  putReal(point + 1, y);
  putReal(point + 2, z);
  putInt(Kirn_Machine.sp, key);
}

void anchor() {
  const int point = popInt();
  Kirn_Set_Rubber_Band_Anchor(getReal(point), getReal(point + 1), getReal(point + 2));
}

}  // namespace

void Kirn_Ops_570() {
  switch (Kirn_Machine.opcode) {
    case 570: multi_page_program_start(popInt()); break;
    case 571: multi_page_program_end(); break;
    case 572: Hot_Link_State.programQuit = 1; break;
    case 573: pointWithRubberBand(); break;
    case 574: holdHotLinks(); break;
    case 575: changeText(); break;
    case 576: pickMode(); break;
    case 577: cursorState(); break;
    case 578: trackInput(); break;
    default: anchor(); break;
  }
}
