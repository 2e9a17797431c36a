/*
 * Runs the text mode option dialog, then the picks its ticked boxes ask for, with the corners of
 * the box as the default origin and width point. A cancelled pick leads back to the dialog, while
 * a cancelled dialog returns the defaults. The closing function takes the resulting struct and
 * writes the frame first, then the attributes if an entity number is present.
 */
#include "symbols/definition_frame_picks.h"

#include <string>

#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/entity_picking.h"

namespace {
constexpr int kTitle = 2191, kChoices = 4, kCheck = 1;
constexpr int kLabels[kChoices] = {1738, 1739, 1740, 1741};
constexpr int kOriginMessage = 386, kConnectionMessage = 387, kWidthMessage = 390;
constexpr int kEntityMessage = 1284;
constexpr int kCancelledFrom = 3;
// Pick code of every kind of entity that may carry attributes.
constexpr int kEveryKind = 7;

// x and y are assigned after the status check, so a cancelled pick leaves the caller's defaults in
// them.
bool pickPosition(int message, double& x, double& y) {
  Prompt_Message(message);
  int number = 0, status = 0;
  double px = 0.0, py = 0.0, pz = 0.0;
  Get_Point(number, px, py, pz, status);
  if (status >= kCancelledFrom) return false;
  x = px;
  y = py;
  return true;
}

bool pickEntity(Definition_Frame_Picks& p) {
  Prompt_Message(kEntityMessage);
  int status = 0, kind = 0, number = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  Pick_Entity_Of_Kind(status, kEveryKind, kind, number, x, y, z);
  // A pick that ends normally but finds nothing counts as cancelled too, because entity number 0
  // means that none was picked.
  if (status >= kCancelledFrom || number <= 0) return false;
  p.entityClass = kind;
  p.entity = number;
  return true;
}

// The picks the ticked boxes ask for, in the dialog's order; false as soon
// as one is cancelled.
bool pickTicked(const double* ticked, Definition_Frame_Picks& p) {
  if (ticked[0] != 0.0 && !pickPosition(kOriginMessage, p.originX, p.originY)) return false;
  if (ticked[1] != 0.0) {
    if (!pickPosition(kConnectionMessage, p.connectionX, p.connectionY)) return false;
    p.connectionPicked = true;
  }
  if (ticked[2] != 0.0 && !pickPosition(kWidthMessage, p.widthX, p.widthY)) return false;
  return ticked[3] == 0.0 || pickEntity(p);
}
}  // namespace

Definition_Frame_Picks Ask_Definition_Frame_Picks(const Definition_Box& box) {
  const Definition_Frame_Picks fromBox{box.x1, box.y1, false, 0.0, 0.0, box.x2, box.y2, 0, 0};
  const int kinds[kChoices] = {kCheck, kCheck, kCheck, kCheck};
  const double ranges[2 * kChoices] = {};
  // Kept outside the loop, so the ticks are still set when a cancelled pick brings the dialog
  // back.
  double ticked[kChoices] = {0.0, 0.0, 0.0, 0.0};
  for (;;) {
    std::string texts[kChoices];
    int result = 0;
    Option_Dialog(kTitle, kChoices, kinds, kLabels, ticked, texts, 1, ranges, result);
    if (result < 0) return fromBox;
    // Every round starts from the box again: if the width pick is cancelled, an origin picked just
    // before it is dropped as well.
    Definition_Frame_Picks picks = fromBox;
    if (pickTicked(ticked, picks)) return picks;
  }
}

void Write_Definition_Closing(const Definition_Box& box, const Definition_Frame_Picks& p) {
  Write_Definition_Frame(box, p.originX, p.originY, p.connectionPicked, p.connectionX,
                         p.connectionY, p.widthX, p.widthY);
  if (p.entity > 0) Write_Definition_Attributes(p.entityClass, p.entity);
}
