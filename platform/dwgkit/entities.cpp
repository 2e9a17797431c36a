// Entity kinds and the entity record by DXF meaning.
#include <map>

#include "platform/dwgkit/drawing.h"

namespace pl::dwgkit {
namespace {

const std::map<std::string, int>& fixedTypes() {
  // Built once, on the first call, and shared by all drawings; the numbers for other kinds are
  // kept in each drawing's drawingTypes.
  static const std::map<std::string, int> types = {
      {"LINE", AD_ENT_LINE},           {"POINT", AD_ENT_POINT},
      {"CIRCLE", AD_ENT_CIRCLE},       {"SHAPE", AD_ENT_SHAPE},
      {"ELLIPSE", AD_ENT_ELLIPSE},     {"SPLINE", AD_ENT_SPLINE},
      {"TEXT", AD_ENT_TEXT},           {"ARC", AD_ENT_ARC},
      {"TRACE", AD_ENT_TRACE},         {"REGION", AD_ENT_REGION},
      {"SOLID", AD_ENT_SOLID},         {"BLOCK", AD_ENT_BLOCK},
      {"ENDBLK", AD_ENT_ENDBLK},       {"INSERT", AD_ENT_INSERT},
      {"ATTDEF", AD_ENT_ATTDEF},       {"ATTRIB", AD_ENT_ATTRIB},
      {"SEQEND", AD_ENT_SEQEND},       {"BODY", AD_ENT_BODY},
      {"POLYLINE", AD_ENT_POLYLINE},   {"VERTEX", AD_ENT_VERTEX},
      {"3DLINE", AD_ENT_LINE3D},       {"3DFACE", AD_ENT_FACE3D},
      {"DIMENSION", AD_ENT_DIMENSION}, {"VIEWPORT", AD_ENT_VIEWPORT},
      {"3DSOLID", AD_ENT_SOLID3D},     {"RAY", AD_ENT_RAY},
      {"XLINE", AD_ENT_XLINE},         {"MTEXT", AD_ENT_MTEXT},
      {"LEADER", AD_ENT_LEADER},       {"TOLERANCE", AD_ENT_TOLERANCE},
      {"MLINE", AD_ENT_MLINE},
  };
  return types;
}

// Groups of the header and markers, which the record by meaning leaves out.
bool headerCode(int code) {
  switch (code) {
    case 5:
    case 6:
    case 8:
    case 39:
    case 48:
    case 60:
    case 62:
    case 67:
    case 100:
    case 102:
    case 210:
    case 220:
    case 230:
    case 330:
    case 360:
    case 370: return true;
    default: return false;
  }
}

}  // namespace

int entityType(const adDrawing& dwg, const std::string& dxfname) {
  const auto& fixed = fixedTypes();
  // The fixed kinds are searched first, so a drawing cannot give LINE another number. A name in
  // neither table gives -1.
  if (const auto it = fixed.find(dxfname); it != fixed.end()) return it->second;
  if (const auto it = dwg.drawingTypes.find(dxfname); it != dwg.drawingTypes.end())
    return it->second;
  return -1;
}

void fillEntity(const adDrawing& /*dwg*/, const Record& entity, adenhd* header,
                adEntityRecord* record) {
  if (header) {
    *header = entity.head;
    // The header borrows a pointer to the stored list, not a copy. It holds only while the entity
    // stays in place; an append or delete in its block may move it.
    header->xdatasource = &entity.xdata;
  }
  if (!record) return;
  *record = adEntityRecord{};
  record->text[0] = entity.dxfname;
  record->groups.reserve(entity.groups.size());
  // Marks codes already met, because a field takes the first value of its code. An LWPOLYLINE with
  // three vertices puts the first one in pt[0], while groups receives all three in order.
  std::array<bool, 1100> seen{};
  int depth = 0;
  for (const adGroup& g : entity.groups) {
    // A 102 group opens a block when its text starts with a brace and closes one otherwise.
    // Everything between is passed over, and the 102 groups themselves fall to headerCode.
    if (g.code == 102) depth += (!g.text.empty() && g.text[0] == '{') ? 1 : -1;
    if (depth > 0 || headerCode(g.code)) continue;
    record->groups.push_back(g);
    if (g.code < 0 || g.code >= static_cast<int>(seen.size()) || seen[g.code]) continue;
    seen[g.code] = true;
    // The code's offset in its range is the index: 11, 21 and 31 fill x, y and z of pt[1], and 42
    // fills real[2]. Codes that headerCode rejects never arrive here, so text[8] and real[8] keep
    // their initial values.
    const int c = g.code;
    if (c >= 1 && c <= 9) record->text[c] = g.text;
    if (c >= 10 && c <= 18) record->pt[c - 10].x = g.real;
    if (c >= 20 && c <= 28) record->pt[c - 20].y = g.real;
    if (c >= 30 && c <= 38) record->pt[c - 30].z = g.real;
    if (c >= 40 && c <= 49) record->real[c - 40] = g.real;
    if (c >= 50 && c <= 59) record->angle[c - 50] = g.real;
    if (c >= 70 && c <= 79) record->flag[c - 70] = static_cast<int>(g.integer);
    if (c >= 90 && c <= 99) record->count[c - 90] = static_cast<std::int32_t>(g.integer);
  }
}

}  // namespace pl::dwgkit
