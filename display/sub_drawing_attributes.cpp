// Options > Non Graphics Attributes > Specify and Inquire NGA for SubDrawing:
// the entity whose attributes stand for the whole drawing when it is placed
// as a sub-drawing. It is kept in the drawing's counts (its class and
// number), which the drawing file saves and renumbers with the entities.
#include "attributes/attribute_control_file.h"
#include "attributes/tools_operations.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/records.h"
#include "files/drawing_chain.h"

namespace {

constexpr int kAnyKind = 99;
constexpr int kPickEndedAbove = 2;
constexpr int kCarrierMode = 3;
constexpr int kNoCarrierMessage = 3379, kHeadingMessage = 3377, kNumberMessage = 3378;
// The kind names, point to dimension with planes before symbols, as the
// attach command's kind list shows them. (The measurement list holds the
// messages from 2200 on.)
constexpr int kFirstKindMessage = 4120;

int& carrierKind() { return Drawing_Counts.w[yv::drawing::kAttributeClassWord]; }
int& carrierNumber() { return Drawing_Counts.w[yv::drawing::kAttributeNumberWord]; }

// The kind names run point, line, curve, circle, plane, symbol, dimension.
int kindMessage(int kind) {
  if (kind == yv::kSymbolClass)
    kind = yv::kPlaneClass;
  else if (kind == yv::kPlaneClass)
    kind = yv::kSymbolClass;
  return kFirstKindMessage + kind;
}

void pickCarrier() {
  int status = 0, kind = 0, number = 0;
  double x = 0, y = 0, z = 0;
  Pick_Entity_Of_Kind(status, kAnyKind, kind, number, x, y, z);
  if (status > kPickEndedAbove || number <= 0 || kind < yv::kPointClass ||
      kind > yv::kDimensionClass)
    return;
  carrierKind() = kind;
  carrierNumber() = number;
}

void listCarrier() {
  const int kind = carrierKind(), number = carrierNumber();
  if (kind < 1 || number < 1 || kind > yv::kDimensionClass) {
    Show_Message_Lines(1, kNoCarrierMessage, 0);
    return;
  }
  Open_Message_Window();
  Show_Two_Messages(kHeadingMessage, kindMessage(kind));
  Show_Message_Int(kNumberMessage, number);
  int flag = 0;
  List_Entity_NGA(kind, number, flag);
  Show_Messages_And_Wait();
}

}  // namespace

void Show_Picked_Entity_NGA(int mode) {
  if (mode == kCarrierMode)
    pickCarrier();
  else
    listCarrier();
}
