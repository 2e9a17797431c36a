// LEADER: its vertices, the arrow at the first one (kept only when the
// first segment has room for it), its block and the hook line at the end.
#include "exchange/leader_reader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "base/text_case.h"
#include "exchange/block_table.h"
#include "exchange/curve_readers.h"
#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/later_readers.h"
#include "exchange/leader_arrow.h"
#include "exchange/ocs_geometry.h"
#include "exchange/reader_frame.h"

YV_ENGINE_RECORD(Rdwg_Leader_Record, Rdwg_Leader);

namespace frame = yv::frame;

namespace {

constexpr int kNotTranslated = 2, kRead = 0;
constexpr int kArrowFlag = 1, kPathType = 2, kHookDirection = 4, kHookFlag = 5;  // groups 71..75
constexpr int kSplinePath = 1, kHookAgainst = 1;
constexpr int kArrowGroup = 71;
constexpr int kX = 10, kY = 20, kZ = 30, kHorizontalX = 211, kHorizontalY = 221;
constexpr double kSmallScale = 1e-10, kSmallArrow = 0.0001, kLeastArrow = 0.001;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

void clearLeader() {
  const double size = Rdwg_Leader.arrowSize;
  Rdwg_Leader = Rdwg_Leader_Record{};
  Rdwg_Leader.arrowSize = size;
}

// The vertices of the groups 10, 20 and 30 in file order, each minus the
// block base point; at most room rows.
void takeVertices(const adEntityRecord& r, int room) {
  Rdwg_Leader_Record& l = Rdwg_Leader;
  adPoint p;
  bool open = false, full = false;
  const auto close = [&] {
    if (!open) return;
    open = false;
    if (l.count >= room) {
      full = true;
      return;
    }
    double at[3];
    frame::takePoint(p, at);
    l.vertices.insert(l.vertices.end(), at, at + 3);
    ++l.count;
  };
  for (const adGroup& g : r.groups) {
    if (full) break;
    if (g.code == kX) {
      close();
      p = adPoint{g.real, 0, 0};
      open = true;
    } else if (g.code == kY && open) {
      p.y = g.real;
    } else if (g.code == kZ && open) {
      p.z = g.real;
    }
  }
  close();
}

bool hasGroup(const adEntityRecord& r, int code) {
  for (const adGroup& g : r.groups)
    if (g.code == code) return true;
  return false;
}

double groupReal(const adEntityRecord& r, int code, double otherwise) {
  for (const adGroup& g : r.groups)
    if (g.code == code) return g.real;
  return otherwise;
}

double firstSegment() {
  const Rdwg_Leader_Record& l = Rdwg_Leader;
  if (l.count < 2) return 0;
  const double* v = l.vertices.data();
  return std::hypot(v[3] - v[0], v[4] - v[1], v[5] - v[2]);
}

// The arrow block of the style: its leader block by handle, else the block
// the overrides name (by the arrow block's handle for "_none").
void findArrowBlock(const Rdwg_Dim_Style& style, const Rdwg_Dim_Override_Names& names) {
  int index = -1;
  std::string name;
  int found = 0;
  if (style.dimldrblk != 0) {
    found = rdwg_find_block_by_handle(style.dimldrblk, index, 1, name);
  } else {
    name = !names.dimblk1.empty() ? names.dimblk1 : names.dimblk;
    if (yv::sameIgnoringCase(name, "_none")) {
      name.clear();
      if (style.dimblkHandle != 0)
        found = rdwg_find_block_by_handle(style.dimblkHandle, index, 1, name);
    } else if (!name.empty()) {
      found = rdwg_find_block_by_name(name, index, 1);
    }
  }
  if (found == 1 && index >= 0) Rdwg_Leader.arrow = index;
}

// The hook line: a vertex before the last one, the arrow size back along
// the leader's horizontal direction, so that the path ends in a hook.
void addHook(const adEntityRecord& r) {
  Rdwg_Leader_Record& l = Rdwg_Leader;
  if (l.count < 1) return;
  double size = l.arrowSize;
  if (r.flag[kHookDirection] == kHookAgainst) size = -size;
  const double dx = groupReal(r, kHorizontalX, 1.0), dy = groupReal(r, kHorizontalY, 0.0);
  const std::size_t last = 3 * static_cast<std::size_t>(l.count - 1);
  const double hook[3] = {l.vertices[last] - dx * size, l.vertices[last + 1] - dy * size, 0.0};
  l.vertices.insert(l.vertices.begin() + static_cast<std::ptrdiff_t>(last), hook, hook + 3);
  ++l.count;
}

}  // namespace

int rdwg_read_leader() {
  int paper = 0;
  const bool translated = frame::start(paper, clearLeader);
  const adEntityRecord* r = rdwg_entity_record();
  if (!translated || !r) return kNotTranslated;
  Rdwg_Leader_Record& l = Rdwg_Leader;
  Rdwg_Dim_Style style;
  Rdwg_Dim_Override_Names names;
  rdwg_annotation_style(style, names);
  const bool hooked = r->flag[kHookFlag] != 0;
  // Every vertex is kept, as many as one curve takes (the hook vertex
  // among them).
  takeVertices(*r, yv::leader::kMaxVertices - (hooked ? 1 : 0));
  l.spline = r->flag[kPathType] == kSplinePath ? 1 : 0;
  if (l.count > 0) std::copy_n(l.vertices.begin(), 3, l.tip);
  l.ownData = rdwg_check_own_data();
  frame::ocsAngles();
  const double scale = style.dimscale < kSmallScale ? 1.0 : style.dimscale;
  l.arrowSize = style.dimasz * scale;
  if (l.arrowSize < kSmallArrow) l.arrowSize = kLeastArrow;
  // A leader that does not say otherwise has an arrowhead.
  const bool arrowFlag = !hasGroup(*r, kArrowGroup) || r->flag[kArrowFlag] != 0;
  const bool arrow = arrowFlag && firstSegment() >= 2 * l.arrowSize;
  l.arrow = arrow ? yv::leader_arrow::kDefault : yv::leader_arrow::kNone;
  if (arrow) findArrowBlock(style, names);
  if (hooked) addHook(*r);
  rdwg_resolve_colour(style.dimclrd != 0 ? style.dimclrd : -1, Rdwg_Entity_Words.ltype);
  Rdwg_Entity_Words.inPaperSpace = paper;
  return kRead;
}

void rdwg_leader_values(double (&angles)[3], std::vector<double>& vertices, int& count, int& layer,
                        int& pen, int& style, int& width, int& flags) {
  Rdwg_Leader_Record& l = Rdwg_Leader;
  for (int i = 0; i < 3; ++i) angles[i] = Rdwg_Entity_Words.angles[i];
  vertices = l.vertices;
  count = l.count;
  rdwg_get_attrs(layer, pen, style, width);
  flags = l.ownData + 2 * l.spline;
  l.ownData = 0;
  rdwg_drop_repeats(vertices, count);
}

int rdwg_leader_arrow() { return Rdwg_Leader.arrow; }

void rdwg_leader_arrow_values(double (&tip)[3], double& direction, double (&tilt)[2], double& size,
                              int& layer, int& pen, int& style, int& width) {
  const Rdwg_Leader_Record& l = Rdwg_Leader;
  for (int i = 0; i < 3; ++i) tip[i] = l.tip[i];
  // The arrow points along the first segment, back to the tip: from the
  // first vertex that differs from the tip.
  double back[3] = {1, 0, 0};
  for (int j = 1; j < l.count; ++j) {
    const double* v = &l.vertices[3 * static_cast<std::size_t>(j)];
    if (v[0] == tip[0] && v[1] == tip[1] && v[2] == tip[2]) continue;
    back[0] = tip[0] - v[0];
    back[1] = tip[1] - v[1];
    back[2] = 0;
    break;
  }
  if (back[0] == 0 && back[1] == 0) back[0] = 1;  // a segment along z alone
  static constexpr double kAxisZ[3] = {0, 0, 1}, kAxisX[3] = {1, 0, 0};
  const double* angles = Rdwg_Entity_Words.angles;
  direction = dwg_ccw_angle(kAxisZ, kAxisX, back) * kDegreesPerRadian + angles[0];
  tilt[0] = angles[1];
  tilt[1] = angles[2];
  size = l.arrowSize;
  rdwg_get_attrs(layer, pen, style, width);
}
