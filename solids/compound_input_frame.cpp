// Surface > Add: entity after entity of the pending compound kind, each
// its own undo step, until the user cancels or no plane number is free.
#include "console/prompt_line.h"
#include "commands/point_display.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "solids/compound_entity_input.h"
#include "solids/compound_input.h"
#include "solids/compound_kind.h"

using namespace yv::compound_input;

namespace {

constexpr int kMarkersOn = 2, kMarkersOff = 0;

enum class Entity_End { kStored, kAbandoned, kCommandEnds };

// A fresh record for plane n, its extents reset.
void startRecord(Entity_Input& e) {
  e.plane = Drawing_Counts.highest(yv::kPlaneClass) + 1;
  Load_Plane(e.plane);
  Current.plane.rec.zero(0, yv::plane::kWords);
  Current.plane.rec.resetExtents(yv::plane::kExtents);
  Reset_Extents_3D(e.box);
}

// Too few points: the record is written back empty and its number stays
// free for the next entity.
void abandon(Entity_Input& e) {
  Reset_Extents_3D(e.box);
  Load_Plane(e.plane);
  Current.plane.rec.zero(0, yv::plane::kWords);
  Current.plane.rec.w[yv::plane::kStyle] = yv::plane::kFree;
  Current.plane.rec.resetExtents(yv::plane::kExtents);
  Put_Plane(e.plane);
  Show_Message(kAbandonedMessage);
}

// A plain plane's outline ends on its first point.
void closeOutline(Entity_Input& e) {
  if (e.kind == kPlain && !e.points.empty() && !samePosition(e.points.back(), e.points.front()))
    e.points.push_back(e.points.front());
}

Entity_End oneEntity(int kind) {
  Entity_Input e;
  e.kind = e.stored = kind;
  startRecord(e);
  Journal_Step(0);
  if (takeKindInput(e) == Outcome::kCancelled) return Entity_End::kCommandEnds;
  const Outcome points = takePoints(e);
  const int count = static_cast<int>(e.points.size());
  if (count < e.minimum || (points == Outcome::kCancelled && count == 0 && e.target > 0)) {
    if (count == 0) return Entity_End::kCommandEnds;
    abandon(e);
    return Entity_End::kAbandoned;
  }
  if (e.extraPoint) {
    Show_Message(kExtraPointMessage);
    if (takeOnePoint(e) == Outcome::kCancelled) {
      abandon(e);
      return Entity_End::kAbandoned;
    }
  }
  closeOutline(e);
  return storeEntity(e) ? Entity_End::kStored : Entity_End::kCommandEnds;
}

}  // namespace

void Add_Compound_Surface() {
  int declined = 0;
  Check_Edit_Allowed(0, declined);
  if (declined != 0) return;
  Show_Points_Mode(kMarkersOn);
  const int kind = Compound_Kind_Pending.kind;
  while (oneEntity(kind) != Entity_End::kCommandEnds) {}
  clearRecordedAngles();
  Show_Points_Mode(kMarkersOff);
  Redraw_Picture();
}
