/*
 * Reports the hidden-line run's display flag and puts the redraw question; on a yes the picture is
 * redrawn before control returns.
 */
#include "solids/hidden_line_redraw_question.h"

#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "display/entity_drawing.h"
#include "solids/hidden_line_view.h"

namespace {
constexpr int kDisplayOn = 2978, kRedrawQuestion = 2979;
}

bool Hidden_Line_Display_On() { return Hidden_Line_Run.displayFlag != 0; }

int Ask_Hidden_Line_Redraw() {
  Show_Message(kDisplayOn);
  if (Ask_Yes_No(kRedrawQuestion, 1) != 1) return 0;
  Redraw_Picture();
  return 1;
}
