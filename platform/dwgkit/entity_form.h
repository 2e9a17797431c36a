#pragma once
// Entities by their DXF meaning turned into groups, and the groups of an
// entity laid out the way a release writes them (subclass markers from
// AC1012 on).
#include <vector>

#include "platform/dwgkit/drawing.h"

namespace pl::dwgkit {

// The groups of an appended entity: its header's groups that differ from
// the defaults, then the kind's own values from the record's fields, then
// the record's groups of codes the fields do not give (vertices, knots).
std::vector<adGroup> composeEntity(const adenhd& header, const adEntityRecord& record);

// Whether groups of code belong to the entity header (AcDbEntity).
bool entityHeaderCode(int code);

// The subclass markers of a kind and, for each group code, the marker
// under which it is written: one list of code groups per marker.
struct SubclassLayout {
  std::vector<const char*> markers;
  std::vector<std::vector<adGroup>> groups;  // per marker
};
// The kind's own groups (no header, handle or marker groups) under their
// markers; false for a kind the kit does not lay out (its groups are then
// written as they are).
bool layoutEntity(const std::string& dxfname, const std::vector<adGroup>& own,
                  SubclassLayout* layout);

}  // namespace pl::dwgkit
