#pragma once
// The current hatch settings and attributes given to one existing plane.

namespace yv::plane_attributes {
// What a change gives: the option of the selection dialog (-9 the current
// attributes but the layer, -1 all of them, else the dialog's digits) and
// whether the attribute-kind flag is switched.
struct Change {
  int option = -9;
  bool hatch = true;  // the hatch settings too (picked planes, option -1)
  bool switchKind = false;
};
// Plane n changed in an undo step of its own: before image, the hatch
// settings (a plain plane only, its kind word not -999), the attributes,
// after image.
void changePlane(int n, const Change& change);
}  // namespace yv::plane_attributes
