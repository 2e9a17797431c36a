// Drawings made through the kit's writing half, saved as every release it
// writes, ASCII and binary: ezdxf (the referee, Debian's python3-ezdxf)
// reads each file strictly, audits it without findings and lists what the
// kit put in; the kit's own reader reads each file back to the same drawing.
// The writer takes no outside input but the drawing, so it has no fuzz target.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "platform/dwgkit/group_reader.h"
#include "platform/dwgkit/group_writer.h"
#include "platform/dwgkit/releases.h"
#include "platform/tests/dwgkit_referee_output.h"
#include "platform/tests/dwgkit_support.h"
#include "platform/tests/temp_dir.h"

namespace {

using namespace pl;

// "Grüße €5 Ω": two characters of Windows-1252 beyond ASCII and one outside it.
const std::string kWords =
    "Gr\xFC\xDF"
    "e \x80"
    "5 \\U+03A9";
// Names hold no escapes (a backslash is no name character): those of Windows-1252 only.
const std::string kName =
    "Ebene Gr\xFC\xDF"
    "e \x80"
    "5";

// Text, real and integer are separate fields, and a value goes into the one its argument position
// names. Integer groups therefore need the fourth argument: xitem(91, "", 1, 1) sets both numbers,
// while xitem(91, "", 1) would leave the integer at 0.
adGroup xitem(int code, const std::string& text, double real = 0, std::int64_t integer = 0) {
  return adGroup{code, text, real, integer};
}

// Appends an entity of kind dxfname on layer with the fields set by fill.
adHandle append(adDrawing* dwg, adEntList* list, const char* kind, const std::string& layer,
                int color, auto&& fill, adBlob xdata = 0) {
  adenhd h;
  adEntityRecord r;
  adEntDefaults(dwg, &h, &r);
  h.dxfname = kind;
  h.entlayer = layer;
  h.entcolor = color;
  h.xdatablob = xdata;
  // Runs after adEntDefaults(), so a caller sets just the fields that differ from the defaults. It
  // gets the record alone; layer, color and extended data come in as arguments.
  fill(r);
  // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
  // value. The handle returned below is read from the header after this call, which takes it by
  // address.
  EXPECT_TRUE(adEntListAppend(list, &h, &r)) << kind << ": " << adErrorText(adLastError());
  return h.enthandle;
}

adEntList* listOf(adDrawing* dwg, adHandle block) {
  adBlkhdr b;
  EXPECT_TRUE(adSeekBlockheader(dwg, block, &b));
  return adBlkhdrEntList(dwg, &b);
}

void addGroup(adEntityRecord& r, int code, double v) { r.groups.push_back(xitem(code, "", v)); }
// Appends the three groups in x, y, z order, so a point of code 10 becomes 10, 20, 30. Repeated
// calls keep the points in sequence, which matters for a spline's control points.
void addPoint(adEntityRecord& r, int code, double x, double y, double z) {
  addGroup(r, code, x);
  addGroup(r, code + 10, y);
  addGroup(r, code + 20, z);
}

// The drawing of the cases: tables, a block inserted before it is
// defined, every kind of entity the kit lays out, extended data.
pltest::Drawing makeDrawing(int release) {
  pltest::Drawing dwg(adDrawingCreate(release));
  EXPECT_TRUE(dwg) << adErrorText(adLastError());
  adDrawing* d = dwg.get();
  adRegapp app;
  adRegappInit(d, &app);
  app.name = "YORVANE";
  EXPECT_TRUE(adRegappAppend(d, &app));
  adLtype dashed;
  adLtypeInit(d, &dashed);
  dashed.name = "DASHED1";
  dashed.description = "Dashed __ __";
  // A positive length is a dash and a negative one a gap. The pattern length is the sum of their
  // sizes: 0.5 + 0.25 = 0.75.
  dashed.dashlength = {0.5, -0.25};
  dashed.patternlength = 0.75;
  EXPECT_TRUE(adLtypeAppend(d, &dashed));
  // The list's element type is deduced from the first entry, which is why that one spells out
  // std::tuple and a std::string; the braced entry after it converts to the same type. WALLS
  // refers to the line type appended just above.
  for (const auto& [name, color, ltype] : {std::tuple{std::string("WALLS"), 3, "DASHED1"},
                                           {kName, 5, "Continuous"},
                                           {std::string("PAPER"), 1, "Continuous"}}) {
    adLayer layer;
    adLayerInit(d, &layer);
    layer.name = name;
    layer.color = color;
    layer.linetype = ltype;
    EXPECT_TRUE(adLayerAppend(d, &layer)) << adErrorText(adLastError());
  }
  adTstyle style;
  adTstyleInit(d, &style);
  style.name = "ROMANS";
  style.primaryfontname = "romans.shx";
  style.widthfactor = 0.8;
  EXPECT_TRUE(adTstyleAppend(d, &style));
  adUcs ucs;
  adUcsInit(d, &ucs);
  ucs.name = "SIDE";
  // Origin (1, 2, 3), x axis (0, 1, 0) and y axis (-1, 0, 0): a quarter turn about z. The two axes
  // have to stay perpendicular unit vectors if these numbers are changed.
  ucs.groups = {xitem(10, "", 1),  xitem(20, "", 2), xitem(30, "", 3),
                xitem(11, "", 0),  xitem(21, "", 1), xitem(31, "", 0),
                xitem(12, "", -1), xitem(22, "", 0), xitem(32, "", 0)};
  EXPECT_TRUE(adUcsAppend(d, &ucs));
  adBlkhdr box, never;
  adBlkhdrInit(d, &box);
  box.name = "BOX";
  EXPECT_TRUE(adBlkhdrAppend(d, &box));
  // A block header that no definition follows gets an empty block.
  adBlkhdrInit(d, &never);
  never.name = "NEVER";
  EXPECT_TRUE(adBlkhdrAppend(d, &never));

  adEntList* model = listOf(d, adIsSpaceBlock(d, 1));
  adEntList* paper = listOf(d, adIsSpaceBlock(d, 0));
  adEntList* block = listOf(d, box.handle);
  // The insert comes before its block's definition.
  append(d, model, "INSERT", "WALLS", 256, [](adEntityRecord& r) {
    r.text[2] = "BOX";
    r.pt[0] = {20, 20, 0};
  });
  // An insert's attributes follow it directly in the list and a SEQEND closes them. values()
  // relies on this order, since it gathers the ATTRIB entities right behind the INSERT. Color 256
  // means the color of the layer.
  append(d, model, "ATTRIB", "WALLS", 256, [&](adEntityRecord& r) {
    r.pt[0] = {20, 21, 0};
    r.real[0] = 0.25;
    r.text[1] = kWords;
    r.text[2] = "TAG";
  });
  append(d, model, "SEQEND", "WALLS", 256, [](adEntityRecord&) {});
  append(d, model, "INSERT", "0", 256, [](adEntityRecord& r) {
    r.text[2] = "NEVER";
    r.pt[0] = {30, 30, 0};
  });
  // The block's own list is bracketed like the section in a file: BLOCK first, with the base
  // point, then the contents, then ENDBLK. listing() leaves out the two brackets and shows the
  // LINE and CIRCLE between them.
  append(d, block, "BLOCK", "0", 256, [](adEntityRecord& r) {
    r.text[2] = "BOX";
    r.pt[0] = {1, 2, 0};
  });
  append(d, block, "LINE", "WALLS", 256, [](adEntityRecord& r) { r.pt[1] = {4, 0, 0}; });
  append(d, block, "CIRCLE", "0", 2, [](adEntityRecord& r) {
    r.pt[0] = {2, 2, 0};
    r.real[0] = 1.5;
  });
  append(d, block, "ENDBLK", "0", 256, [](adEntityRecord&) {});

  const adBlob blob = adBlobCreate(d);
  // Items can be put between this call and adBlobCloseWrite(). The first is the 1001 group with
  // the name of the application registered above; xdataOf() uses that name to tell which items
  // belong to it.
  EXPECT_TRUE(adBlobOpenWrite(blob));
  const adGroup name = xitem(1001, "YORVANE");
  EXPECT_TRUE(adBlobPutXdataItem(blob, &name));
  EXPECT_TRUE(adBlobPutString(blob, "tag " + kWords));
  EXPECT_TRUE(adBlobPutShort(blob, 5));
  // 70000 is beyond the 32767 of a signed 16-bit item, so it shows that the long form keeps its
  // upper bits.
  EXPECT_TRUE(adBlobPutLong(blob, 70000));
  EXPECT_TRUE(adBlobPutDouble(blob, 2.5));
  EXPECT_TRUE(adBlobPutPoint(blob, {1, 2, 3}));
  EXPECT_TRUE(adBlobPutHandle(blob, app.handle));
  EXPECT_TRUE(adBlobCloseWrite(blob));

  append(d, model, "POINT", "WALLS", 256, [](adEntityRecord& r) { r.pt[0] = {1.5, 2.5, 3.5}; });
  append(
      d, model, "LINE", "0", 4,
      [](adEntityRecord& r) {
        r.pt[1] = {10, 5, 1};
      },
      blob);
  // Freed as soon as the LINE is appended and before any save. The listings still expect the data
  // on that LINE, so the drawing must hold it independently of this handle.
  adBlobFree(blob);
  append(d, model, "CIRCLE", "0", 256, [](adEntityRecord& r) {
    r.pt[0] = {3, 4, 0};
    r.real[0] = 2.25;
  });
  append(d, model, "ARC", kName, 256, [](adEntityRecord& r) {
    r.pt[0] = {5, 5, 0};
    r.real[0] = 3;
    r.angle[0] = 10;
    r.angle[1] = 170;
  });
  // A center, a major axis of length 4 and a ratio of 0.5, which makes the minor half-axis 2. No
  // start or end parameter is set, so it counts as a whole ellipse, the case for which values()
  // expects 64 points.
  append(d, model, "ELLIPSE", "0", 6, [](adEntityRecord& r) {
    r.pt[0] = {8, 8, 0};
    r.pt[1] = {4, 0, 0};
    r.real[0] = 0.5;
  });
  append(d, model, "LWPOLYLINE", "0", 256, [](adEntityRecord& r) {
    r.flag[0] = 1;
    for (const auto& [x, y, bulge] :
         {std::tuple{0.0, 0.0, 0.5}, {4.0, 0.0, 0.0}, {4.0, 3.0, 0.0}}) {
      addGroup(r, 10, x);
      addGroup(r, 20, y);
      // A bulge belongs to the vertex whose 10 and 20 were just added, so it has to follow them
      // before the next 10. Vertices with a straight segment get no 42 at all, and values() then
      // reads 0.
      if (bulge != 0) addGroup(r, 42, bulge);
    }
  });
  // The vertices are entities of their own behind the POLYLINE, up to the SEQEND: (0, 0), (1, 1)
  // and (2, 4). Another entity appended between them would cut short the count in values().
  append(d, model, "POLYLINE", "WALLS", 256, [](adEntityRecord&) {});
  for (double x : {0.0, 1.0, 2.0})
    append(d, model, "VERTEX", "WALLS", 256, [&](adEntityRecord& r) { r.pt[0] = {x, x * x, 0}; });
  append(d, model, "SEQEND", "WALLS", 256, [](adEntityRecord&) {});
  append(d, model, "SPLINE", "0", 256, [](adEntityRecord& r) {
    r.flag[0] = 8;
    r.flag[1] = 3;
    // A clamped spline of degree 3 with 4 control points needs 4 + 3 + 1 = 8 knots. Changing the
    // degree or the points below means changing this list too.
    for (double k : {0, 0, 0, 0, 1, 1, 1, 1}) addGroup(r, 40, k);
    addPoint(r, 10, 0, 0, 0);
    addPoint(r, 10, 1, 2, 0);
    addPoint(r, 10, 3, 2, 0);
    addPoint(r, 10, 4, 0, 0);
  });
  append(d, model, "TEXT", "0", 256, [](adEntityRecord& r) {
    r.pt[0] = {1, 1, 0};
    r.real[0] = 0.5;
    r.text[1] = kWords;
  });
  append(d, model, "MTEXT", "0", 256, [](adEntityRecord& r) {
    r.pt[0] = {2, 9, 0};
    r.real[0] = 0.4;
    r.text[1] = "Zwei " + kWords;
  });
  append(d, model, "3DFACE", "0", 256, [](adEntityRecord& r) {
    r.pt[1] = {1, 0, 0};
    r.pt[2] = {1, 1, 1};
    r.pt[3] = {0, 1, 1};
  });
  append(d, model, "SOLID", "0", 256, [](adEntityRecord& r) {
    r.pt[1] = {2, 0, 0};
    r.pt[2] = {0, 2, 0};
    r.pt[3] = {2, 2, 0};
  });
  // Neither viewport gets a group 69, the viewport number. The read-back test depends on that: it
  // expects the writer to have given the two of them different numbers.
  append(d, paper, "VIEWPORT", "PAPER", 256, [](adEntityRecord& r) {
    r.pt[0] = {5, 4, 0};
    r.real[0] = 8;
    r.real[1] = 6;
    r.real[5] = 6;
    r.pt[2] = {10, 10, 0};
  });
  append(d, paper, "VIEWPORT", "PAPER", 256, [](adEntityRecord& r) {
    r.pt[0] = {12, 4, 0};
    r.real[0] = 3;
    r.real[1] = 2;
  });
  append(d, paper, "LINE", "PAPER", 256, [](adEntityRecord& r) {
    r.pt[0] = {1, 1, 0};
    r.pt[1] = {2, 2, 0};
  });
  return dwg;
}

// --- the listing ----------------------------------------------------------

std::string num(double v) {
  // Fixed at six decimals so that numbers can be compared as text. Differences further down are
  // mostly rounded away, but a negative zero would print as -0.000000 and not match 0.000000.
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", v);
  return text;
}
std::string pt(const adPoint& p) { return num(p.x) + " " + num(p.y) + " " + num(p.z); }
std::string utf8(const std::string& s) { return dwgkit::codePageToUtf8(s); }

int countOf(const adEntityRecord& r, int code) {
  int n = 0;
  for (const adGroup& g : r.groups) n += g.code == code;
  return n;
}

// The kinds AC1009 lacks and what they are written as.
const std::map<std::string, std::string> kR12Forms = {
    {"LWPOLYLINE", "POLYLINE"}, {"ELLIPSE", "POLYLINE"}, {"SPLINE", "POLYLINE"}, {"MTEXT", "TEXT"}};

struct Listed {
  std::string kind;
  bool r12;  // listed as the release AC1009 holds it
};

// Gives the value column of an entity's line. It takes the whole list and an index, not just the
// entity, because a POLYLINE and an INSERT are described by the entities that follow them.
std::string values(const std::vector<pltest::Entity>& list, std::size_t i, bool r12) {
  const pltest::Entity& e = list[i];
  const adEntityRecord& r = e.record;
  const std::string& kind = e.header.dxfname;
  // The r12 branches must come before the general ones, which test the same kinds. With r12 set, a
  // LWPOLYLINE gives its vertex count alone, 3 here, the same text that the POLYLINE written in
  // its place gives when its VERTEX entities are counted.
  if (r12 && kind == "LWPOLYLINE") return std::to_string(countOf(r, 10));
  // A whole ellipse goes as 64 points, a spline as 16 for each control point and one.
  if (r12 && kind == "ELLIPSE") return "64";
  // With the 4 control points of makeDrawing() this is 16 * 4 + 1 = 65.
  if (r12 && kind == "SPLINE") return std::to_string(16 * countOf(r, 10) + 1);
  // Same columns as a TEXT, height included, because that is the kind an MTEXT is listed under
  // here. The general MTEXT branch leaves the height out.
  if (r12 && kind == "MTEXT") return pt(r.pt[0]) + " " + num(r.real[0]) + " " + utf8(r.text[1]);
  if (kind == "POINT") return pt(r.pt[0]);
  if (kind == "LINE") return pt(r.pt[0]) + " " + pt(r.pt[1]);
  if (kind == "CIRCLE") return pt(r.pt[0]) + " " + num(r.real[0]);
  if (kind == "ARC")
    return pt(r.pt[0]) + " " + num(r.real[0]) + " " + num(r.angle[0]) + " " + num(r.angle[1]);
  if (kind == "ELLIPSE") return pt(r.pt[0]) + " " + pt(r.pt[1]) + " " + num(r.real[0]);
  if (kind == "LWPOLYLINE") {
    // Takes the bulge of the first vertex alone: k moves to the first group 10, then the scan runs
    // until the next 10 or the end. For the polyline of makeDrawing() the result is "3 0.000000
    // 0.000000 0.500000". A first vertex without a 42 gives 0.
    double bulge = 0;
    std::size_t k = 0;
    while (k < r.groups.size() && r.groups[k].code != 10) ++k;
    for (++k; k < r.groups.size() && r.groups[k].code != 10; ++k)
      if (r.groups[k].code == 42) bulge = r.groups[k].real;
    return std::to_string(countOf(r, 10)) + " " + num(r.pt[0].x) + " " + num(r.pt[0].y) + " " +
           num(bulge);
  }
  if (kind == "POLYLINE") {
    int n = 0;
    while (i + 1 + n < list.size() && list[i + 1 + n].header.dxfname == "VERTEX") ++n;
    return std::to_string(n);
  }
  // Degree, control points and knots, "3 4 8" for the spline of makeDrawing().
  if (kind == "SPLINE")
    return std::to_string(r.flag[1]) + " " + std::to_string(countOf(r, 10)) + " " +
           std::to_string(countOf(r, 40));
  if (kind == "TEXT") return pt(r.pt[0]) + " " + num(r.real[0]) + " " + utf8(r.text[1]);
  if (kind == "MTEXT") return pt(r.pt[0]) + " " + utf8(r.text[1]);
  if (kind == "INSERT") {
    std::string out = r.text[2] + " " + pt(r.pt[0]);
    // Stops at the first entity that isn't an ATTRIB, so attributes of a later insert aren't
    // picked up. Each one adds its tag and text, as in "TAG=...".
    for (std::size_t k = i + 1; k < list.size() && list[k].header.dxfname == "ATTRIB"; ++k)
      out += " " + list[k].record.text[2] + "=" + utf8(list[k].record.text[1]);
    return out;
  }
  if (kind == "3DFACE" || kind == "SOLID")
    return pt(r.pt[0]) + " " + pt(r.pt[1]) + " " + pt(r.pt[2]) + " " + pt(r.pt[3]);
  if (kind == "VIEWPORT") return pt(r.pt[0]) + " " + num(r.real[0]) + " " + num(r.real[1]);
  // Kinds without a branch, HATCH among them, get an empty column, so their line still shows that
  // the entity is there.
  return "";
}

std::string xdataOf(adDrawing* dwg, const pltest::Entity& e) {
  if (!e.header.xdata) return "";
  const adBlob blob = adBlobOpenRead(dwg, &e.header);
  std::string out;
  adGroup item;
  bool ours = false;
  std::vector<adGroup> items;
  while (adBlobGetXdataItem(blob, &item)) items.push_back(item);
  // All items are copied out first because a point needs a look at the two items behind it. The
  // blob can then be freed before the formatting starts.
  adBlobFree(blob);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const adGroup& g = items[i];
    if (g.code == 1001) {
      // Each 1001 switches the filter on or off for the items after it. Items of another
      // application are skipped, as is anything that comes before the first 1001.
      ours = g.text == "YORVANE";
      continue;
    }
    if (!ours) continue;
    if (!out.empty()) out += " ";
    std::string value;
    // A point is stored as three items in a row, joined here into one value. The bound keeps the
    // look-ahead inside the vector, and i += 2 together with the loop's own step moves past y and
    // z, which would otherwise be listed again.
    if (g.code == 1010 && i + 2 < items.size()) {
      value = pt({g.real, items[i + 1].real, items[i + 2].real});
      i += 2;
    } else if (dwgkit::valueType(g.code) == dwgkit::ValueType::Real) {
      value = num(g.real);
    } else if (dwgkit::valueType(g.code) == dwgkit::ValueType::Text) {
      value = utf8(g.text);
    } else {
      value = std::to_string(g.integer);
    }
    out += std::to_string(g.code) + ":" + value;
  }
  return out;
}

// The drawing as the referee lists it; r12: as a file of AC1009 holds it
// (kinds it lacks as their stand-ins, without their values).
std::vector<std::string> listing(adDrawing* dwg, const std::string& acadver, bool r12) {
  // The version line has to stay first: the referee test replaces element 0 of the list it
  // received.
  std::vector<std::string> lines{"ACADVER\t" + acadver};
  adLayerRewind(dwg);
  adLayer layer;
  while (adLayerNext(dwg, &layer))
    lines.push_back("LAYER\t" + utf8(layer.name) + "\t" + std::to_string(layer.color) + "\t" +
                    layer.linetype);
  // Owners are listed in a fixed order: model space, paper space, then the named blocks in table
  // order. The comparison is by position, so this must match the order in which the referee prints
  // them.
  std::vector<std::pair<std::string, adHandle>> owners{{"*MODEL", adIsSpaceBlock(dwg, 1)},
                                                       {"*PAPER", adIsSpaceBlock(dwg, 0)}};
  for (const adBlkhdr& b : pltest::blockHeaders(dwg)) {
    // Names starting with "*" include the space blocks, whose entities are already covered by the
    // two fixed owners; letting them through would list those entities twice.
    if (b.name.empty() || b.name[0] == '*') continue;
    lines.push_back("BLOCK\t" + b.name + "\t" + pt(b.base));
    owners.emplace_back(b.name, b.handle);
  }
  for (const auto& [owner, handle] : owners) {
    const std::vector<pltest::Entity> list = pltest::entitiesOf(dwg, handle);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const pltest::Entity& e = list[i];
      static const std::set<std::string> inner = {"BLOCK", "ENDBLK", "VERTEX", "ATTRIB", "SEQEND"};
      // These kinds get no line of their own. Vertices and attributes still show up in the values
      // of their POLYLINE or INSERT; a stray change to an ENDBLK or SEQEND wouldn't be seen here.
      if (inner.count(e.header.dxfname)) continue;
      std::string kind = e.header.dxfname;
      // Only the local name is replaced. values() reads the original kind from the header, which
      // is how it knows that a line listed as POLYLINE comes from an ellipse and needs the count
      // 64.
      if (r12 && kR12Forms.count(kind)) kind = kR12Forms.at(kind);
      lines.push_back("ENT\t" + owner + "\t" + kind + "\t" + utf8(e.header.entlayer) + "\t" +
                      std::to_string(e.header.entcolor) + "\t" + values(list, i, r12) + "\t" +
                      xdataOf(dwg, e));
    }
  }
  return lines;
}

// The referee's listing of a file, its findings apart.
struct Verdict {
  bool ran = false;
  // Start at -1 so that output without an AUDIT line can't pass for a file with zero errors and
  // zero fixes.
  int errors = -1, fixes = -1;
  std::vector<std::string> findings, lines;
};

Verdict referee(const std::string& file) {
  Verdict v;
  std::vector<std::string> out;
  v.ran = pl::test::dwgkitRefereeOutput(file, out);
  for (const std::string& line : out) {
    if (line.rfind("AUDIT\t", 0) == 0) {
      // The 6 skips "AUDIT" and its tab; the 8 below does the same for "FINDING". Both must change
      // if the prefixes do.
      std::sscanf(line.c_str() + 6, "%d\t%d", &v.errors, &v.fixes);
    } else if (line.rfind("FINDING\t", 0) == 0) {
      v.findings.push_back(line.substr(8));
    } else if (line.rfind("DIM\t", 0) == 0 || line.rfind("DIMSTYLE\t", 0) == 0) {
      // The dimension listing: the dimension tests read it.
    } else if (line.rfind("ACADVER", 0) == 0 || line.rfind("LAYER", 0) == 0 ||
               line.rfind("BLOCK", 0) == 0 || line.rfind("ENT", 0) == 0) {
      v.lines.push_back(line);
    } else {
      // A line with no known prefix is kept as a finding, so that a message from a failing script
      // appears in the test output.
      v.findings.push_back(line);
    }
  }
  return v;
}

// --- the cases ------------------------------------------------------------

struct Case {
  int release;
  bool binary;
  friend void PrintTo(const Case& c, std::ostream* os) {
    *os << "release " << c.release << (c.binary ? " binary" : " ASCII");
  }
};

// Test names may hold letters, digits and underscores, so a case reads like AC1009_bin. Release
// and form together make the name unique, which gtest requires.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(dwgkit::kReleaseNames[info.param.release]) +
         (info.param.binary ? "_bin" : "_asc");
}

class WrittenDrawing : public ::testing::TestWithParam<Case> {
 protected:
  // Each test gets its own drawing and file. A fatal failure here keeps the test body from
  // running, so the tests can use file_ and dwg_ without checking them again.
  void SetUp() override {
    dwg_ = makeDrawing(GetParam().release);
    ASSERT_TRUE(dwg_);
    file_ = folder_ / "drawing.dxf";
    ASSERT_EQ(
        adDrawingSave(dwg_.get(), file_.c_str(),
                      GetParam().binary ? AD_SAVE_DXF_BINARY : AD_SAVE_DXF, GetParam().release, 10),
        1)
        << adErrorText(adLastError());
  }
  std::string acadver() const { return dwgkit::kReleaseNames[GetParam().release]; }
  // Members are destroyed in reverse order, so the drawing is closed before the folder object
  // goes.
  pltest::TempDir folder_;
  pltest::Drawing dwg_;
  std::string file_;
};

TEST_P(WrittenDrawing, RefereeReadsItWithoutFindingsAndListsWhatWasWritten) {
  const Verdict v = referee(file_);
  ASSERT_TRUE(v.ran) << "the referee failed (is python3-ezdxf installed? scripts/deps)\n"
                     << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.errors, 0) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.fixes, 0) << ::testing::PrintToString(v.findings);
  std::vector<std::string> expected = listing(dwg_.get(), acadver(), GetParam().release == 4);
  // ezdxf loads AC1012 and AC1014 as AC1015; the file's own release is checked below.
  std::vector<std::string> got;
  // ezdxf makes the layer "Defpoints" of paper-space viewports when a drawing
  // lacks it, and its upgrade of AC1012 and AC1014 adds its arrow blocks ("_...").
  const bool upgraded = GetParam().release == 5 || GetParam().release == 6;
  for (const std::string& line : v.lines) {
    if (line.rfind("LAYER\tDefpoints\t", 0) == 0) continue;
    if (upgraded && (line.rfind("BLOCK\t_", 0) == 0 || line.rfind("ENT\t_", 0) == 0)) continue;
    got.push_back(line);
  }
  // Must come after the filter and before the comparison. For releases 5 and 6 the version line is
  // overwritten with the expected one; for the others it is compared as the referee gave it.
  if (GetParam().release == 5 || GetParam().release == 6) {
    ASSERT_FALSE(got.empty());
    got[0] = expected[0];
  }
  // Compares in order and with duplicates, so an entity written twice or in another place fails as
  // well as a missing one.
  EXPECT_EQ(got, expected);
}

TEST_P(WrittenDrawing, KitReadsItBackToTheSameDrawing) {
  pltest::Drawing back(adDrawingLoad(file_.c_str()));
  ASSERT_TRUE(back) << adErrorText(adLastError());
  EXPECT_EQ(adDrawingAcadver(back.get()), acadver());
  EXPECT_EQ(adDrawingIsBinary(back.get()), GetParam().binary);
  const bool r12 = GetParam().release == 4;
  EXPECT_EQ(listing(back.get(), acadver(), r12), listing(dwg_.get(), acadver(), r12));
  // Handles survive the trip, and the next free one follows them all.
  const std::vector<pltest::Entity> model =
      pltest::entitiesOf(dwg_.get(), adIsSpaceBlock(dwg_.get(), 1));
  const std::vector<pltest::Entity> again =
      pltest::entitiesOf(back.get(), adIsSpaceBlock(back.get(), 1));
  ASSERT_FALSE(model.empty());
  ASSERT_FALSE(again.empty());
  // For AC1009 just the first handle is compared: there an ellipse comes back as a polyline with
  // 64 vertices, so the lists differ in length and can't be matched by index.
  EXPECT_EQ(again.front().header.enthandle, model.front().header.enthandle);
  // From AC1012 on every entity comes back with its handle and owner (a
  // vertex, attribute or SEQEND: its polyline or insert).
  if (!r12) {
    ASSERT_EQ(again.size(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
      EXPECT_EQ(again[i].header.enthandle, model[i].header.enthandle) << i;
      EXPECT_EQ(again[i].header.owner, model[i].header.owner) << model[i].header.dxfname;
    }
  }
  // Viewports without a number get their own ones.
  std::set<std::int64_t> numbers;
  for (const pltest::Entity& e : pltest::entitiesOf(back.get(), adIsSpaceBlock(back.get(), 0))) {
    if (e.header.dxfname != "VIEWPORT") continue;
    for (const adGroup& g : e.record.groups) {
      // insert() reports false in second when the number is already in the set, so two viewports
      // that share a number fail here.
      if (g.code == 69) { EXPECT_TRUE(numbers.insert(g.integer).second) << g.integer; }
    }
  }
  EXPECT_EQ(numbers.size(), 2u);
  adHandle seed = 0, next = 0;
  ASSERT_TRUE(adNextHandleCopy(back.get(), &seed));
  ASSERT_TRUE(adNextHandleCopy(dwg_.get(), &next));
  // The seed may be larger, since writing can use up handles, but a smaller one could give a new
  // entity a handle that is already taken.
  EXPECT_GE(seed, next);
}

std::vector<Case> allCases() {
  std::vector<Case> cases;
  // Nine releases in two forms make 18 cases, and each of the two tests above runs for all of
  // them.
  for (int release = 4; release <= 12; ++release) {
    cases.push_back({release, false});
    cases.push_back({release, true});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryRelease, WrittenDrawing, ::testing::ValuesIn(allCases()), caseName);

}  // namespace

namespace {

// Drawings that ezdxf wrote, read by the kit and saved again as the same
// release and as AC1009 and AC1032: the referee audits each without findings.
class ResavedDrawing : public ::testing::TestWithParam<const char*> {};

TEST_P(ResavedDrawing, RefereeReadsItWithoutFindings) {
  // Both statics are shared by the cases run in one process, so the Python script runs once and
  // not for each case. The folder is declared first because the lambda below uses its path.
  static pltest::TempDir fixtures;
  static const bool written = [] {
    const std::string command = "/usr/bin/python3 '" + std::string(YV_TEST_DATA) +
                                "/dwgkit/write_fixtures.py' '" + fixtures.path() + "'";
    return std::system(command.c_str()) == 0;
  }();
  ASSERT_TRUE(written) << "write_fixtures.py failed: is python3-ezdxf installed (scripts/deps)?";
  const std::string name = GetParam();
  pltest::Drawing dwg(adDrawingLoad((fixtures / (name + ".dxf")).c_str()));
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  pltest::TempDir out;
  // The first six characters of the name are the release, AC1015 in "AC1015_bin". For AC1009_asc
  // and AC1032_asc that release is also one of the fixed two, so it is simply saved twice.
  for (const int release : {adReleaseCode(name.substr(0, 6)), 4, 12}) {
    for (const int kind : {AD_SAVE_DXF, AD_SAVE_DXF_BINARY}) {
      const std::string file = out / "again.dxf";
      ASSERT_EQ(adDrawingSave(dwg.get(), file.c_str(), kind, release, 12), 1)
          << adErrorText(adLastError());
      const Verdict v = referee(file);
      ASSERT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
      // Before AC1021 a name with a character outside the code page can only
      // be written as its escape, which ezdxf's audit calls an invalid layer
      // name (its own files of those releases get the same finding).
      std::vector<std::string> findings;
      for (const std::string& f : v.findings) {
        const bool escapedName = f.find("Invalid layer name") != std::string::npos &&
                                 f.find("\\U+") != std::string::npos;
        // Release 9 is AC1021. Both conditions are needed: from that release on, an escaped name
        // counts as a finding like any other.
        if (!(release < 9 && escapedName)) findings.push_back(f);
      }
      EXPECT_TRUE(findings.empty())
          << name << " as " << release << ": " << ::testing::PrintToString(findings);
      // Uses the unfiltered list. Stray lines that referee() stored as findings make the list
      // longer than the audit's count, and a missing AUDIT line gives -1 + -1 = -2, so either case
      // fails.
      EXPECT_EQ(v.errors + v.fixes, static_cast<int>(v.findings.size()));
      pltest::Drawing back(adDrawingLoad(file.c_str()));
      EXPECT_TRUE(back) << adErrorText(adLastError());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EzdxfReleases, ResavedDrawing,
                         ::testing::Values("AC1009_asc", "AC1015_bin", "AC1018_asc", "AC1021_bin",
                                           "AC1024_asc", "AC1027_bin", "AC1032_asc"));

}  // namespace

namespace {

TEST(WrittenMtext, ALongTextGoesInPiecesThatJoinToTheWhole) {
  std::string words;
  // 120 repeats of 11 characters are 1320, well past the 250 that one MTEXT text group holds in
  // DXF. A cut at exactly 250 would fall 8 characters into a repeat, in the middle of the escape,
  // so a careless split would show.
  for (int i = 0; i < 120; ++i) words += "ab \\U+03A9 ";  // 11 characters, escapes among them
  for (const int release : {7, 12}) {
    pltest::Drawing dwg(adDrawingCreate(release));
    adEntList* model = listOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
    append(dwg.get(), model, "MTEXT", "0", 256, [&](adEntityRecord& r) {
      r.real[0] = 1;
      r.text[1] = words;
    });
    pltest::TempDir folder;
    const std::string file = folder / "m.dxf";
    ASSERT_EQ(adDrawingSave(dwg.get(), file.c_str(), AD_SAVE_DXF, release, 6), 1);
    const Verdict v = referee(file);
    ASSERT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
    EXPECT_EQ(v.errors + v.fixes, 0) << ::testing::PrintToString(v.findings);
    ASSERT_FALSE(v.lines.empty());
    // The MTEXT is the sole entity, so its line is the last. pt({}) is the insertion point left at
    // its default, and the closing tab stands before an empty extended data column.
    EXPECT_EQ(v.lines.back(), "ENT\t*MODEL\tMTEXT\t0\t256\t" + pt({}) + " " + utf8(words) + "\t");
    pltest::Drawing back(adDrawingLoad(file.c_str()));
    ASSERT_TRUE(back);
    const auto list = pltest::entitiesOf(back.get(), adIsSpaceBlock(back.get(), 1));
    ASSERT_EQ(list.size(), 1u);
    std::string joined;
    for (const adGroup& g : list[0].record.groups) {
      // Pieces are joined in the order they are stored, with group 1 as the last piece of an MTEXT
      // after its 3s. The result must equal the input byte for byte, escapes included, even for
      // release 12.
      if (g.code == 3 || g.code == 1) joined += g.text;
    }
    EXPECT_EQ(joined, words);
  }
}

}  // namespace

namespace {

// A hatch appended by the number the new drawing gives its kind: written
// from AC1015 on (ezdxf audits it), left out of AC1009 files.
TEST(WrittenHatch, GoesOutFromAC1015AndIsLeftOutOfAC1009) {
  for (const int release : {4, 7, 12}) {
    pltest::Drawing dwg(adDrawingCreate(release));
    adDrawing* d = dwg.get();
    ASSERT_GE(adTypeHatch(d), AD_FIRST_DRAWING_TYPE);
    ASSERT_GE(adTypeLwpolyline(d), AD_FIRST_DRAWING_TYPE);
    adenhd h;
    adEntityRecord r;
    adEntDefaults(d, &h, &r);
    // The kind is given by number and not by name, so append() can't be used here. The number
    // belongs to this drawing and has to be asked for anew in each round of the loop.
    h.enttype = adTypeHatch(d);
    // A solid fill of one polyline path: a square.
    const std::vector<adGroup> groups = {
        xitem(10, "", 0),    xitem(20, "", 0),    xitem(30, "", 0),    xitem(210, "", 0),
        xitem(220, "", 0),   xitem(230, "", 1),   xitem(2, "SOLID"),   xitem(70, "", 1, 1),
        xitem(71, "", 0, 0), xitem(91, "", 1, 1), xitem(92, "", 2, 2), xitem(72, "", 0, 0),
        xitem(73, "", 1, 1), xitem(93, "", 4, 4), xitem(10, "", 0),    xitem(20, "", 0),
        xitem(10, "", 1),    xitem(20, "", 0),    xitem(10, "", 1),    xitem(20, "", 1),
        xitem(10, "", 0),    xitem(20, "", 1),    xitem(97, "", 0, 0), xitem(75, "", 0, 0),
        xitem(76, "", 1, 1), xitem(98, "", 0, 0)};
    // The order carries the meaning: the first 10, 20, 30 are the elevation point, while the later
    // 10 and 20 pairs are vertices. Counts come before what they count, so 91 announces one path
    // and 93 four vertices; adding a corner means raising 93 as well.
    r.groups = groups;
    ASSERT_TRUE(adEntListAppend(listOf(d, adIsSpaceBlock(d, 1)), &h, &r))
        << adErrorText(adLastError());
    pltest::TempDir folder;
    const std::string file = folder / "h.dxf";
    ASSERT_EQ(adDrawingSave(d, file.c_str(), AD_SAVE_DXF, release, 6), 1);
    const Verdict v = referee(file);
    ASSERT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
    EXPECT_EQ(v.errors + v.fixes, 0) << ::testing::PrintToString(v.findings);
    // The hatch is the sole entity, so if it was written it is the last line. The test for empty
    // comes first because back() on an empty vector is undefined.
    const bool listed = !v.lines.empty() && v.lines.back().find("\tHATCH\t") != std::string::npos;
    // Checks both directions: release 4 must not list the hatch, while 7 and 12 must. The save and
    // the audit have to succeed in all three, so leaving the hatch out isn't an error.
    EXPECT_EQ(listed, release >= 7) << release;
  }
}

}  // namespace
