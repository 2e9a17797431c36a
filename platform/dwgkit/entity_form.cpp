/*
 * Turns an entity's header and record into a flat list of DXF groups, and sorts such a list under
 * the subclass markers. composeEntity writes the common properties first, then the fields its
 * table names for the kind, then the record's remaining groups, then defaults and the extrusion; a
 * hatch leaves this path early for hatchGroups. layoutEntity is a separate step that takes a
 * finished list and keeps the order of the groups within each marker. The two share only constant
 * tables, each built on first use, so no call depends on an earlier one.
 */
#include "platform/dwgkit/entity_form.h"

#include "platform/dwgkit/dimension_form.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/dwgkit/hatch_form.h"

namespace pl::dwgkit {
namespace {

// How a field of the record becomes a group.
enum class Rule {
  Always,   // written whatever its value
  NonZero,  // written when not 0 (or an empty text)
  One,      // a scale or factor: 0 (not set) is written as 1
  Point2,   // a 2D point, always
};
// The code names the group and also picks the place in the record: 11 means pt[1], 41 real[1], 51
// angle[1] and 71 flag[1].
struct Field {
  int code;
  Rule rule;
};

const std::map<std::string, std::vector<Field>>& fieldTable() {
  using R = Rule;
  // Common start of TEXT, ATTRIB and ATTDEF, each of which copies it and adds its own fields. The
  // order of the fields in a list is the order of the groups written. Values that repeat, such as
  // the vertices of an LWPOLYLINE, have no field here and come from the record's groups.
  static const std::vector<Field> text = {
      {10, R::Always},  {40, R::Always}, {1, R::Always},   {50, R::NonZero}, {41, R::One},
      {51, R::NonZero}, {7, R::NonZero}, {71, R::NonZero}, {72, R::NonZero}, {11, R::NonZero}};
  static const std::map<std::string, std::vector<Field>> table = {
      {"POINT", {{10, R::Always}, {50, R::NonZero}}},
      {"LINE", {{10, R::Always}, {11, R::Always}}},
      {"CIRCLE", {{10, R::Always}, {40, R::Always}}},
      {"ARC", {{10, R::Always}, {40, R::Always}, {50, R::Always}, {51, R::Always}}},
      {"ELLIPSE",
       {{10, R::Always}, {11, R::Always}, {40, R::Always}, {41, R::Always}, {42, R::Always}}},
      {"LWPOLYLINE", {{70, R::Always}, {43, R::NonZero}}},
      {"POLYLINE",
       {{10, R::Always},
        {70, R::Always},
        {40, R::NonZero},
        {41, R::NonZero},
        {71, R::NonZero},
        {72, R::NonZero},
        {73, R::NonZero},
        {74, R::NonZero},
        {75, R::NonZero}}},
      {"VERTEX",
       {{10, R::Always},
        {40, R::NonZero},
        {41, R::NonZero},
        {42, R::NonZero},
        {70, R::Always},
        {50, R::NonZero},
        {71, R::NonZero},
        {72, R::NonZero},
        {73, R::NonZero},
        {74, R::NonZero}}},
      {"SPLINE",
       {{70, R::Always}, {71, R::Always}, {42, R::NonZero}, {43, R::NonZero}, {44, R::NonZero}}},
      {"TEXT",
       [] {
         auto t = text;
         t.push_back({73, R::NonZero});
         return t;
       }()},
      {"ATTRIB",
       [] {
         auto t = text;
         t.insert(t.end(), {{2, R::Always}, {70, R::Always}, {73, R::NonZero}, {74, R::NonZero}});
         return t;
       }()},
      {"ATTDEF",
       [] {
         auto t = text;
         t.insert(
             t.end(),
             {{3, R::Always}, {2, R::Always}, {70, R::Always}, {73, R::NonZero}, {74, R::NonZero}});
         return t;
       }()},
      {"MTEXT",
       {{10, R::Always},
        {40, R::Always},
        {41, R::NonZero},
        {71, R::One},
        {72, R::NonZero},
        {1, R::Always},
        {7, R::NonZero},
        {11, R::NonZero},
        {50, R::NonZero},
        {73, R::NonZero},
        {44, R::NonZero}}},
      {"INSERT",
       {{2, R::Always},
        {10, R::Always},
        {41, R::One},
        {42, R::One},
        {43, R::One},
        {50, R::NonZero},
        {70, R::NonZero},
        {71, R::NonZero},
        {44, R::NonZero},
        {45, R::NonZero}}},
      {"3DFACE",
       {{10, R::Always}, {11, R::Always}, {12, R::Always}, {13, R::Always}, {70, R::NonZero}}},
      {"SOLID", {{10, R::Always}, {11, R::Always}, {12, R::Always}, {13, R::Always}}},
      {"TRACE", {{10, R::Always}, {11, R::Always}, {12, R::Always}, {13, R::Always}}},
      {"VIEWPORT",
       {{10, R::Always},
        {40, R::Always},
        {41, R::Always},
        {12, R::Point2},
        {13, R::Point2},
        {14, R::Point2},
        {15, R::Point2},
        {16, R::NonZero},
        {17, R::Always},
        {42, R::NonZero},
        {43, R::NonZero},
        {44, R::NonZero},
        {45, R::Always},
        {50, R::NonZero},
        {51, R::NonZero},
        {72, R::NonZero},
        {90, R::NonZero}}},
      {"BLOCK",
       {{2, R::Always}, {70, R::Always}, {10, R::Always}, {3, R::NonZero}, {1, R::NonZero}}},
      {"ENDBLK", {}},
      {"SEQEND", {}},
  };
  return table;
}

adGroup textGroup(int code, const std::string& text) { return adGroup{code, text, 0, 0}; }
adGroup realGroup(int code, double v) { return adGroup{code, "", v, 0}; }
// The number is stored both as real and as integer, so it can be read from either member.
adGroup intGroup(int code, std::int64_t v) { return adGroup{code, "", static_cast<double>(v), v}; }

// The field's groups; none when the rule leaves the field out.
void fieldGroups(const Field& f, const adEntityRecord& r, std::vector<adGroup>& out) {
  const int c = f.code;
  const bool always = f.rule == Rule::Always || f.rule == Rule::Point2;
  if (c >= 1 && c <= 9) {
    if (always || !r.text[c].empty()) out.push_back(textGroup(c, r.text[c]));
  } else if (c >= 10 && c <= 18) {
    const adPoint& p = r.pt[c - 10];
    // A point is left out only when all three coordinates are 0; (0, 0, 5) is written in full.
    if (!always && p.x == 0 && p.y == 0 && p.z == 0) return;
    out.push_back(realGroup(c, p.x));
    out.push_back(realGroup(c + 10, p.y));
    // A 2D point stops after y: field 12 of a viewport gives groups 12 and 22 but no 32.
    if (f.rule != Rule::Point2) out.push_back(realGroup(c + 20, p.z));
  } else if (c >= 40 && c <= 59) {
    // Lengths and angles share this branch: 42 reads real[2] and 51 reads angle[1]. Under
    // Rule::One an INSERT whose x scale was never set gets 41 with 1, not 0.
    double v = c < 50 ? r.real[c - 40] : r.angle[c - 50];
    if (f.rule == Rule::One && v == 0) v = 1;
    if (always || f.rule == Rule::One || v != 0) out.push_back(realGroup(c, v));
  } else if (c >= 70 && c <= 79) {
    std::int64_t v = r.flag[c - 70];
    if (f.rule == Rule::One && v == 0) v = 1;
    if (always || f.rule == Rule::One || v != 0) out.push_back(intGroup(c, v));
  } else if (c >= 90 && c <= 99) {
    if (always || r.count[c - 90] != 0) out.push_back(intGroup(c, r.count[c - 90]));
  }
}

// Groups a kind needs that neither its fields nor its groups gave: a
// viewport is on (68), looks down the z axis (16) through a lens of 50 and
// draws circles of 1000 sides (72); the save numbers it (69).
const std::map<std::string, std::vector<adGroup>>& defaultTable() {
  static const std::map<std::string, std::vector<adGroup>> table = {
      {"VIEWPORT",
       {intGroup(68, 1), realGroup(16, 0), realGroup(26, 0), realGroup(36, 1), realGroup(42, 50),
        intGroup(72, 1000)}},
  };
  return table;
}

}  // namespace

// Properties common to all kinds, which composeEntity skips among a record's groups so that they
// are not written a second time. Thickness, 39, is not in the list and is tested there separately.
bool entityHeaderCode(int code) {
  switch (code) {
    case 6:
    case 8:
    case 48:
    case 60:
    case 62:
    case 67:
    case 284:
    case 347:
    case 370:
    case 390:
    case 420:
    case 430:
    case 440: return true;
    default: return false;
  }
}

std::vector<adGroup> composeEntity(const adenhd& h, const adEntityRecord& r) {
  std::vector<adGroup> out;
  if (h.paperspace) out.push_back(intGroup(67, 1));
  // The layer is the one property written in every case. The others are left out at the default
  // tested on their line, so a plain LINE in model space starts with group 8 alone.
  out.push_back(textGroup(8, h.entlayer.empty() ? "0" : h.entlayer));
  if (!h.entltype.empty() && h.entltype != "BYLAYER") out.push_back(textGroup(6, h.entltype));
  if (h.entcolor != 256) out.push_back(intGroup(62, h.entcolor));
  if (h.lineweight != -1) out.push_back(intGroup(370, h.lineweight));
  if (h.entltscale != 1.0) out.push_back(realGroup(48, h.entltscale));
  if (h.invisible) out.push_back(intGroup(60, 1));
  if (h.thickness != 0) out.push_back(realGroup(39, h.thickness));
  // hatchGroups gets the list with the common properties in it and adds the rest. Nothing below
  // runs for a hatch, so its extrusion and any defaults have to come from there.
  if (h.dxfname == "HATCH") {
    hatchGroups(h, r, out);
    return out;
  }
  std::set<int> given;
  const auto& table = fieldTable();
  const auto kind = table.find(h.dxfname);
  if (kind != table.end()) {
    for (const Field& f : kind->second) {
      const std::size_t before = out.size();
      fieldGroups(f, r, out);
      for (std::size_t i = before; i < out.size(); ++i) given.insert(out[i].code);
      // The code counts as given even when the rule wrote nothing. If a TEXT is read with rotation
      // 30 and the caller sets angle[0] to 0, the old group 50 is still among the record's groups;
      // without this line it would come back.
      given.insert(f.code);
      // The y and z codes are blocked along with x, also when the point was left out or is 2D.
      if (f.code >= 10 && f.code <= 18) given.insert({f.code + 10, f.code + 20});
    }
  }
  // An ellipse whose parameters are both 0 is a whole one.
  if (h.dxfname == "ELLIPSE" && r.real[1] == 0 && r.real[2] == 0) {
    for (adGroup& g : out) {
      if (g.code == 42) g.real = 2 * M_PI;
    }
  }
  for (const adGroup& g : r.groups) {
    // Passes over the handles, markers and owner, the common properties already written from the
    // header, and whatever the fields cover. The rest is copied in order, repeats included, which
    // the vertices of an LWPOLYLINE rely on.
    if (g.code == 0 || g.code == 5 || g.code == 100 || g.code == 102 || g.code == 330 ||
        g.code == 105 || entityHeaderCode(g.code) || g.code == 39 || given.count(g.code))
      continue;
    out.push_back(g);
  }
  if (const auto d = defaultTable().find(h.dxfname); d != defaultTable().end()) {
    for (const adGroup& g : d->second) {
      // Checked after fields and groups are in. A viewport with pt[6] at (0, 0, 0) wrote no 16, so
      // 16, 26 and 36 are added as (0, 0, 1); one with real[2] at 35 keeps its 42.
      const bool has =
          std::any_of(out.begin(), out.end(), [&](const adGroup& o) { return o.code == g.code; });
      if (!has) out.push_back(g);
    }
  }
  // A record filled by fillEntity has no 210 to 230 among its groups, so for it the header is the
  // only source of the direction.
  if (h.extrusioninfovalid) {
    out.push_back(realGroup(210, h.extrusion.x));
    out.push_back(realGroup(220, h.extrusion.y));
    out.push_back(realGroup(230, h.extrusion.z));
  }
  return out;
}

namespace {

// For each kind: its markers, and for each marker but the first the codes
// that go under it (every other code goes under the first).
struct KindLayout {
  std::vector<const char*> markers;
  // A code missing here goes to marker 0, so only codes for later markers need an entry. For an
  // ARC, 50 and 51 go under AcDbArc, while the centre and the radius stay under AcDbCircle.
  std::map<int, std::size_t> codes;  // code -> marker index
};

KindLayout simple(const char* marker) { return KindLayout{{marker}, {}}; }

const std::map<std::string, KindLayout>& layouts() {
  // TEXT names the same marker twice, with 73 under the second. WIPEOUT has a second marker
  // without codes, so its groups all go under the first. SEQEND has no marker at all.
  static const std::map<std::string, KindLayout> table = {
      {"POINT", simple("AcDbPoint")},
      {"LINE", simple("AcDbLine")},
      {"CIRCLE", simple("AcDbCircle")},
      {"ARC", {{"AcDbCircle", "AcDbArc"}, {{50, 1}, {51, 1}}}},
      {"ELLIPSE", simple("AcDbEllipse")},
      {"LWPOLYLINE", simple("AcDbPolyline")},
      {"SPLINE", simple("AcDbSpline")},
      {"TEXT", {{"AcDbText", "AcDbText"}, {{73, 1}}}},
      {"ATTRIB", {{"AcDbText", "AcDbAttribute"}, {{2, 1}, {70, 1}, {73, 1}, {74, 1}, {280, 1}}}},
      {"ATTDEF",
       {{"AcDbText", "AcDbAttributeDefinition"},
        {{3, 1}, {2, 1}, {70, 1}, {73, 1}, {74, 1}, {280, 1}}}},
      {"MTEXT", simple("AcDbMText")},
      {"INSERT", simple("AcDbBlockReference")},
      {"3DFACE", simple("AcDbFace")},
      {"SOLID", simple("AcDbTrace")},
      {"TRACE", simple("AcDbTrace")},
      {"VIEWPORT", simple("AcDbViewport")},
      {"HATCH", simple("AcDbHatch")},
      {"IMAGE", simple("AcDbRasterImage")},
      {"WIPEOUT", {{"AcDbRasterImage", "AcDbWipeout"}, {}}},
      {"OLE2FRAME", simple("AcDbOle2Frame")},
      {"BLOCK", simple("AcDbBlockBegin")},
      {"ENDBLK", simple("AcDbBlockEnd")},
      {"SEQEND", KindLayout{}},
  };
  return table;
}

int flagOf(const std::vector<adGroup>& groups) {
  // The first 70 counts; without one the result is 0, which selects the plain 2D polyline or
  // vertex.
  for (const adGroup& g : groups) {
    if (g.code == 70) return static_cast<int>(g.integer);
  }
  return 0;
}

}  // namespace

bool layoutEntity(const std::string& dxfname, const std::vector<adGroup>& own,
                  SubclassLayout* layout) {
  KindLayout made;
  // Points either at the layout made here for kinds that depend on their flags, or at the shared
  // table entry, which is then not copied.
  const KindLayout* found = &made;
  if (dxfname == "POLYLINE") {
    const int flag = flagOf(own);
    // The bits are tested in this order and the first one set decides; other bits do not matter. A
    // closed 3D polyline with flag 9 has bit 8 and becomes AcDb3dPolyline.
    made = simple(flag & 8    ? "AcDb3dPolyline"
                  : flag & 16 ? "AcDbPolygonMesh"
                  : flag & 64 ? "AcDbPolyFaceMesh"
                              : "AcDb2dPolyline");
  } else if (dxfname == "VERTEX") {
    const int flag = flagOf(own);
    // The pair of bits has to be tested before each bit alone: 192 holds both 128 and 64 and is a
    // polyface mesh vertex, while 128 alone is a face record and 64 alone a polygon mesh vertex.
    const char* second = (flag & 128) && (flag & 64) ? "AcDbPolyFaceMeshVertex"
                         : (flag & 128)              ? "AcDbFaceRecord"
                         : (flag & 64)               ? "AcDbPolygonMeshVertex"
                         : (flag & 32)               ? "AcDb3dPolylineVertex"
                                                     : "AcDb2dVertex";
    made = KindLayout{{"AcDbVertex", second}, {}};
    // Every value of a vertex goes under its second marker.
    for (const adGroup& g : own) made.codes[g.code] = 1;
  } else if (dxfname == "DIMENSION") {
    layoutDimension(own, layout);
    return true;
  } else {
    const auto it = layouts().find(dxfname);
    // For a kind without a layout, such as RAY, the result is false and *layout is left untouched.
    if (it == layouts().end()) return false;
    found = &it->second;
  }
  const KindLayout& kind = *found;
  layout->markers = kind.markers;
  // One list per marker, at the same index; a marker that gets no groups keeps an empty list.
  layout->groups.assign(kind.markers.size(), {});
  for (const adGroup& g : own) {
    // Without markers there is no list to put a group in, and index 0 would be out of range.
    if (kind.markers.empty()) continue;
    const auto at = kind.codes.find(g.code);
    layout->groups[at == kind.codes.end() ? 0 : at->second].push_back(g);
  }
  return true;
}

}  // namespace pl::dwgkit
