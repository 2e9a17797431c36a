#pragma once
// One plane imprinted with one polyline, as Imprint_Curve_Command does for
// each selected plane the curve reaches.

namespace yv::imprint {
// Splits plain plane `plane` along every run of polyline `curve` that
// crosses it from edge to edge; true when it was split (the plane is then
// deleted). A curve that ends inside the plane (message 1181) or lies
// wholly inside it (message 3026) changes nothing. currentPens gives the
// pieces that hold none of the plane's own points the current pen.
bool imprintCurveIntoPlane(int plane, int curve, bool currentPens);
}  // namespace yv::imprint
