// The VIEWPORT in hand: its window onto model space, the layers it freezes
// as one of the reader's layer sets, and the entity that clips it, handed
// out as the next item before the walk goes on after the viewport.
#include "exchange/viewport_reader.h"

#include <cmath>
#include <numbers>
#include <string>

#include "base/engine_reset.h"
#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/dimension_styles.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_layers_marks.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/reader_frame.h"

YV_ENGINE_RECORD(Rdwg_Viewport_State_Record, Rdwg_Viewport_State);

namespace {

constexpr int kNotTranslated = 2;
constexpr int kOnGroup = 68, kNumberGroup = 69, kFlagsGroup = 90, kClipGroup = 340;
constexpr int kFrozenLayerGroup = 331;
constexpr int kWidthReal = 0, kHeightReal = 1, kViewHeightReal = 5, kTwistAngle = 1;
constexpr int kCentrePoint = 0, kViewCentrePoint = 2, kDirectionPoint = 6, kTargetPoint = 7;
constexpr std::int64_t kClippedByEntity = 65536, kKeepsOffState = 131072;
constexpr int kOnWhenOff = 10;
constexpr int kSecondViewport = 2;
constexpr double kLeastComponent = 1e-6;

const adGroup* group(const adEntityRecord& r, int code) {
  for (const adGroup& g : r.groups)
    if (g.code == code) return &g;
  return nullptr;
}
std::int64_t integer(const adEntityRecord& r, int code) {
  const adGroup* g = group(r, code);
  return g ? g->integer : 0;
}

// A layout's block is being walked: paper space itself or another layout.
bool layoutBlockRead() {
  return Rdwg_Traversal.paperSpaceList != 0 ||
         (Rdwg_Layout_Table.currentBlock != 0 &&
          Rdwg_Layout_Table.currentBlock == Rdwg_Block_State.handle);
}

double coord(const adPoint& p, int i) { return i == 0 ? p.x : i == 1 ? p.y : p.z; }

void takeValues(const adenhd& h, const adEntityRecord& r, Rdwg_Viewport_Values& v) {
  Rdwg_Viewport_State_Record& s = Rdwg_Viewport_State;
  for (int i = 0; i < 3; ++i) {
    v.centre[i] = coord(r.pt[kCentrePoint], i);
    v.target[i] = coord(r.pt[kTargetPoint], i);
  }
  v.width = r.real[kWidthReal];
  v.height = r.real[kHeightReal];
  v.number = static_cast<int>(integer(r, kNumberGroup));
  s.viewportHandle = h.enthandle;
  v.on = static_cast<int>(integer(r, kOnGroup));
  const std::int64_t flags = integer(r, kFlagsGroup);
  if (Rdwg_Traversal.modelSpaceList == 0) {
    // A viewport whose on value says nothing is shown unless its flags
    // keep it off.
    if (v.on == 0 && (flags & kKeepsOffState) == 0) v.on = kOnWhenOff;
    if (v.number == 0) v.number = s.nextNumber++;
  }
  // The file gives the twist in degrees; the viewport keeps radians.
  v.twist = r.angle[kTwistAngle] * std::numbers::pi / 180.0;
  v.viewHeight = r.real[kViewHeightReal];
  v.viewCentre[0] = r.pt[kViewCentrePoint].x;
  v.viewCentre[1] = r.pt[kViewCentrePoint].y;
  for (int i = 0; i < 3; ++i) {
    const double d = coord(r.pt[kDirectionPoint], i);
    v.direction[i] = std::fabs(d) < kLeastComponent ? 0.0 : d;
  }
  const adGroup* clip = group(r, kClipGroup);
  s.clipHandle = clip ? adHandleFromHex(clip->text) : 0;
  for (const adGroup& g : r.groups)
    if (g.code == kFrozenLayerGroup) rdwg_mark_layer(g.text, 0);
  // A viewport that names itself as its clip would be read again and again.
  s.clipped =
      (flags & kClippedByEntity) != 0 && s.clipHandle != 0 && s.clipHandle != s.viewportHandle ? 1
                                                                                               : 0;
}

// The list on the entity after the viewport (the next item), or on the
// viewport itself when it ended its list (the next read moves past it).
void backToWalk(const Rdwg_Viewport_State_Record& s, Rdwg_Traversal_Record& t, adenhd* h,
                adEntityRecord* r) {
  if (s.followingHandle != 0) {
    adEntSeekHandle(t.list, s.followingHandle, h, r);
    t.readNeeded = 0;
  } else {
    adEntSeekHandle(t.list, s.viewportHandle, h, r);
    t.readNeeded = 1;
  }
}

}  // namespace

void rdwg_viewport_number_restart() { Rdwg_Viewport_State.restartRequested = 1; }

int rdwg_read_viewport(Rdwg_Viewport_Values& v) {
  v = Rdwg_Viewport_Values{};
  if (Dxf_Import_Settings.paperSpaceEntities == 0 || Dxf_Import_State.xrefTranslating != 0)
    return kNotTranslated;
  Rdwg_Viewport_State_Record& s = Rdwg_Viewport_State;
  if (s.restartRequested != 0) s.nextNumber = 1;
  rdwg_reset_attrs();
  rdwg_clear_marks();
  s.clipped = 0;
  rdwg_entity_common();
  const adenhd* h = rdwg_entity_header();
  const adEntityRecord* r = rdwg_entity_record();
  if (!h || !r) return kNotTranslated;
  if (Rdwg_Traversal.modelSpaceList == 0 && !layoutBlockRead() && !h->paperspace)
    return kNotTranslated;
  takeValues(*h, *r, v);
  // The second viewport's scale is the one the flagged dimension styles
  // are drawn at.
  if (v.number == kSecondViewport && v.height != 0)
    rdwg_set_flagged_dimscale(v.viewHeight / v.height);
  if (rdwg_count_marked() > 0) {
    v.layerSetIndex = rdwg_layer_set();
    v.layerSetCount = rdwg_count_marked();
  }
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  // A viewport of paper space takes the paper-space twin of its layer in
  // rdwg_viewport_attrs, as every other paper-space entity does.
  Rdwg_Entity_Words.inPaperSpace = rdwg_in_paper_space();
  s.restartRequested = 0;
  return 0;
}

void rdwg_viewport_attrs(int& layer, int& pen, int& style, int& width, int& flags) {
  rdwg_get_attrs(layer, pen, style, width);
  flags = rdwg_layer_on(Rdwg_Resolved.layerIndex) == 0 ? 1 : 0;
  if (Rdwg_Viewport_State.clipped != 0) flags |= 2;
}

void rdwg_viewport_clip(int done) {
  Rdwg_Viewport_State_Record& s = Rdwg_Viewport_State;
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  adenhd* h = rdwg_entity_header();
  adEntityRecord* r = rdwg_entity_record();
  if (!t.list || !h || !r) return;
  if (done == 0) {
    s.savedLayerIndex = Rdwg_Resolved.layerIndex;
    s.followingHandle = adEntListNext(t.list, h, r) ? h->enthandle : 0;
    // The clipping entity is in hand: the next item is that entity. One
    // that is not in the list, or another viewport (whose clip would be
    // handed out inside this one's), leaves the walk where it was.
    if (!adEntSeekHandle(t.list, s.clipHandle, h, r) || h->enttype == AD_ENT_VIEWPORT) {
      s.clipMode = 0;
      backToWalk(s, t, h, r);
      return;
    }
    t.readNeeded = 0;
    s.clipMode = 1;
    return;
  }
  s.clipMode = 0;
  rdwg_select_layer(s.savedLayerIndex);
  backToWalk(s, t, h, r);
}

int rdwg_viewport_clip_ready() { return Rdwg_Viewport_State.clipMode; }
