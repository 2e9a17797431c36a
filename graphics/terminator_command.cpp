// The terminator choice of Line > Set Terminator.
#include "console/option_lists.h"
#include "database/utilities.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_state.h"
#include "graphics/terminators.h"

using namespace yv::terminator;

void Choose_Terminator_From_List(int& choice, int& status) {
  Set_Colour_Number(Pen_State.currentPen + 1);
  Screen_List_Pick_Paged(choice, kSizeTitle, kListTexts, kShapes, kListWords, kSampleKind, status);
}

void Set_Terminator_Command() {
  int shape = 0, status = 0;
  Choose_Terminator_From_List(shape, status);
  // The list pick reports a choice with status 1, whereas the size input below reports success
  // with 0.
  if (status != 1 || shape < 1 || shape > kShapes) return;
  int code = 0;
  Input_Terminator_Size(shape, code, status);
  if (status != 0) return;
  // Both ends of the line get the same shape and size. The packed code is kept as the chosen one
  // and also made current, in the form drawTerminated splits per end.
  const int shapes[2] = {shape, shape}, sizes[2] = {code, code};
  int packed = 0;
  Pack_Text_Style(packed, shapes, sizes);
  Pen_State.chosenAuxCode = packed;
  Set_Aux_Style_Code(packed);
}
