// Surface > Options, unfolding: a picked plain plane is folded about an
// edge it shares with a neighbour into the neighbour's plane and joined to
// it; the joined plane can be unfolded further at once.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/candidate_flash.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "display/entity_drawing.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"
#include "geometry/plane_outline.h"
#include "geometry/space_vectors.h"
#include "geometry/transforms.h"
#include "graphics/text_bridges.h"
#include "graphics/device_output.h"
#include "solids/plane_tools.h"
#include "solids/plane_unfolding.h"

YV_ENGINE_RECORD(Unfold_Settings_Record, Unfold_Settings);

using namespace yv::unfolding;

namespace {

constexpr int kEnded = 2, kPlainKind = 1, kKeepAttributes = -1;
constexpr int kCheckBox = 1, kRealField = 3;

// The settings dialog; false when cancelled.
bool askSettings() {
  Unfold_Settings_Record& s = Unfold_Settings;
  const int kinds[2] = {kCheckBox, kRealField}, labels[2] = {kSingleEdgeLabel, kGapLabel};
  double values[2] = {static_cast<double>(s.singleEdgeAtOnce), s.gap};
  std::string texts[2];
  const double ranges[4] = {0, 0, -1e9, 1e9};
  int result = 0;
  Option_Dialog(kTitle, 2, kinds, labels, values, texts, 1, ranges, result);
  yvDlgCloseOptions();
  if (result < 0) return false;
  s.singleEdgeAtOnce = values[0] != 0 ? 1 : 0;
  s.gap = values[1];
  return true;
}

// Plane n's outline as point numbers, closed (a curved piece counts by its
// end point).
std::vector<int> closedOutline(int n) {
  int words = 0, points = 0;
  Get_Plane_Points(n, words, points, 0);
  const std::vector<int>& w = Plane_Word_Lists.words;
  std::vector<int> list;
  for (int i = 1; i <= words; ++i) {
    if (w[static_cast<std::size_t>(i)] < 0) {
      list.push_back(-w[static_cast<std::size_t>(i)]);
      ++i;  // the piece's own word
    } else {
      list.push_back(w[static_cast<std::size_t>(i)]);
    }
  }
  if (!list.empty() && list.back() != list.front()) list.push_back(list.front());
  return list;
}

struct Edge {
  int index = 0;  // the hinge is entries index and index + 1
  std::vector<int> planes;
};

// The edges of the outline that other visible plain planes share.
std::vector<Edge> sharedEdges(int plane, const std::vector<int>& outline) {
  std::vector<Edge> edges;
  for (int i = 0; i + 1 < static_cast<int>(outline.size()); ++i) {
    int count = 0, list[yv::kCommonPlanesCapacity] = {};
    Planes_Sharing_Edge(outline[static_cast<std::size_t>(i)],
                        outline[static_cast<std::size_t>(i) + 1], plane, count, list);
    if (count > 0) edges.push_back({i, std::vector<int>(list, list + count)});
  }
  return edges;
}

// The user's choice of a neighbour sharing the edge, 0 when none taken.
int chooseNeighbour(const Edge& edge) {
  if (edge.planes.size() == 1) return edge.planes.front();
  Show_Message_Int(kCandidatesMessage, static_cast<int>(edge.planes.size()));
  for (int plane : edge.planes) {
    const int words[2] = {0, yv::kPlaneWordBase + plane};
    int answer = 0;
    Flash_Candidate_Entities(words, 1, 1, 1, yv::pick::kChoosePrompt, answer);
    if (answer == yv::pick::kAccept) return plane;
    if (answer >= yv::pick::kCancelFrom) break;
  }
  Show_Message(yv::pick::kNonePickedMessage);
  return 0;
}

struct Hinge {
  int index = -1, neighbour = 0;
};

// The hinge edge and its neighbour: a lone shared edge at once when the
// settings say so, else offered edge by edge. index -1 when cancelled.
Hinge chooseHinge(const std::vector<int>& outline, const std::vector<Edge>& edges) {
  if (edges.size() == 1 && edges.front().planes.size() == 1 &&
      Unfold_Settings.singleEdgeAtOnce != 0)
    return {edges.front().index, edges.front().planes.front()};
  for (const Edge& e : edges) {
    const int ends[3] = {0, -outline[static_cast<std::size_t>(e.index)],
                         -outline[static_cast<std::size_t>(e.index) + 1]};
    Show_Message(kEdgePrompt);
    int answer = 0;
    Flash_Candidate_Entities(ends, 2, 1, 2, yv::pick::kChoosePrompt, answer);
    if (answer >= yv::pick::kCancelFrom) return {};
    if (answer != yv::pick::kAccept) continue;
    const int neighbour = chooseNeighbour(e);
    if (neighbour != 0) return {e.index, neighbour};
  }
  return {};
}

struct Vec3 {
  double v[3] = {0, 0, 0};
};

Vec3 pointAt(int p) {
  Vec3 r;
  Get_Point_Xyz(p, r.v[0], r.v[1], r.v[2]);
  return r;
}

// The unit direction across the hinge into plane n (towards its centre).
bool intoPlane(int n, const Vec3& a, const double* u, Vec3& into) {
  double fx, fy, fz, c[3], nx, ny, nz, d;
  int curved = 0, status = 0;
  Get_Plane_Outline(n, fx, fy, fz, c[0], c[1], c[2], nx, ny, nz, d, curved, status);
  if (status != 0) return false;
  int flag = 0;
  Perpendicular_Direction_3D(c[0], c[1], c[2], a.v[0], a.v[1], a.v[2], u[0], u[1], u[2], into.v[0],
                             into.v[1], into.v[2], flag);
  Take_Vector_Error();
  return flag == 0;
}

struct Fold {
  double u[3] = {0, 0, 0};
  double angle = 0;
  double offset[3] = {0, 0, 0};
  bool gapMode = false;
};

// The whole fold, worked out before anything changes; false when it
// cannot be computed.
bool computeFold(int a, int b, int pa, int pb, Fold& fold) {
  const Vec3 hingeA = pointAt(pa), hingeB = pointAt(pb);
  double length = 0;
  Direction_And_Length_3D(hingeA.v[0], hingeA.v[1], hingeA.v[2], hingeB.v[0], hingeB.v[1],
                          hingeB.v[2], fold.u[0], fold.u[1], fold.u[2], length);
  if (Take_Vector_Error() != 0 || length <= 0) return false;
  Vec3 intoA, intoB;
  if (!intoPlane(a, hingeA, fold.u, intoA) || !intoPlane(b, hingeA, fold.u, intoB)) return false;
  if (!foldAngle(fold.u, intoA.v, intoB.v, fold.angle)) return false;
  if (std::fabs(fold.angle) > kSteepFold) {
    const int answer = Ask_Yes_No(kOtherWayQuestion, 1);
    if (answer < 0) return false;
    if (answer == 1) fold.angle = otherWay(fold.angle);
  }
  const double gap = Unfold_Settings.gap;
  fold.gapMode = gap != 0;
  if (fold.gapMode) {
    const double g = gapDistance(gap, fold.angle);
    double q[3];
    Rotate_About_Axis(fold.u[0], fold.u[1], fold.u[2], fold.angle, hingeA.v[0], hingeA.v[1],
                      hingeA.v[2], hingeA.v[0] + g * intoA.v[0], hingeA.v[1] + g * intoA.v[1],
                      hingeA.v[2] + g * intoA.v[2], q[0], q[1], q[2]);
    for (int i = 0; i < 3; ++i) fold.offset[i] = q[i] - hingeA.v[i];
  }
  return true;
}

// A new point at point p's place.
int copyOfPoint(int p) {
  const Vec3 at = pointAt(p);
  int number = 0, status = 0;
  New_Point_Record(at.v[0], at.v[1], at.v[2], number, status);
  return status == 0 ? number : 0;
}

// The line joining points p and q, 0 when none.
int lineBetween(int p, int q) {
  int word = 0, next = 0;
  Get_Chain_Node(p, word, next);
  while (word >= 1) {
    if (word <= yv::kCurveWordBase) {
      int a = 0, b = 0;
      Get_Line_Points(word, a, b);
      if ((std::abs(a) == p && std::abs(b) == q) || (std::abs(a) == q && std::abs(b) == p))
        return word;
    }
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return 0;
}

// Edges of A whose points were copied get a line between the copies in the
// old line's pen and layer; the old line goes when no other plane keeps
// that edge.
void moveEdgeLines(int plane, const std::vector<int>& before, const std::vector<int>& after) {
  for (std::size_t i = 0; i + 1 < before.size(); ++i) {
    const int p = before[i], q = before[i + 1];
    if (after[i] == p && after[i + 1] == q) continue;
    const int old = lineBetween(p, q);
    if (old == 0) continue;
    int style = 0, colour = 0, layerWord = 0;
    Get_Line_Attr_Full(old, style, colour, layerWord);
    const int keptLayer = Current.attrLayerWord;
    Current.attrLayerWord = layerWord;
    const int pair[2] = {after[i], after[i + 1]};
    int line = 0, status = 0;
    New_Line_Record(line, pair, style, 1, 0, status);
    Current.attrLayerWord = keptLayer;
    int count = 0, planes[yv::kCommonPlanesCapacity] = {};
    Planes_Sharing_Edge(p, q, plane, count, planes);
    if (count == 0) {
      Line_Operation(old, yv::entity_mode::kErase);
      Line_Operation(old, yv::entity_mode::kDeleteJournalled);
    }
  }
}

// Folds plane a about the hinge into b's plane and joins them; the joined
// plane, 0 when the fold could not be computed (nothing changed then).
int unfoldOnto(int a, const std::vector<int>& outline, int k, int b) {
  const int pa = outline[static_cast<std::size_t>(k)],
            pb = outline[static_cast<std::size_t>(k) + 1];
  Fold fold;
  if (!computeFold(a, b, pa, pb, fold)) return 0;
  const std::vector<int> neighbourOutline = closedOutline(b);
  Journal_Step(0);
  // Points that stay behind for other planes are copied; in gap mode all.
  std::vector<int> moved = outline;
  std::vector<std::pair<int, int>> copies;
  auto copyFor = [&](int p) {
    for (auto [from, to] : copies)
      if (from == p) return to;
    int count = 0, planes[yv::kCommonPlanesCapacity] = {};
    Planes_Sharing_Edge(p, 0, a, count, planes);
    const bool hinge = p == pa || p == pb;
    const bool copy = fold.gapMode || (!hinge && count > 0);
    const int to = copy ? copyOfPoint(p) : p;
    copies.push_back({p, to == 0 ? p : to});
    return to == 0 ? p : to;
  };
  for (int& p : moved) p = copyFor(p);
  moveEdgeLines(a, outline, moved);
  // Each distinct point once; the hinge stays unless it was copied.
  std::vector<int> done;
  for (int p : moved) {
    bool seen = false;
    for (int d : done) seen = seen || d == p;
    if (seen || p == pa || p == pb) continue;
    done.push_back(p);
    const Vec3 at = pointAt(p), hinge = pointAt(pa);
    double q[3];
    Rotate_About_Axis(fold.u[0], fold.u[1], fold.u[2], fold.angle, hinge.v[0], hinge.v[1],
                      hinge.v[2], at.v[0], at.v[1], at.v[2], q[0], q[1], q[2]);
    Move_Point_Record(q[0] + fold.offset[0], q[1] + fold.offset[1], q[2] + fold.offset[2], p);
  }
  const std::vector<int> joined =
      joinOutlines(moved, k, pa, pb, moved[static_cast<std::size_t>(k)] != pa,
                   moved[static_cast<std::size_t>(k) + 1] != pb, neighbourOutline);
  Load_Plane(b);
  int plane = 0;
  Store_Plane_Record(joined.data(), static_cast<int>(joined.size()), 0, 0, plane, kKeepAttributes);
  for (int old : {a, b}) {
    Plane_Operation(old, yv::entity_mode::kErase);
    Plane_Operation(old, yv::entity_mode::kDeleteJournalled);
  }
  Redraw_Picture();
  flushg();
  Show_Message(kJoinedMessage);
  return plane;
}

// The plane picked for unfolding, 0 when the user ended the command.
int pickPlainPlane() {
  for (;;) {
    Show_Message(kPlanePrompt);
    int plane = 0, status = kPlanePickCode;
    double x = 0, y = 0, z = 0;
    Pick_Plane(plane, x, y, z, status);
    if (status > kEnded || plane <= 0) return 0;
    if (Plane_Kind(plane) == kPlainKind) return plane;
    Show_Message(kNotPlainMessage);
  }
}

}  // namespace

void Unfold_Plane_Command() {
  if (!askSettings()) return;
  Show_Message(kTitle);
  for (;;) {
    int plane = pickPlainPlane();
    if (plane == 0) return;
    while (plane != 0) {
      const std::vector<int> outline = closedOutline(plane);
      const std::vector<Edge> edges = sharedEdges(plane, outline);
      // A plane left as it was is drawn as it was, its pick mark taken off.
      if (edges.empty()) {
        Show_Message(kNoSharedEdge);
        Plane_Operation(plane, yv::entity_mode::kShow);
        break;
      }
      const Hinge hinge = chooseHinge(outline, edges);
      const int joined =
          hinge.index < 0 ? 0 : unfoldOnto(plane, outline, hinge.index, hinge.neighbour);
      if (joined == 0) {
        Plane_Operation(plane, yv::entity_mode::kShow);
        break;
      }
      const int words[2] = {0, yv::kPlaneWordBase + joined};
      int answer = 0;
      Flash_Candidate_Entities(words, 1, 1, 1, yv::pick::kChoosePrompt, answer);
      plane = answer == yv::pick::kAccept ? joined : 0;
    }
  }
}
