#pragma once
// Lines with terminators: arrowheads, ticks, circles, dots, gaps and
// extensions at either end, built in the plane of the line and drawn solid.
// The terminator code holds one byte per end (low byte the start): shape
// (0 none, 1 to 15) + 16 * (size code - 1).

#include "graphics/chord_run.h"
#include "graphics/plain_line.h"

namespace yv::terminator {
inline constexpr int kShapes = 15;
// Display-list codes of the two ends of a terminated line.
inline constexpr int kListStart = 201, kListEnd = 202;
// Messages of the size question.
inline constexpr int kSizeTitle = 675, kGapSizeQuestion = 884, kSizeQuestion = 885;
// The texts of the terminator list run on from this message.
inline constexpr int kListTexts = 1103, kListWords = 1;
// Sample kind of the terminator list.
inline constexpr int kSampleKind = -2;
}  // namespace yv::terminator

void Draw_Line_With_Terminators(double x1, double y1, double z1, double x2, double y2, double z2);
namespace yv {
// Draw_Line_With_Terminators for lines drawn one after another: whether
// they take the short path of plain lines is found once, and again after
// forget(). Plain lines may reach the device only at forget() (see
// Plain_Line_Run), which the caller therefore calls before anything else
// is drawn, the input is polled or the pen changes, and when its lines end.
class Terminated_Line_Run {
 public:
  // Inline: the range drawers call it for every line.
  void draw(double x1, double y1, double z1, double x2, double y2, double z2) {
    if (!known_) findWay();
    if (plain_)
      plainRun_.draw(x1, y1, z1, x2, y2, z2);
    else
      Draw_Line_With_Terminators(x1, y1, z1, x2, y2, z2);
  }
  void forget() {
    plainRun_.send();
    known_ = false;
  }

 private:
  void findWay();

  bool known_ = false, plain_ = false;
  Plain_Line_Run plainRun_;
};
}  // namespace yv
// A line in the dimension plane (z = 0).
void Draw_Line_With_Terminators_2D(double x1, double y1, double x2, double y2);
// One terminator sample at (x1, y1) of a view-plane segment, at a fixed size.
void Draw_Terminator_Shape(int shape, double x1, double y1, double x2, double y2);
// The size of a size code times the terminator size factor, and the scale it
// is drawn at (end index 0 or more: the base scale unless switched off).
void Marker_Size_From_Code(int code, int end, double& size, double& scale);
// Asks for the size of a terminator shape; status not 0 when cancelled.
void Input_Terminator_Size(int shape, int& code, int& status);
// The screen list of the fifteen terminator shapes; choice = shape.
void Choose_Terminator_From_List(int& choice, int& status);
// Line > Set Terminator: a shape from the list and its size become the
// terminators of both ends of the lines drawn next.
void Set_Terminator_Command();
