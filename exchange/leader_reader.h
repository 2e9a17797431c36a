#pragma once
// The LEADER in hand as its reader leaves it for the leader converter: the
// path's vertices (with the hook vertex), the arrow and its size. The
// dimension style that leaders and tolerance frames take their sizes and
// colours from is kept from one entity to the next, so that an entity
// whose style handle is unknown goes on with the style before it.
#include <vector>

#include "exchange/dimension_styles.h"

namespace yv::leader {
// The most vertices a leader keeps, its hook vertex included: as many as
// one curve takes.
inline constexpr int kMaxVertices = 16000;
}  // namespace yv::leader

struct Rdwg_Leader_Record {
  std::vector<double> vertices;  // x, y, z a row, minus the block base point
  int count = 0;
  double tip[3]{};  // the first vertex
  int spline = 0;   // the path is a spline (group 72 is 1)
  double arrowSize = 0.18;
  int arrow = -2;  // leader_arrow::kNone (none read yet), kDefault or the arrow block's index
  int ownData = 0;
};
extern Rdwg_Leader_Record Rdwg_Leader;

// The dimension style of the last leader or tolerance frame read.
struct Rdwg_Annotation_Style_Record {
  Rdwg_Dim_Style style;
};
extern Rdwg_Annotation_Style_Record Rdwg_Annotation_Style;

// The style named in the entity's group 3 (found by its table handle),
// kept for the next entity, and in style with the entity's overrides
// applied; names gets the overridden arrow block names. An unknown style
// leaves the kept style as it was.
void rdwg_annotation_style(Rdwg_Dim_Style& style, Rdwg_Dim_Override_Names& names);

// The leader's vertices (count rows, repeated points dropped), its plane's
// three angles and attributes; flags = own extended data + 2 x spline path
// (the own-data flag is then cleared).
void rdwg_leader_values(double (&angles)[3], std::vector<double>& vertices, int& count, int& layer,
                        int& pen, int& style, int& width, int& flags);
