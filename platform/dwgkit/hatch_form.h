#pragma once
// The groups of a HATCH in the order its entity holds them: the elevation
// point and the extrusion first, then the pattern, the boundary paths, the
// style, the pattern lines and the seed points as the record's groups give
// them.
#include <vector>

#include "platform/dwgkit/drawing.h"

namespace pl::dwgkit {

// Appends the hatch's own groups to out (which holds its header groups):
// the elevation point is the record's first point and the extrusion the
// header's; a point or extrusion among the record's groups before the
// pattern name is theirs again and is left out. Source objects are not
// carried over (the kit writes no owner handles inside an entity): each
// path's count of them is written as 0.
void hatchGroups(const adenhd& header, const adEntityRecord& record, std::vector<adGroup>& out);

}  // namespace pl::dwgkit
