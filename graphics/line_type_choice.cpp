// The line-type choice command.
#include "graphics/line_type_choice.h"

#include <cstdlib>
#include <string>

#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/window_macro_services.h"
#include "database/edit_permission.h"
#include "database/pens.h"
#include "display/entity_attribute_pick.h"
#include "display/entity_drawing.h"
#include "geometry/drawing_scale.h"
#include "graphics/drawing_mode.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/toolbox_hiding.h"
#include "gui/line_type_picker.h"
#include "shell/start_records.h"

namespace {

namespace C = yv::line_choice;
using namespace yv::line_type;

constexpr int kChosen = 1;
// Items run one above the line-type numbers, so items 10 to 18 are the symbol line types 9 to 17.
constexpr int kFirstSymbolItem = 10, kLastSymbolItem = 18;

// The answer of a playing macro: item and status; false when the line type
// it names is not in the table (the command then ends).
bool replayedChoice(int& item, int& status) {
  int code = 0, kind = 0;
  Read_Button_Answer(code, kind);
  status = kind;
  // The recording holds the type number: code 4 becomes item 5, and type 4 is selected below.
  item = code + 1;
  // User line types are replayed by name (their numbers differ between
  // drawings); the recording writes the name for each of them.
  if (code >= kFirstUser) {
    std::string name;
    int end = 0, error = 0;
    // The name line is read under the same condition as it is recorded, or the macro's following
    // lines would be read out of step.
    Read_Mex_Line(name, end, error);
    const int found = Find_Line_Type_By_Name(name, kFirstUser);
    if (found < 0) {
      const std::string shown(yv::trimmedRight(name));
      Prompt_Message_Append(C::kNotFoundMessage, shown, static_cast<int>(shown.size()));
      return false;
    }
    // The type of that name, wherever this table holds it.
    item = found + 1;
  }
  if (status == kChosen) Select_Line_Type(item - 1);
  return true;
}

void askUser(int& item, int& status, int count, int userTypes, int used) {
  toolbox_hiding_mode(1);
  // A type number goes in, but what comes back is used as an item, one above the type number.
  int lineType = Pen_State.chosenLineType;
  guiChooseLineType(lineType, status, count, userTypes, used);
  item = lineType;
  toolbox_hiding_mode(0);
  Redraw_Picture();
  if (yv::macroWord(yv::kMacroRecording) != 0 && status == kChosen) {
    Record_Button_Answer(item - 1, status);
    if (item - 1 >= kFirstUser) {
      // Selecting the type first makes the table's current name the one to record. It follows the
      // button answer, the order in which replay reads them.
      Select_Line_Type(item - 1);
      Record_Mex_Line(Line_Type_Table.currentName.str());
    }
  }
}

void changeRepeatLength(int lineType) {
  Select_Line_Type(lineType);
  double length = 0.0;
  int status = 0;
  Ask_Real(C::kLengthMessage, Line_Type_Table.current.patternLength(), length, C::kShortestLength,
           C::kLongestLength, status);
  if (status != 0) return;
  // Only the current record is changed here, so the type must be selected before and stored back
  // afterwards.
  Line_Type_Table.current.setReal8(kPatternLength, length);
  Store_Line_Type(lineType);
  // The range check keeps the index inside the defaults; types above it keep their length in the
  // table record alone.
  if (lineType >= 0 && lineType <= yv::start::kLineTypes)
    Line_Type_Defaults.patternLength[lineType] = length;
}

// A symbol line type repeats a symbol: the user names it; false when the
// command ends without a choice.
bool chooseSymbol(int mode) {
  Close_Option_Panel();
  Window_Message(C::kSymbolMessage);
  Select_Output_Area(1);
  int reference = 0, status = 0;
  Choose_Line_Type_Symbol(mode, reference, status);
  // Leaving here keeps both symbol codes as they were.
  if (status > 2) return false;
  Pen_State.altAuxCode = Pen_State.chosenAltAuxCode = reference;
  return true;
}

}  // namespace

void Choose_Line_Type(int mode) {
  if (mode == C::kTakeSettings) {
    Take_Entity_Attributes();
    return;
  }
  // Modes 1 and -1 both become 1, so they share the choosing path and part only where mode itself
  // is tested.
  const int m = std::abs(mode);
  if (m != C::kChoose) Window_Message(C::kChooseMessage);
  Apply_Text_Style();
  Pen_State.colourCode = Pen_State.chosenLineType;
  Scale_Line_Styles(Drawing_Scale_Common.drawingScale);
  Apply_Current_Pen();
  Set_Colour_Number(Pen_State.currentPen + 1);
  int item = 0, status = 0;
  // Only an item that is not valid goes round again; a choice, a cancel or a failed replay leaves
  // the loop.
  for (;;) {
    int count = 0, userTypes = 0, used = 0, layersUsed = 0;
    Line_Type_Count(count);
    Set_Area_Pen_Mode(0);
    Set_Drawing_Mode(0);
    Count_Used_Line_Types(userTypes, used, layersUsed);
    if (Pen_State.colourCode > kLastBuiltIn) ++used;
    if (Is_Slideshow_Running() != 0) {
      if (!replayedChoice(item, status)) {
        Close_Option_Panel();
        return;
      }
    } else {
      askUser(item, status, count, userTypes, used);
    }
    if (status != kChosen) {
      // For other modes the code still holds the type chosen before, which is then prepared again
      // below.
      if (mode == C::kChooseForCaller) Pen_State.colourCode = -1;
      break;
    }
    // The picker's Load button may have added line types meanwhile.
    Line_Type_Count(count);
    // Item 1 is line type 0, which can be chosen but has no repeat length to change.
    if (item > count || (item == 1 && m != C::kChoose)) {
      Prompt_Message(C::kNotValidMessage);
      continue;
    }
    if (m != C::kChoose) {
      Close_Option_Panel();
      // The chosen type stays as it was; if its own length was changed, the preparation below
      // picks up the new one.
      changeRepeatLength(item - 1);
      break;
    }
    Apply_Line_Type_Defaults(item - 1);
    if (item >= kFirstSymbolItem && item <= kLastSymbolItem && !chooseSymbol(mode)) break;
    Pen_State.colourCode = Pen_State.chosenLineType = item - 1;
    break;
  }
  Close_Option_Panel();
  if (mode != C::kChooseForCaller) {
    // The scale comes first because the preparation multiplies the stored pattern length by the
    // line-type scale.
    Set_Line_Type_Scale(Drawing_Scale_Common.baseScale);
    Prepare_Line_Type(Pen_State.colourCode);
  }
}
