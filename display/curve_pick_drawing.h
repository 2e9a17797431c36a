#pragma once
// The curve drawer in pick mode (display/pick_mode_drawing.h): instead of
// drawing curve |n| it sets the record's hit word when a drawn piece passes
// within twice the pick size of the pick position.
void Draw_Curve_For_Pick(int n);

namespace yv::curve_pick {
// Curves drawn here: straight pieces from point to point. The other kinds
// are not drawn in pick mode yet and are never hit.
inline constexpr int kStraightKind = 2;
}  // namespace yv::curve_pick
