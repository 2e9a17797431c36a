#include "base/pending.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_import_steps.h"

// Pending: each item that reaches one of these is counted under its kind
// and named in the end report; nothing is made of it.
void Dxf_Vertex_Items(int&, int&, int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
void Dxf_Polyline(int&, int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
void Dxf_Bspline_Items(int&, int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
void Dxf_Curve(int&, int&, int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Vertex_Boundary(int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Face_Items() {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
}
void Dxf_Rectangle_Curve(int& curve, int&) {
  YV_PENDING();
  curve = 0;
}
