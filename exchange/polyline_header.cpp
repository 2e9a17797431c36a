// The POLYLINE header: which item the polyline becomes, its widths and its
// coordinate system; the first VERTEX is read ahead.
#include <cmath>

#include "exchange/curve_readers.h"
#include "exchange/drawing_nga.h"
#include "exchange/import_header_state.h"
#include "exchange/import_item_state.h"
#include "exchange/import_items.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/ocs_geometry.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"

namespace {

constexpr int kSkip = 2;
constexpr double kNoWidth = 1e-6;

enum Polyline_Bit : int {
  kClosedM = 1,
  kSplineFit = 4,
  kThreeD = 8,
  kPolygonMesh = 16,
  kClosedN = 32,
  kPolyfaceMesh = 64,
};

// The item code of the header's flags, the first bit of the table that is
// set deciding.
struct Flag_Code {
  int bit;
  int code;
};
constexpr Flag_Code kCodes[] = {
    {kThreeD, ITYPE_3DPOLYLINE},
    {kPolygonMesh, ITYPE_POLYGON_MESH},
    {kPolyfaceMesh, ITYPE_POLYFACE_MESH},
    {kSplineFit, ITYPE_BSPLINE_CURVE},
};

int codeOfFlags(int flags) {
  for (const Flag_Code& f : kCodes)
    if (flags & f.bit) return f.code;
  return ITYPE_2DPOLYLINE;
}

}  // namespace

int rdwg_read_polyline_header() {
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  s.thickness = s.startWidth = s.endWidth = 0;
  s.flags = 0;
  rdwg_reset_attrs();
  rdwg_entity_common();
  const int paper = rdwg_in_paper_space();
  if (rdwg_entity_skipped(0) != 0) return kSkip;
  const adenhd* h = rdwg_entity_header();
  const adEntityRecord* r = rdwg_entity_record();
  if (!h || !r) return 0;
  s.elevation = r->pt[0].z;
  s.flags |= r->flag[0];
  s.mCount = r->flag[1];
  s.nCount = r->flag[2];
  s.thickness = h->thickness;
  s.startWidth = r->real[0];
  s.endWidth = r->real[1];
  // The polyline's own data goes to the attribute holder at once, for the
  // curve its vertices become; the entity words stay as they were.
  if (rdwg_check_own_data() && Dxf_Import_Settings.createNgasFromAttribs) {
    const Rdwg_Entity_Words_Record kept = Rdwg_Entity_Words;
    Dxf_Drawing_NGA();
    Rdwg_Entity_Words = kept;
  }
  // A POLYLINE followed at once by its SEQEND is not translated.
  if (rdwg_next_polyline_entity() != 1) return kSkip;
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  Rdwg_Entity_Words.inPaperSpace = paper;
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (w.extrusion) {
    double alpha = 0, beta = 0;
    dwg_angles_from_ocs(w.direction, 0.0, w.angles, alpha, beta, w.extrusion);
    s.extrusionInUse = w.extrusion;
  }
  return 1;
}

int rdwg_read_polyline(int& out) {
  out = 0;
  rdwg_polyline_state_clear();
  Rdwg_Current_Item_Record& c = Rdwg_Current_Item;
  c.verticesPending = c.pendingArc = 0;
  c.base[3] = 0;
  c.realWidth = 0;
  const int header = rdwg_read_polyline_header();
  if (header != 1) return header;
  Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  if (s.flags & (kThreeD | kPolygonMesh | kPolyfaceMesh)) {
    // 3D polylines and meshes are in world coordinates.
    Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
    w.extrusion = 0;
    w.angles[0] = w.angles[1] = w.angles[2] = 0;
    s.extrusionInUse = 0;
  }
  s.closedM = s.flags & kClosedM ? 1 : 0;
  s.closedN = s.flags & kClosedN ? 1 : 0;
  s.closed = s.closedM;
  s.ocs = s.extrusionInUse;
  Rdwg_Spline.degree = 3;
  int code = codeOfFlags(s.flags);
  c.base[3] = s.startWidth;
  if (s.startWidth > kNoWidth || s.endWidth > kNoWidth) {
    if (std::fabs(s.startWidth - s.endWidth) < kNoWidth)
      s.constantWidth = 1;
    else
      s.tapering = 1;
    if (code == ITYPE_BSPLINE_CURVE) code = ITYPE_WIDE_BSPLINE_CURVE;
  } else if (Dwg_Header_State.releaseCode > 6) {
    c.realWidth = 1;
  }
  return code;
}
