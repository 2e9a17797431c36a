#include "solids/closed_boundary_trace.h"

#include "base/trace_switches.h"
#include "console/drawing_counts.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "display/entity_ranges.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
#include "graphics/point_wrappers.h"
#include "solids/closed_boundary_store.h"
#include "solids/closed_boundary_walk.h"

namespace {

constexpr int kSaveMergeFlags = -2, kBothMergesOn = 0, kRestoreMergeFlags = 2;
constexpr int kTraceFromMessage = 251;
constexpr int kLastPositionKey = 2;

// The switches a trace changes, put back however it ends: the merge (check)
// flags, the point store's own merge switches, which Store_Point reads, the
// print-trace diversion and the prompt suppression.
class Trace_Switches_Held {
 public:
  Trace_Switches_Held()
      : pointMerge_(Point_Switches.pointMerge),
        lineMerge_(Point_Switches.lineMerge),
        diversion_(Print_Trace_To_File()),
        suppressed_(Prompt_Line_State.suppressPrompts) {
    Set_Merge_Flags(kSaveMergeFlags);
    Set_Merge_Flags(kBothMergesOn);
    Point_Switches.pointMerge = 1;
    Point_Switches.lineMerge = 1;
    Set_Print_Trace_To_File(1);
  }
  ~Trace_Switches_Held() {
    Prompt_Line_State.suppressPrompts = suppressed_;
    int first = 0, last = 0;
    Kind_Number_Range(yv::kLineClass, first, last);
    Clear_Line_Drawn_Marks(first, last);
    Set_Print_Trace_To_File(diversion_);
    Point_Switches.pointMerge = pointMerge_;
    Point_Switches.lineMerge = lineMerge_;
    Set_Merge_Flags(kRestoreMergeFlags);
  }
  Trace_Switches_Held(const Trace_Switches_Held&) = delete;
  Trace_Switches_Held& operator=(const Trace_Switches_Held&) = delete;

  // The failure message is the user's to see, so it is shown unsuppressed.
  void showFailure(int message) {
    Prompt_Line_State.suppressPrompts = 0;
    Prompt_Message(message);
  }

 private:
  int pointMerge_, lineMerge_, diversion_, suppressed_;
};

}  // namespace

void Trace_Closed_Boundary(double x, double y, double z, int& plane, int& status) {
  const bool quiet = status != 0;
  plane = 0;
  Trace_Switches_Held held;
  double px = 0, py = 0;
  View_Project_Point(x, y, z, px, py);
  const double ray = Closed_Boundary_Ray_Length();
  Journal_Step(0);
  Prompt_Line_State.suppressPrompts = 1;
  const Closed_Boundary_Walk_Result walk = Walk_Closed_Boundary(px, py, ray);
  if (walk.message == 0) plane = Store_Closed_Boundary_Plane(walk.words);
  if (plane != 0) {
    status = 0;
    return;
  }
  // A failed trace changes nothing: the points it added go again.
  Remove_Trace_Points(walk.newPoints);
  status = 1;
  if (!quiet && walk.message != 0) held.showFailure(walk.message);
}

void Auto_Trace_Command() {
  for (;;) {
    Show_Message(kTraceFromMessage);
    double x = 0, y = 0, z = 0;
    int key = 0;
    Get_Point_And_Key(x, y, z, key);
    if (key > kLastPositionKey) return;
    int plane = 0, status = 0;
    Trace_Closed_Boundary(x, y, z, plane, status);
  }
}
