// The snap point of a symbol and the nearest end of its strokes: the symbol
// drawer, walking its strokes as it draws them, collects the points a snap
// may land on near the position, nearest first; the user chooses among
// several, and the chosen one is stored as a point.
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/snap_candidate_choice.h"
#include "console/typed_input.h"
#include "database/held_drawings.h"
#include "database/point_operations.h"
#include "display/entity_drawing.h"
#include "display/snap_candidates.h"
#include "display/viewports.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/pen_state.h"

namespace {
constexpr int kCountMessage = 647, kCandidateMessage = 612, kUseThisQuestion = 84;
constexpr int kYes = 1;
constexpr double kStoreTolerance = -0.01;
}  // namespace

int yv::chooseSnapCandidate() {
  const Snap_Candidate_Collection_Record& c = Snap_Candidate_Collection;
  if (c.count < 1) return -1;
  if (c.count == 1) return 0;
  Open_Message_Window();
  Show_Message_Int(kCountMessage, c.count);
  for (int i = 0; i < c.count; ++i) {
    Show_Message_Point(kCandidateMessage, c.x[i], c.y[i], c.z[i]);
    const int answer = Ask_Yes_No(kUseThisQuestion, kYes);
    if (answer == kYes) return i;
    if (answer != 0) return -1;  // cancelled
  }
  return -1;
}

namespace {

// The symbol drawer, with nothing drawn, collects the candidates near the
// position (only the ends of its strokes when asked); the user's choice is
// stored as a point. number 0 when none was near or none was taken.
void storeSymbolCandidate(int symbol, double& x, double& y, double& z, int& number,
                          int strokeEndsOnly) {
  number = 0;
  double u = 0, v = 0;
  View_Project_Point(x, y, z, u, v);
  Snap_Candidate_Collection.strokeEndsOnly = strokeEndsOnly;
  Start_Snap_Candidates(u, v, 2.0 * Drawing_Scale_Common.displaySize);
  Limit_To_Current_Viewport(0);
  Draw_Symbol_Entity(symbol, 0);
  const int taken = yv::chooseSnapCandidate();
  if (taken >= 0) {
    const Snap_Candidate_Collection_Record& c = Snap_Candidate_Collection;
    x = c.x[taken];
    y = c.y[taken];
    z = c.z[taken];
    Store_Point(x, y, z, number, kStoreTolerance);
  }
  Limit_To_Current_Viewport(1);
  Restore_Attributes();
  Stop_Snap_Candidates();
  Snap_Candidate_Collection.strokeEndsOnly = 0;
  Release_Held_Drawing(0);
  Redraw_Picture();
}

}  // namespace

void Symbol_Snap_Point(int symbol, double& x, double& y, double& z, int& number) {
  storeSymbolCandidate(symbol, x, y, z, number, 0);
}

void Store_Symbol_Stroke_Point(int symbol, double x, double y, double z, int& point) {
  storeSymbolCandidate(symbol, x, y, z, point, 1);
}
