// The shading entries of the geometry modules: a plane's own pen and line
// type made current, the shaded pass over the rational B-spline surfaces,
// and whether a point input is running.
#include "base/engine_reset.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/model_entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "geometry/nurbs_construction.h"
#include "graphics/attribute_words.h"
#include "graphics/interrupt_polling.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "solids/hidden_line.h"

namespace {
constexpr int kBsplineSurfaceKind = 63;
constexpr int kLowestCompoundCode = -998, kHighestCompoundCode = yv::plane::kGeneratedBase;
// The style word's high half: 1 marks a construction plane that the
// hidden-line view leaves out.
constexpr int kHiddenLineConstruction = 1;
}  // namespace

int Shaded_Compound_Kind = 0;
YV_ENGINE_RESET_HOOK([] { Shaded_Compound_Kind = 0; });

void Apply_Plane_Attributes(int plane, int& pen) {
  Load_Plane(plane);
  const Plane_Record& r = Current.plane.rec;
  Set_Attributes_From_Word(r.w[yv::plane::kStyle], Attribute_Line_Type(r.w[yv::plane::kLayer]));
  pen = Pen_Of_Style_Word(r.w[yv::plane::kStyle]);
}

void Shade_Bspline_Surfaces() {
  const int last = Drawing_Counts.highest(yv::kPlaneClass);
  for (int n = 1; n <= last; ++n) {
    int interrupted = 0;
    Check_Interrupt(interrupted);
    if (interrupted != 0) return;
    if (Is_Entity_Hidden(yv::kPlaneClass, n) != 0) continue;
    Load_Plane(n);
    const Plane_Record& r = Current.plane.rec;
    if (Hidden_Line_Switch > 0 && (r.w[yv::plane::kStyle] >> 16) == kHiddenLineConstruction)
      continue;
    const int code = r.w[yv::plane::kKindHatch];
    if (code < kLowestCompoundCode || code > kHighestCompoundCode) continue;
    Shaded_Compound_Kind = kHighestCompoundCode - code;
    if (Shaded_Compound_Kind == kBsplineSurfaceKind) Shade_Nurbs_Surface(n);
  }
}

int Point_Input_Busy() { return Pen_State.pointInputWord != 0 ? 1 : 0; }
