// Surface > Options, the corner strip: two lines picked, the strip's
// distances and the side it lies on asked, and the hatched plane stored.
#include <vector>

#include "base/engine_reset.h"
#include "console/pick_n_points.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "display/hatch_state.h"
#include "display/plane_words.h"
#include "geometry/drawing_scale.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "solids/corner_strip.h"
#include "solids/plane_tools.h"

YV_ENGINE_RECORD(Corner_Strip_Values_Record, Corner_Strip_Values);

namespace {

using namespace yv::corner_strip;

constexpr int kWidthPrompt = 616, kBevelPrompt = 1254, kFirstDistancePrompt = 1252,
              kSecondDistancePrompt = 1253, kSidePrompt = 418;
constexpr int kCancelled = 3, kPlainKind = 1, kWithPointMarks = 1;
constexpr int kStripHatch = 3, kStripFill = 0;
constexpr double kPointTolerance = -0.01;

// A kept value asked with its last answer as the default; false on cancel.
bool askKept(int prompt, double& kept) {
  double answer = kept;
  int status = 0;
  Ask_Real(prompt, kept, answer, 0.0, 0.0, status);
  if (status != 0) return false;
  kept = answer;
  return true;
}

// The two lines; false when the user ended the command.
bool pickLines(Strip_Input& in) {
  int lines[2] = {0, 0}, status = 0;
  double ex[4], ey[4], ez[4], px[2], py[2], pz[2];
  Pick_N_Points(2, lines, ex, ey, ez, px, py, pz, status);
  if (status >= kCancelled) return false;
  for (int i = 0; i < 2; ++i) {
    in.ends[i][0] = {ex[2 * i], ey[2 * i]};
    in.ends[i][1] = {ex[2 * i + 1], ey[2 * i + 1]};
    in.picks[i] = {px[i], py[i]};
  }
  return true;
}

int storePoint(const Point2& p) {
  double x = p.x, y = p.y;
  int number = 0;
  Store_Point(x, y, 0.0, number, kPointTolerance);
  return number;
}

void addEdge(int from, int to) {
  const int points[2] = {from, to};
  int line = 0, status = 0;
  Add_Line(points, line, status);
}

// The plane of the outline, hatched through its through point at the
// strip's angle; the user's own hatch settings are kept for the next plane.
void storeStrip(const Strip_Outline& outline, const Strip_Input& in) {
  std::vector<int> words;
  for (const Point2& p : outline.points) words.push_back(storePoint(p));
  if (in.distance[0] != 0.0) addEdge(words[0], words[1]);
  if (in.distance[1] != 0.0) addEdge(words[words.size() - 2], words.back());
  int plane = 0;
  Store_Plane_Record(words.data(), static_cast<int>(words.size()) - 1, 0, kWithPointMarks, plane,
                     kPlainKind);
  if (plane == 0) return;
  Hatch_State_Common_Record& h = Hatch_State_Common;
  const Hatch_State_Common_Record kept = h;
  h.currentHatchCode = kStripHatch;
  h.currentFillKind = kStripFill;
  h.currentReferencePoint = words[static_cast<std::size_t>(outline.throughIndex)];
  h.currentAngleWord = outline.angleWord;
  Restore_Attributes();
  End_Plane_Entity(plane, 0);
  h.currentHatchCode = kept.currentHatchCode;
  h.currentFillKind = kept.currentFillKind;
  h.currentReferencePoint = kept.currentReferencePoint;
  h.currentAngleWord = kept.currentAngleWord;
}

}  // namespace

void Corner_Strip_Command() {
  Corner_Strip_Values_Record& v = Corner_Strip_Values;
  if (!askKept(kWidthPrompt, v.width) || !askKept(kBevelPrompt, v.bevel)) return;
  for (;;) {
    Strip_Input in;
    if (!pickLines(in)) return;
    Journal_Step(0);
    if (!askKept(kFirstDistancePrompt, v.distance1) || !askKept(kSecondDistancePrompt, v.distance2))
      return;
    const double scale = Drawing_Scale_Common.baseScale;
    in.width = v.width * scale;
    in.bevel = v.bevel * scale;
    in.distance[0] = v.distance1 * scale;
    in.distance[1] = v.distance2 * scale;
    // Nearly parallel lines end the command before the side is asked.
    if (!Strip_Lines_Meet(in, 1)) return;
    Show_Message(kSidePrompt);
    double z = 0;
    int key = 0;
    Get_Point_And_Key(in.reference.x, in.reference.y, z, key);
    if (key >= kCancelled) return;
    Strip_Outline outline;
    if (!Strip_Outline_Of(in, outline, 1)) return;
    storeStrip(outline, in);
  }
}
