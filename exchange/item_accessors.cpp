#include <cmath>
#include <numbers>

#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_items.h"
#include "exchange/import_readers.h"
#include "exchange/polyline_readers.h"
#include "graphics/line_type_table.h"

namespace {

constexpr double kZeroLength = 1e-20;
constexpr double kLengthen = 0.0001;
constexpr int kFirstPatternStyle = 18;

int takePending() {
  const int pending = Rdwg_Entity_Words.pendingRecord;
  Rdwg_Entity_Words.pendingRecord = 0;
  return pending;
}

// A segment of no length gets a little one, so that it stays a line.
void lengthenIfPoint(double* s) {
  if (std::fabs(s[0] - s[3]) < kZeroLength && std::fabs(s[1] - s[4]) < kZeroLength &&
      std::fabs(s[2] - s[5]) < kZeroLength)
    s[3] += kLengthen;
}

}  // namespace

void rdwg_width_fits(double length, int& style) {
  if (style < kFirstPatternStyle) return;
  double pattern = 0;
  Line_Type_Pattern_Length(style, pattern);
  if (length < pattern) style = 0;
}

void rdwg_attrs_only(int& layer, int& pen, int& style, int& width) {
  rdwg_get_attrs(layer, pen, style, width);
}

void rdwg_text_points(double& x, double& y, double& z, int& pending) {
  // The point reader leaves the colour of a POINT to this accessor; the
  // other readers of the point area have resolved theirs.
  if (Rdwg_Current_Item.readerCode == ITYPE_POINT) rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  x = Rdwg_Outputs.point[0];
  y = Rdwg_Outputs.point[1];
  z = Rdwg_Outputs.point[2];
  pending = takePending();
}

void rdwg_segment_out(double (&segment)[6], int& layer, int& pen, int& style, int& width,
                      int& pending) {
  for (int i = 0; i < 6; ++i) segment[i] = Rdwg_Outputs.line[i];
  lengthenIfPoint(segment);
  rdwg_get_attrs(layer, pen, style, width);
  pending = takePending();
}

void rdwg_segments_out(std::vector<double>& segments, int& layer, int& pen, int& style, int& width,
                       int& count, int& pending) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  segments = o.chain;
  count = static_cast<int>(segments.size() / 6);
  for (int i = 0; i < count; ++i) lengthenIfPoint(&segments[6 * i]);
  const bool changed = o.chainChanged != 0;
  if (changed) {
    // The earlier segments keep the attributes they were collected with;
    // the last one's are the current ones (rdwg_attrs_only).
    rdwg_get_kept_attrs(layer, pen, style, width);
    rdwg_keep_attrs();
    layer = rdwg_ps_layer(layer);
  } else {
    rdwg_get_attrs(layer, pen, style, width);
  }
  pending = takePending() + (changed ? 2 : 0);
  o.chain.clear();
  o.chainChanged = 0;
}

void rdwg_face_out(int& count_or_flag, int& layer, int& pen, int& style, int& width, int& more,
                   int& error, int& pending) {
  // The engine's face converter reads the corner count here and each
  // corner's edge flag through rdwg_face_corner. A mesh gives its next face
  // into the corners at each call.
  error = 0;
  more = 0;
  const int code = Rdwg_Current_Item.readerCode;
  if (code == ITYPE_POLYGON_MESH)
    more = rdwg_next_mesh_face(count_or_flag, error);
  else if (code == ITYPE_POLYFACE_MESH)
    more = rdwg_next_polyface_face(count_or_flag, error);
  else
    count_or_flag = Rdwg_Outputs.cornerCount;
  rdwg_get_attrs(layer, pen, style, width);
  style = 0;
  pending = takePending();
}

int rdwg_attrs_out(double (&circle)[4], double (&angles)[3], int& layer, int& pen, int& style,
                   int& width, int& status) {
  const Rdwg_Outputs_Record& o = Rdwg_Outputs;
  for (int i = 0; i < 3; ++i) {
    circle[i] = o.centre[i];
    angles[i] = Rdwg_Entity_Words.angles[i];
  }
  circle[3] = o.radius;
  status = 0;
  rdwg_get_attrs(layer, pen, style, width);
  rdwg_width_fits(o.radius * 2.0 * std::numbers::pi, style);
  return takePending();
}
