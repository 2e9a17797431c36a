// The sections of a DXF file: HEADER, CLASSES, TABLES, BLOCKS, ENTITIES,
// OBJECTS, each as the release writes it.
#include "platform/dwgkit/dxf_writer.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/dwgkit/dimension_form.h"
#include "platform/dwgkit/releases.h"

namespace pl::dwgkit {
namespace {

using Groups = std::vector<adGroup>;

adGroup textGroup(int code, const std::string& t) { return adGroup{code, t, 0, 0}; }
adGroup realGroup(int code, double v) { return adGroup{code, "", v, 0}; }
// Fills both number fields, so the value is there whether the group is read as a real or as an
// integer.
adGroup intGroup(int code, std::int64_t v) { return adGroup{code, "", static_cast<double>(v), v}; }
// Coordinates lie ten codes apart: code 11 gives 11, 21 and 31, or just 11 and 21 without z.
Groups pointGroups(int code, const adPoint& p, bool z = true) {
  Groups g = {realGroup(code, p.x), realGroup(code + 10, p.y)};
  if (z) g.push_back(realGroup(code + 20, p.z));
  return g;
}

std::string upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

const adGroup* find(const Groups& groups, int code) {
  for (const adGroup& g : groups) {
    if (g.code == code) return &g;
  }
  return nullptr;
}

void section(GroupWriter& out, const char* name) {
  out.text(0, "SECTION");
  out.text(2, name);
}

// --- header -----------------------------------------------------------------

std::string layerName(const adDrawing& dwg, adHandle h) {
  // An empty result means that no layer has the handle or that the layer has no name;
  // currentLayer() treats both alike.
  for (const adTableRecord& r : dwg.table(TableKind::Layer).records) {
    if (r.handle == h) return r.name;
  }
  return "";
}

// $CLAYER: the current layer when it is a layer of the drawing, else "0".
std::string currentLayer(const adDrawing& dwg) {
  // The handle is tried first, then the text of the variable by name in any letter case. The name
  // returned is spelled as in the layer table.
  if (const std::string name = layerName(dwg, dwg.header.clayer); !name.empty()) return name;
  if (const adHeaderVariable* v = adHeaderFind(dwg.header, "$CLAYER")) {
    for (const adTableRecord& r : dwg.table(TableKind::Layer).records) {
      if (!v->groups.empty() && upper(r.name) == upper(v->groups[0].text)) return r.name;
    }
  }
  return "0";
}

void writeHeader(SaveContext& c, GroupWriter& out) {
  const adHeader& h = c.dwg.header;
  section(out, "HEADER");
  // These values come from the drawing's fields and from the save itself, and they win over
  // variables of the same name in the drawing.
  const std::vector<std::pair<const char*, Groups>> own = {
      {"$ACADVER", {textGroup(1, kReleaseNames[c.form.release])}},
      {"$DWGCODEPAGE", {textGroup(3, "ANSI_1252")}},
      {"$INSBASE", pointGroups(10, h.insbase)},
      {"$EXTMIN", pointGroups(10, h.extmin)},
      {"$EXTMAX", pointGroups(10, h.extmax)},
      {"$LIMMIN", pointGroups(10, h.limmin, false)},
      {"$LIMMAX", pointGroups(10, h.limmax, false)},
      {"$LTSCALE", {realGroup(40, h.ltscale)}},
      {"$TEXTSIZE", {realGroup(40, h.textsize)}},
      {"$CLAYER", {textGroup(8, currentLayer(c.dwg))}},
      {"$HANDLING", {intGroup(70, 1)}},
      {"$HANDSEED", {textGroup(5, adHandleToHex(c.next))}},
  };
  // Names already out, in upper case. A variable that occurs twice in the drawing goes out once,
  // with its first value.
  std::set<std::string> written;
  for (const auto& [name, groups] : own) {
    // $HANDLING says handles are on in the releases that could turn them off.
    if (std::string(name) == "$HANDLING" && c.r13()) continue;
    out.text(9, name);
    for (const adGroup& g : groups) out.put(g);
    written.insert(name);
  }
  for (const adHeaderVariable& v : h.variables) {
    const std::string name = upper(v.name);
    // $HANDLING needs its own test because the loop above doesn't record it in written when it
    // skips it.
    if (written.count(name) || v.groups.empty() || name == "$HANDLING") continue;
    written.insert(name);
    out.text(9, v.name);
    for (const adGroup& g : v.groups) out.put(g);
  }
  out.text(0, "ENDSEC");
}

// --- classes ------------------------------------------------------------------

void writeClasses(SaveContext& c, GroupWriter& out) {
  section(out, "CLASSES");
  // The classes listed are those of the objects writeObjects() makes itself, under the same
  // condition. Otherwise the section goes out empty.
  if (c.r2000() && !c.ownObjects) {
    struct Class {
      const char *dxfname, *cppname;
    };
    static const Class classes[] = {{"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault"},
                                    {"ACDBPLACEHOLDER", "AcDbPlaceHolder"},
                                    {"LAYOUT", "AcDbLayout"}};
    for (const Class& k : classes) {
      out.text(0, "CLASS");
      out.text(1, k.dxfname);
      out.text(2, k.cppname);
      out.text(3, "ObjectDBX Classes");
      out.integer(90, 0);
      // The counts in group 91 match what writeObjects() makes: two layouts, for model and paper
      // space, and one object of each other class. A change there has to be made here too.
      if (c.form.release >= 8) out.integer(91, std::string(k.dxfname) == "LAYOUT" ? 2 : 1);
      out.integer(280, 0);
      out.integer(281, 0);
    }
  }
  out.text(0, "ENDSEC");
}

// --- tables -------------------------------------------------------------------

struct TableForm {
  const char* name;  // the table's DXF name
  TableKind kind;    // Count: a table the drawing keeps no records of (VIEW)
  const char* marker;
  int headIndex;
};
// Tables go out in this order. Each headIndex picks the slot of SaveContext::tableHead that holds
// the table's own handle, so a new row needs an index no other row uses.
constexpr TableForm kTables[] = {
    {"VPORT", TableKind::Vport, "AcDbViewportTableRecord", 0},
    {"LTYPE", TableKind::Ltype, "AcDbLinetypeTableRecord", 1},
    {"LAYER", TableKind::Layer, "AcDbLayerTableRecord", 2},
    {"STYLE", TableKind::Tstyle, "AcDbTextStyleTableRecord", 3},
    {"VIEW", TableKind::Count, "AcDbViewTableRecord", 4},
    {"UCS", TableKind::Ucs, "AcDbUCSTableRecord", 5},
    {"APPID", TableKind::Regapp, "AcDbRegAppTableRecord", 6},
    {"DIMSTYLE", TableKind::Dimstyle, "AcDbDimStyleTableRecord", 7},
    {"BLOCK_RECORD", TableKind::Blkhdr, "AcDbBlockTableRecord", 8},
};

// The record's own groups the writer does not make from its fields, in
// their order: handles, owners, markers and {...} lists left out.
Groups restOf(const adTableRecord& r, const std::set<int>& fromFields) {
  Groups out;
  int depth = 0;
  for (const adGroup& g : r.groups) {
    if (g.code == 102) {
      depth += (!g.text.empty() && g.text[0] == '{') ? 1 : -1;
      // A stray closing 102 would otherwise take the depth to -1; the next opening one would bring
      // it only to 0, and that list's groups would pass as the record's own.
      depth = std::max(depth, 0);
      continue;
    }
    // writeTable() writes the handle, owner and markers itself, so letting them through would
    // write them twice.
    if (depth > 0 || g.code == 0 || g.code == 5 || g.code == 105 || g.code == 100 ||
        g.code == 330 || g.code == 360 || fromFields.count(g.code))
      continue;
    out.push_back(g);
  }
  return out;
}

// Groups of defaults a record needs when its groups lack them.
void withDefaults(Groups& groups, const Groups& defaults) {
  for (const adGroup& d : defaults) {
    // Presence is tested code by code: a point with only 10 and 20 gets just its 30. Values
    // already there are never changed.
    if (!find(groups, d.code)) groups.push_back(d);
  }
}

Groups layerGroups(SaveContext& c, const adTableRecord& r) {
  Groups g = {intGroup(62, r.color == 0 ? 7 : r.color),
              textGroup(6, r.linetype.empty() ? "Continuous" : r.linetype)};
  if (c.r2000()) {
    // Only a layer that doesn't plot needs group 290, as a layer without it plots.
    if (!r.plotflag) g.push_back(intGroup(290, 0));
    g.push_back(intGroup(370, r.lineweight));
    // When the save makes its own objects, a plot style handle read with the record would name an
    // object that isn't written, so the placeholder's handle is used.
    if (!c.ownObjects) g.push_back(textGroup(390, adHandleToHex(c.normalPlotStyle)));
  }
  // The codes listed are the ones settled above. When the drawing's own objects go out, 390 isn't
  // among them, and the record's own plot style handle passes through.
  Groups rest = restOf(r, {2, 70, 62, 6, 290, 370, c.ownObjects ? -1 : 390});
  g.insert(g.end(), rest.begin(), rest.end());
  return g;
}

Groups ltypeGroups(SaveContext& c, const adTableRecord& r) {
  // The count in 73 comes from dashlength, not from numdashes, so it agrees with the groups 49
  // written below.
  Groups g = {textGroup(3, r.description), intGroup(72, r.alignment ? r.alignment : 65),
              intGroup(73, static_cast<std::int64_t>(r.dashlength.size())),
              realGroup(40, r.patternlength)};
  // The groups after each dash length in the record (shapes, texts) stay
  // with their element when the record holds as many elements as its field.
  std::vector<Groups> elements;
  for (const adGroup& e : r.groups) {
    if (e.code == 49)
      elements.emplace_back();
    else if (!elements.empty() && (e.code == 74 || e.code == 75 || e.code == 340 || e.code == 46 ||
                                   e.code == 50 || e.code == 44 || e.code == 45 || e.code == 9))
      elements.back().push_back(e);
  }
  // Once the dash list has changed in length, nothing tells which dash a shape or text belonged
  // to, so they are dropped.
  const bool keep = elements.size() == r.dashlength.size();
  for (std::size_t i = 0; i < r.dashlength.size(); ++i) {
    g.push_back(realGroup(49, r.dashlength[i]));
    Groups extra = keep ? elements[i] : Groups{};
    // From release 13 on every dash is followed by a 74. Dashes 0.5 and -0.25 without extras give
    // 49 0.5, 74 0, 49 -0.25, 74 0.
    if (c.r13() && !find(extra, 74)) extra.insert(extra.begin(), intGroup(74, 0));
    g.insert(g.end(), extra.begin(), extra.end());
  }
  // The codes that follow a dash are held back even when keep is false; otherwise they would turn
  // up at the end with no dash to belong to.
  Groups rest = restOf(r, {2, 70, 3, 72, 73, 40, 49, 74, 75, 340, 46, 50, 44, 45, 9});
  g.insert(g.end(), rest.begin(), rest.end());
  return g;
}

Groups styleGroups(SaveContext&, const adTableRecord& r) {
  Groups g = {realGroup(40, r.height), realGroup(41, r.widthfactor == 0 ? 1 : r.widthfactor),
              realGroup(50, r.obliqueangle),
              textGroup(3, r.primaryfontname.empty() ? "txt" : r.primaryfontname),
              textGroup(4, r.bigfontname)};
  Groups rest = restOf(r, {2, 70, 40, 41, 50, 3, 4});
  // Group 42 is the last height used: a style of fixed height 3 gives 3, one of height 0 gives
  // 2.5.
  withDefaults(rest, {intGroup(71, 0), realGroup(42, r.height > 0 ? r.height : 2.5)});
  g.insert(g.end(), rest.begin(), rest.end());
  return g;
}

Groups ucsGroups(SaveContext& c, const adTableRecord& r) {
  Groups g = restOf(r, {2, 70});
  // Origin, X axis and Y axis are filled in only where the record lacks them, so a complete
  // coordinate system passes through unchanged.
  withDefaults(g, pointGroups(10, {0, 0, 0}));
  withDefaults(g, pointGroups(11, {1, 0, 0}));
  withDefaults(g, pointGroups(12, {0, 1, 0}));
  if (c.r2000()) withDefaults(g, {intGroup(79, 0), realGroup(146, 0)});
  return g;
}

Groups vportGroups(SaveContext&, const adTableRecord& r) {
  // The view height and aspect ratio are the record's fields 40 and 41.
  Groups g = {realGroup(40, r.height > 0 ? r.height : 1),
              realGroup(41, r.widthfactor > 0 ? r.widthfactor : 1)};
  // Codes 40 and 41 are held back because the fields written above win over the raw groups.
  const Groups rest = restOf(r, {2, 70, 40, 41});
  g.insert(g.end(), rest.begin(), rest.end());
  Groups d;
  // Each pair is a first code and a point in the plane: 15 with (10, 10) becomes groups 15 and 25.
  for (const auto& p : {std::pair{10, adPoint{0, 0}},
                        {11, {1, 1}},
                        {12, {0, 0}},
                        {13, {0, 0}},
                        {14, {1, 1}},
                        {15, {10, 10}}}) {
    for (const adGroup& x : pointGroups(p.first, p.second, false)) d.push_back(x);
  }
  for (const adGroup& x : pointGroups(16, {0, 0, 1})) d.push_back(x);
  for (const adGroup& x : pointGroups(17, {0, 0, 0})) d.push_back(x);
  for (const adGroup& x :
       {realGroup(40, 1), realGroup(41, 1), realGroup(42, 50), realGroup(43, 0), realGroup(44, 0),
        realGroup(50, 0), realGroup(51, 0), intGroup(71, 0), intGroup(72, 1000), intGroup(73, 1),
        intGroup(74, 3), intGroup(75, 0), intGroup(76, 0), intGroup(77, 0), intGroup(78, 0)})
    d.push_back(x);
  withDefaults(g, d);
  return g;
}

Groups plainGroups(SaveContext&, const adTableRecord& r) { return restOf(r, {2, 70}); }

Groups blockRecordGroups(SaveContext& c, const adTableRecord& r) {
  Groups g;
  if (c.r2000()) {
    // The layout handle read with the record is good only if the drawing's own objects are
    // written. Otherwise just the two space blocks name a layout, the ones made for this save, and
    // other blocks get 0.
    adHandle layout = r.layoutobjhandle;
    if (!c.ownObjects) {
      layout = r.handle == c.dwg.modelSpace   ? c.modelLayout
               : r.handle == c.dwg.paperSpace ? c.paperLayout
                                              : 0;
    }
    g.push_back(textGroup(340, adHandleToHex(layout)));
  }
  if (c.form.release >= 9) {
    Groups rest = restOf(r, {2, 70, 340});
    withDefaults(rest, {intGroup(70, 0), intGroup(280, 1), intGroup(281, 0)});
    g.insert(g.end(), rest.begin(), rest.end());
  }
  return g;
}

Groups recordGroups(SaveContext& c, TableKind kind, const adTableRecord& r) {
  switch (kind) {
    case TableKind::Layer: return layerGroups(c, r);
    case TableKind::Ltype: return ltypeGroups(c, r);
    case TableKind::Tstyle: return styleGroups(c, r);
    case TableKind::Ucs: return ucsGroups(c, r);
    case TableKind::Vport: return vportGroups(c, r);
    case TableKind::Blkhdr: return blockRecordGroups(c, r);
    case TableKind::Dimstyle: return dimstyleGroups(c, r);
    // Serves APPID; VIEW never has a record to bring here.
    default: return plainGroups(c, r);
  }
}

bool outOfRelease(int code, const SaveContext& c) {
  // Extended data is let through first, since its codes would also meet the test for 280 and
  // above.
  if (code >= 1000) return false;
  // Before release 13 a 340 or a 370 is dropped. Between release 13 and 2000 the 340 stays, while
  // 290 to 299 and 370 to 399 still go.
  if (!c.r13() && code >= 280) return true;
  if (!c.r2000() && ((code >= 290 && code <= 299) || (code >= 370 && code <= 399))) return true;
  return false;
}

void writeTable(SaveContext& c, GroupWriter& out, const TableForm& t) {
  // Used for VIEW, so that its TABLE and ENDTAB still go out, with a count of 0.
  static const Table none;
  const Table& table = t.kind == TableKind::Count ? none : c.dwg.table(t.kind);
  // Earlier releases have no block header table; when such a file is read, assemble() makes the
  // headers from the BLOCK records.
  if (!c.r13() && t.kind == TableKind::Blkhdr) return;
  const adHandle head = c.tableHead[t.headIndex];
  out.text(0, "TABLE");
  out.text(2, t.name);
  if (c.r13()) {
    out.handle(5, head);
    out.handle(330, 0);
    out.text(100, "AcDbSymbolTable");
  }
  // Records marked purged are left out.
  const auto kept = std::count_if(table.records.begin(), table.records.end(),
                                  [](const adTableRecord& r) { return !r.purgedflag; });
  // The count must agree with the records that follow, so the test on purgedflag here and in the
  // loop have to change together.
  out.integer(70, kept);
  if (c.r2000() && t.kind == TableKind::Dimstyle) {
    out.text(100, "AcDbDimStyleTable");
    out.integer(71, 0);
  }
  for (std::size_t i = 0; i < table.records.size(); ++i) {
    const adTableRecord& r = table.records[i];
    // The index still moves past a purged record, which keeps table.xdata[i] in step with its
    // record.
    if (r.purgedflag) continue;
    out.text(0, t.name);
    // A dimension style's group 5 is its arrow block: its handle is 105.
    out.handle(t.kind == TableKind::Dimstyle ? 105 : 5, r.handle);
    if (c.r13()) {
      out.handle(330, head);
      out.text(100, "AcDbSymbolTableRecord");
      out.text(100, t.marker);
    }
    out.text(2, t.kind == TableKind::Blkhdr ? blockName(c, r) : r.name);
    out.integer(70, r.flag);
    // Filtering by release in this one place spares the group builders from testing each code they
    // pass on. Groups written directly above and the extended data below don't go through it.
    for (const adGroup& g : recordGroups(c, t.kind, r)) {
      if (!outOfRelease(g.code, c)) out.put(g);
    }
    // Extended data has to come last, as a reader takes everything after the first such group for
    // extended data. The test on size allows for a table with fewer lists than records.
    if (i < table.xdata.size()) {
      for (const adGroup& g : table.xdata[i]) out.put(g);
    }
  }
  out.text(0, "ENDTAB");
}

void writeTables(SaveContext& c, GroupWriter& out) {
  section(out, "TABLES");
  for (const TableForm& t : kTables) writeTable(c, out, t);
  out.text(0, "ENDSEC");
}

// --- objects ------------------------------------------------------------------

void objectHead(GroupWriter& out, const char* kind, adHandle h, adHandle owner) {
  // The owner is named twice, as a reactor inside the braces and then as the plain owner in 330.
  out.text(0, kind);
  out.handle(5, h);
  out.text(102, "{ACAD_REACTORS");
  out.handle(330, owner);
  out.text(102, "}");
  out.handle(330, owner);
}

void dictionary(SaveContext& c, GroupWriter& out, adHandle h, adHandle owner,
                const std::vector<std::pair<const char*, adHandle>>& entries) {
  // Owner 0 marks the root dictionary, which has no reactor list and a 330 of 0.
  if (owner) {
    objectHead(out, "DICTIONARY", h, owner);
  } else {
    out.text(0, "DICTIONARY");
    out.handle(5, h);
    out.handle(330, 0);
  }
  out.text(100, "AcDbDictionary");
  if (c.r2000()) out.integer(281, 1);
  for (const auto& [name, entry] : entries) {
    out.text(3, name);
    out.handle(350, entry);
  }
}

void layout(SaveContext& c, GroupWriter& out, adHandle h, const char* name, int order,
            adHandle block) {
  // Both layouts take their limits, extents and insertion base from the drawing's header.
  const adHeader& hd = c.dwg.header;
  objectHead(out, "LAYOUT", h, c.layoutDictionary);
  out.text(100, "AcDbPlotSettings");
  out.text(1, "");
  out.text(2, "none_device");
  out.text(4, "");
  out.text(6, "");
  for (int code = 40; code <= 49; ++code) out.real(code, 0);
  out.real(140, 0);
  out.real(141, 0);
  out.real(142, 1);
  out.real(143, 1);
  out.integer(70, 688);
  out.integer(72, 0);
  out.integer(73, 0);
  out.integer(74, 5);
  out.text(7, "");
  out.integer(75, 16);
  out.real(147, 1);
  out.real(148, 0);
  out.real(149, 0);
  // Codes 1 and 70 occur on both sides of this marker with different meanings, so a line moved
  // across it says something else.
  out.text(100, "AcDbLayout");
  out.text(1, name);
  out.integer(70, 1);
  out.integer(71, order);
  out.point(10, hd.limmin, false);
  out.point(11, hd.limmax, false);
  out.point(12, hd.insbase);
  out.point(14, hd.extmin);
  out.point(15, hd.extmax);
  out.real(146, 0);
  out.point(13, {0, 0, 0});
  out.point(16, {1, 0, 0});
  out.point(17, {0, 1, 0});
  out.integer(76, 0);
  // The link runs both ways: blockRecordGroups() writes this layout's handle into the block's 340.
  out.handle(330, block);
}

void writeObjects(SaveContext& c, GroupWriter& out) {
  section(out, "OBJECTS");
  if (c.ownObjects) {
    for (const Record& o : c.dwg.objects) {
      // The raw groups go out, so the handles inside them stay as they were read.
      out.text(0, o.dxfname);
      for (const adGroup& g : o.groups) out.put(g);
      for (const adGroup& g : o.xdata) out.put(g);
    }
    out.text(0, "ENDSEC");
    return;
  }
  if (!c.r2000()) {
    dictionary(c, out, c.rootDictionary, 0, {{"ACAD_GROUP", c.groupDictionary}});
    dictionary(c, out, c.groupDictionary, c.rootDictionary, {});
    out.text(0, "ENDSEC");
    return;
  }
  // The root dictionary goes first, which is also what writeDxf() looks for when a drawing read
  // from such a file is saved again.
  dictionary(c, out, c.rootDictionary, 0,
             {{"ACAD_GROUP", c.groupDictionary},
              {"ACAD_LAYOUT", c.layoutDictionary},
              {"ACAD_PLOTSTYLENAME", c.plotStyleDictionary}});
  dictionary(c, out, c.groupDictionary, c.rootDictionary, {});
  dictionary(c, out, c.layoutDictionary, c.rootDictionary,
             {{"Layout1", c.paperLayout}, {"Model", c.modelLayout}});
  // Written by hand because dictionary() can't make this kind, whose 340 names the default entry,
  // here also the only one.
  objectHead(out, "ACDBDICTIONARYWDFLT", c.plotStyleDictionary, c.rootDictionary);
  out.text(100, "AcDbDictionary");
  out.integer(281, 1);
  out.text(3, "Normal");
  out.handle(350, c.normalPlotStyle);
  out.text(100, "AcDbDictionaryWithDefault");
  out.handle(340, c.normalPlotStyle);
  objectHead(out, "ACDBPLACEHOLDER", c.normalPlotStyle, c.plotStyleDictionary);
  // The names have to be the keys under which the layout dictionary above lists these two handles.
  layout(c, out, c.modelLayout, "Model", 0, c.dwg.modelSpace);
  layout(c, out, c.paperLayout, "Layout1", 1, c.dwg.paperSpace);
  out.text(0, "ENDSEC");
}

}  // namespace

std::string writeDxf(const adDrawing& dwg, const WriteForm& form) {
  SaveContext c{dwg, form};
  // Handle 0 means none, so the first one given is at least 1.
  c.next = std::max<adHandle>(dwg.nextHandle, 1);
  // The drawing's own objects go out as they are when they begin with the
  // root dictionary (a drawing read from a file of AC1015 on).
  c.ownObjects = c.r2000() && !dwg.objects.empty() && dwg.objects.front().dxfname == "DICTIONARY";
  // All these handles are given before anything is written, because tables point ahead: block
  // records to the layouts and layers to the plot style, which come only in OBJECTS.
  for (adHandle& h : c.tableHead) h = c.make();
  for (adHandle* h : {&c.rootDictionary, &c.groupDictionary, &c.layoutDictionary, &c.modelLayout,
                      &c.paperLayout, &c.plotStyleDictionary, &c.normalPlotStyle})
    *h = c.make();
  GroupWriter body(form);
  if (c.r13()) writeClasses(c, body);
  writeTables(c, body);
  writeBlocks(c, body);
  writeEntities(c, body);
  if (c.r13()) writeObjects(c, body);
  body.text(0, "EOF");
  // The header goes last: its $HANDSEED follows every handle given above.
  GroupWriter head(form);
  writeHeader(c, head);
  // The parts are joined in file order: the sentinel if the form is binary, the header, then the
  // sections written before it.
  std::string bytes = form.binary ? std::string(binarySentinel()) : std::string();
  bytes += head.take();
  bytes += body.take();
  return bytes;
}

}  // namespace pl::dwgkit
