// Candidate flashing: the entities a pick could mean are shown highlighted
// and blink until the user accepts one, passes to the next or cancels.
#include "database/candidate_flash.h"

#include <algorithm>
#include <utility>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "database/candidate_highlight.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/pick_answer_wait.h"
#include "database/selection_state.h"
#include "display/entity_drawing.h"
#include "display/regeneration.h"
#include "files/pen_list.h"
#include "graphics/colour_list.h"
#include "graphics/expose.h"
#include "graphics/interrupt_polling.h"
#include "graphics/pen_bookkeeping.h"
#include "graphics/pen_state.h"
#include "links/slideshow_state.h"

YV_ENGINE_RECORD(Pick_Candidate_List_Record, Pick_Candidate_List);
YV_ENGINE_RECORD(Candidate_Flash_State_Record, Candidate_Flash_State);

using namespace yv;
using namespace yv::pick;

namespace {

constexpr int kScreenSaveFlash = -6;
constexpr int kPlaneColour = -1000;  // planes drawn with their outline colour
constexpr int kNormalColour = 0;
constexpr int kTransientPicture = -1;  // Regenerate_Display without culling or layout

// Draws one entity word with its kind's drawer.
void drawEntityWord(int word, int colour, int planeColour) {
  // Lines get no colour and circles a fixed 0, so their look depends on the highlight state set
  // before the call. A class outside the six draws nothing.
  int cls = 0, n = 0;
  decodeEntityWord(word, cls, n);
  switch (cls) {
    case kLineClass: Redraw_Line(n); break;
    case kCurveClass: Redraw_Curve(n, colour); break;
    case kCircleClass: Redraw_Circle(n, 0); break;
    case kSymbolClass: Draw_Symbol_Entity(n, colour); break;
    case kPlaneClass: {
      int status = 0;
      Draw_Plane_Entity(n, planeColour, status);
      break;
    }
    case kDimensionClass: Redraw_Dimension(n, colour); break;
    default: break;
  }
}

// Every listed word, band by band (lines first, dimensions last).
template <typename Draw>
void forEachByBand(const int* list, int first, int last, Draw draw) {
  static constexpr int kBandOrder[] = {kLineClass,   kCurveClass, kCircleClass,
                                       kSymbolClass, kPlaneClass, kDimensionClass};
  for (int band : kBandOrder) {
    for (int i = first; i <= last; ++i) {
      int cls = 0, n = 0;
      decodeEntityWord(list[i], cls, n);
      if (cls == band && n > 0) draw(list[i]);
    }
  }
}

bool inPickList(int word) {
  const auto& picked = Selection_State.pickList;
  return std::find(picked.begin(), picked.end(), word) != picked.end();
}

// Exchanges instead of copying, so a second call with the same buffer puts the former pen flags
// back; highlight and endHighlight form such a pair.
void swapPenMask(int* mask) {
  std::swap_ranges(mask, mask + kPenMaskWords, Pen_Bookkeeping.penFlags);
}

void highlight(const int* list, int first, int last, bool maskMode, int* mask) {
  Set_Highlight_State(kHighlightColour);
  set_pen_rgb(kHighlightColour, kHighlightOn);
  // Unless the display is a low-colour one, the highlighted picture goes into a cleared offscreen
  // area; otherwise it is drawn into the area already selected.
  if (!lowColourDisplay()) {
    Clear_Output_Area(area::kOffscreen);
    Select_Output_Area(area::kOffscreen);
  }
  if (maskMode) {
    swapPenMask(mask);
    Regenerate_Display(kTransientPicture);
  } else {
    forEachByBand(list, first, last,
                  [](int word) { drawEntityWord(word, kHighlightColour, kPlaneColour); });
  }
}

// Back to normal drawing after the wait.
void endHighlight(bool maskSwapped, int* mask) {
  Select_Output_Area(area::kDrawingArea);
  Set_Highlight_State(0);
  if (!lowColourDisplay()) {
    Clear_Output_Area(area::kOffscreen);
    Select_Output_Area(area::kDrawingArea);
  }
  if (maskSwapped) swapPenMask(mask);
}

// The candidates in their own colours; those already picked stay flashed.
void redrawNormally(const int* list, int first, int last, bool maskMode) {
  if (maskMode) {
    Regenerate_Display(kTransientPicture);
    return;
  }
  const int planeColour = lowColourDisplay() ? kPlaneColour : kNormalColour;
  forEachByBand(list, first, last, [planeColour](int word) {
    // A candidate picked earlier needs the highlight state for its own drawing; the state goes
    // back to 0 at once so that the next word is drawn normally.
    if (inPickList(word)) {
      Set_Highlight_State(kHighlightColour);
      drawEntityWord(word, kHighlightColour, kPlaneColour);
      Set_Highlight_State(0);
    } else {
      drawEntityWord(word, kNormalColour, planeColour);
    }
  });
}

}  // namespace

void Flash_Candidate_Entities(const int* list, int count, int first, int last, int prompt,
                              int& answer) {
  Candidate_Flash_State_Record& s = Candidate_Flash_State;
  // A nested call leaves answer as the caller set it.
  if (s.running != 0) return;
  s.running = 1;
  ++s.shown;
  // While the candidates are offered a click answers the choice: the
  // drawing window neither pans nor drops the press.
  Session_Flags.offeringCandidates = 1;
  Flush_Input();
  set_screen_save(kScreenSaveFlash);
  Push_Macro_State();
  if (Slideshow_Player_Active() != 0) macroWord(kMacroPlaying) = 0;
  // Stands as the result when kKeepHighlighted returns without waiting.
  answer = kAccept;
  Select_Output_Area(area::kDrawingArea);
  const bool maskMode = first < 1;
  int mask[kPenMaskWords] = {};
  // The swap writes the former pen flags into its buffer, so it needs a copy of the const list.
  // Missing words stay 0: with a count of 10, pens 11 to 64 are off.
  if (maskMode) std::copy(list, list + std::min(count, kPenMaskWords), mask);
  if (maskMode) first = last = 0;
  const bool highlighted = prompt != kNoHighlight;
  if (highlighted) highlight(list, first, last, maskMode, mask);
  if (prompt != kKeepHighlighted) {
    if (prompt > 0) Window_Message(prompt);
    // kBlinkThrice passes a limit of 3, other prompts 0; it also skips the normal redraw below.
    Wait_Pick_Answer(answer, prompt == kBlinkThrice ? kBlinkLimit : 0);
    // With kNoHighlight no mask was swapped in, so none may be swapped out.
    endHighlight(maskMode && highlighted, mask);
    if (prompt != kBlinkThrice) redrawNormally(list, first, last, maskMode);
  }
  Pop_Macro_State();
  Session_Flags.offeringCandidates = 0;
  s.running = 0;
}

void Flash_Pen_Mask(int code) {
  int mask[kPenMaskWords] = {};
  // Code 64 keeps the all-zero mask and asks nothing; other codes start with every pen on and let
  // Select_Pens change the mask.
  if (code != kPenMaskWords) {
    Window_Message(kPenMaskMessage);
    std::fill(mask, mask + kPenMaskWords, 1);
    int changed = 0;
    Select_Pens(pen_list::kTogglePens, mask, changed);
  }
  int answer = 0;
  // A first of 0 selects the mask mode; the answer is not used.
  Flash_Candidate_Entities(mask, kPenMaskWords, 0, 0, kPenMaskPrompt, answer);
}
