/*
 * Decides whether a command may go on to change the drawing, and sets the layer bits in
 * Current.attrLayerWord. Both checks clear declined first and set it to 1 on a refusal, so the
 * caller tests it afterwards. Layer and pen state are read from the shared tables at the moment of
 * the call.
 */
#include "database/edit_permission.h"

#include <string>

#include "attributes/session_flags.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/style_words.h"
#include "display/display_state.h"
#include "exchange/import_layers.h"
#include "graphics/pen_state.h"
#include "gui/toolbar.h"
#include "symbols/symbol_services.h"

using namespace yv;

namespace {
void putLayerField(int layer) {
  Current.attrLayerWord =
      (Current.attrLayerWord & ~layer_word::kLayerMask) | (layer & layer_word::kLayerMask);
}

bool currentLayerOn() {
  const int c = Layer_Table.current;
  return c >= 1 && c <= layer::kMaxLayers && Layer_Table.state[c] == 1;
}

// The table runs one place ahead of the pen number, so pen 0 is read at index 1. A pen outside the
// range counts as on.
bool penOff(int pen) { return pen >= 0 && pen < pens::kPens && Pen_Tables.penOff[pen + 1] != 0; }
}  // namespace

void Set_Current_Layer_Field(int layer) {
  if (Display_State.symbolDrawMode == 0 || Session_Flags.layerFlag != 0) {
    if (layer != 0) {
      layer = Import_Layer_Map(layer);
      putLayerField(layer);
      Layer_Table.current = layer & layer_word::kLayerMask;
    } else {
      putLayerField(Layer_Table.current);
    }
  } else {
    // In symbol draw mode without the layer flag the argument is ignored, and Layer_Table.current
    // stays as it was.
    putLayerField(Layer_Table.toUse);
  }
}

void Check_Edit_Allowed(int strict, int& declined) {
  declined = 0;
  Restore_Attributes();
  const int colour = colourOfWord(Current.attrLayerWord);
  if (colour == 0) return;
  // With strict set, colour 9 is refused outright, while colour 8 still gets the question below.
  if (strict != 0 && colour > permission::kStrictColourLimit) {
    Show_Message_Lines(permission::kStrictMessage, 1, 0);
    declined = 1;
    return;
  }
  if (Ask_Yes_No(permission::kChangeQuestion, 0) != 1) declined = 1;
}

void Check_Layer_Edit_Allowed(int cls, int& declined) {
  declined = 0;
  if (cls == kLineClass) {
    if (Pen_State.lineStyleCode == style::kBackgroundStyle &&
        Ask_Yes_No(permission::kBackgroundQuestion, 0) < 1) {
      declined = 1;
    }
    if (currentLayerOn()) return;
  } else if (cls == 0) {
    if (!penOff(Dimension_Pen()) && currentLayerOn()) return;
  } else {
    Restore_Attributes();
    if (Pen_State.currentPen >= 0 && !penOff(Pen_State.currentPen) && currentLayerOn()) return;
  }
  // In toolbar modes above 2 the question is skipped and declined keeps its value.
  if (get_toolbar_mode() <= 2 && Ask_Yes_No(permission::kLayerQuestion, 0) < 1) declined = 1;
}

void Window_Message(int n) {
  std::string line(permission::kLineBufferChars, ' ');
  std::string text(permission::kMessageChars, ' ');
  Message_Text(n, text);
  // Overlaying a blank line pads the text: 72 characters go out with 8 blanks after them.
  line.replace(0, text.size(), text);
  Put_Message_Line(line.substr(0, permission::kMessageLineWidth), permission::kMessageLineWidth);
}
