// The box the user places for a block of the editor: a rubber box of the
// block's size follows the cursor, "+" and "-" of the snap menu scale it,
// and the point given is its top left.
#include "console/point_input.h"
#include "display/rectangle_pick.h"
#include "graphics/highlight_state.h"
#include "graphics/point_wrappers.h"
#include "symbols/editor_block_commands.h"
#include "symbols/symbol_copy_offset.h"

namespace {
// Point-input statuses above this are cancels.
constexpr int kLastAnswer = 2;
}  // namespace

int Place_Text_Box(double width, double height, double* x, double* y, double* z, double* scale) {
  Symbol_Copy_Offset = Symbol_Copy_Offset_Record{};
  Symbol_Copy_Offset.active = 1;
  Area_Pick_State.sizeBox[0] = width;
  Area_Pick_State.sizeBox[1] = height;
  int echo = yv::point_input::kOffsetLineEcho;
  Set_Highlight(echo);
  int number = 0, status = 0;
  double px = 0, py = 0, pz = 0;
  Get_Point(number, px, py, pz, status);
  int off = 0;
  Set_Highlight(off);
  const double chosen = Symbol_Copy_Offset.heightScale;
  // Off, with no turn and scale 1, so that the next symbol written takes
  // nothing of it.
  Symbol_Copy_Offset = Symbol_Copy_Offset_Record{};
  Area_Pick_State.sizeBox[0] = Area_Pick_State.sizeBox[1] = 0.0;
  if (status > kLastAnswer) return 0;
  *x = px;
  *y = py;
  *z = pz;
  *scale = chosen > 0.0 ? chosen : 1.0;
  return 1;
}
