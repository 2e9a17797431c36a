#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/clear_drawing.h"
#include "database/edit_permission.h"
#include "database/journal.h"
#include "exchange/dxf_import_steps.h"

namespace yv {
bool dxfMayEmptyDrawing() {
  // As an interactive clear asks: only a drawing with journalled changes.
  if (Journal_Enabled() == 0 || Is_Drawing_Empty() != 0) return true;
  Open_Message_Window();
  Window_Message(clear::kChangedMessage);
  return Ask_Yes_No(clear::kDiscardQuestion, 0) == 1;
}
}  // namespace yv
