#pragma once
// Dimensions as each release writes them: a DIMENSION's groups under the
// subclass markers of its type, and a dimension style's arrow blocks and
// text style by name (AC1009 to AC1014) or by handle (AC1015 on).
#include <vector>

#include "platform/dwgkit/dxf_writer.h"
#include "platform/dwgkit/entity_form.h"

namespace pl::dwgkit {

// The DIMENSION's own groups under AcDbDimension and the marker(s) of its
// type (group 70, low three bits).
void layoutDimension(const std::vector<adGroup>& own, SubclassLayout* layout);

// The groups of a dimension style record for the release of the save. The
// record holds its arrow blocks as block-record handles (342 DIMBLK, 343
// DIMBLK1, 344 DIMBLK2, 341 DIMLDRBLK), its text style as a style handle
// (340) and its unit as DIMUNIT (270); before AC1015 the blocks are named
// (5, 6, 7), AC1009 has no text style or unit, and AC1015 on keeps the
// unit as DIMLUNIT (277).
std::vector<adGroup> dimstyleGroups(SaveContext& c, const adTableRecord& r);

}  // namespace pl::dwgkit
