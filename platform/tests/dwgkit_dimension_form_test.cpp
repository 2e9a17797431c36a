// DIMENSION entities and dimension styles through the kit's writer, in
// every release it writes and both encodings: ezdxf (the referee) reads
// each file, audits it clean and finds each dimension's type, style and
// picture block, and the style's arrow block by its name; the kit reads
// the file back with the dimensions in their place.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/dwgkit/releases.h"
#include "platform/tests/dwgkit_referee_output.h"
#include "platform/tests/dwgkit_support.h"
#include "platform/tests/temp_dir.h"

namespace {

using namespace pl;

// What the referee (platform/tests/data/dwgkit/referee.py under Debian's
// ezdxf) says of a file: its audit counts, anything else it printed, and
// its dimension lines ("DIM\towner\ttype\tstyle\tblock\tmeasurement",
// "DIMSTYLE\tname\tdimblk\tdimblk2\tdimtxt\tdimasz\tdimpost\tstyle").
struct Verdict {
  // Has to be checked before the rest, since empty lists mean nothing if the referee did not run.
  bool ran = false;
  // Start at -1 so that a missing or unreadable audit line fails the comparison with 0 instead of
  // passing as a file without errors.
  int errors = -1, fixes = -1;
  std::vector<std::string> findings, dims, styles;
};

// Sorts the output by the start of each line. The order of the tests matters: dimensions owned by
// model space are kept first, and those of other owners then fall under the plain "DIM" kind and
// are dropped. A line of no known kind counts as a finding, so an unexpected message makes the
// test fail.
Verdict referee(const std::string& file) {
  Verdict v;
  std::vector<std::string> out;
  v.ran = pl::test::dwgkitRefereeOutput(file, out);
  for (const std::string& line : out) {
    const auto is = [&](const char* kind) { return line.rfind(kind, 0) == 0; };
    // The scan starts 6 characters in, just past "AUDIT" and its tab, so "0", tab, "0" fills both
    // counts.
    if (is("AUDIT\t"))
      std::sscanf(line.c_str() + 6, "%d\t%d", &v.errors, &v.fixes);
    else if (is("DIM\t*MODEL\t"))
      v.dims.push_back(line);
    else if (is("DIMSTYLE\t"))
      v.styles.push_back(line);
    else if (is("FINDING\t") || !(is("ACADVER") || is("LAYER") || is("BLOCK") || is("ENT") ||
                                  is("DIM") || line.empty()))
      v.findings.push_back(line);
  }
  return v;
}

adGroup text(int code, const std::string& t) { return adGroup{code, t, 0, 0}; }
adGroup real(int code, double v) { return adGroup{code, "", v, 0}; }
// Stores the value in both number fields, so it reads the same as a real or as an integer.
adGroup integer(int code, int v) { return adGroup{code, "", static_cast<double>(v), v}; }
// DXF keeps a point's coordinates under codes ten apart: code 13 gives x in 13, y in 23 and z,
// here 0, in 33.
void point(std::vector<adGroup>& g, int code, double x, double y) {
  g.insert(g.end(), {real(code, x), real(code + 10, y), real(code + 20, 0)});
}

// Appends the block's header first and then fills its entity list in the order a block needs:
// opening record, content, closing record. The name and flag go into both the header and the
// opening record and have to agree. The handle is returned so that a dimension style can refer to
// the block.
adHandle addBlock(adDrawing* dwg, const std::string& name, int flag) {
  adBlkhdr block;
  adBlkhdrInit(dwg, &block);
  block.name = name;
  block.flag = flag;
  EXPECT_TRUE(adBlkhdrAppend(dwg, &block));
  adEntList* list = adBlkhdrEntList(dwg, &block);
  adenhd h;
  adEntityRecord r;
  adEntDefaults(dwg, &h, &r);
  h.enttype = AD_ENT_BLOCK;
  r.text[2] = name;
  r.flag[0] = flag;
  EXPECT_TRUE(adEntListAppend(list, &h, &r));
  // Resets the record before it is used again, or the block's name and flag would be carried into
  // the line.
  adEntDefaults(dwg, &h, &r);
  h.enttype = AD_ENT_LINE;
  r.pt[0] = {0, 0, 0};
  r.pt[1] = {-1, 0, 0};
  EXPECT_TRUE(adEntListAppend(list, &h, &r));
  adEntDefaults(dwg, &h, &r);
  h.enttype = AD_ENT_ENDBLK;
  EXPECT_TRUE(adEntListAppend(list, &h, &r));
  return block.handle;
}

struct Dimension_Case {
  // The bare dimension type; the flag bit is added when the entity is built.
  int type;
  // The groups that only this type needs, placed after the common ones.
  std::vector<adGroup> own;
};

// Rotated, aligned, diameter, radius and three-point angular.
std::vector<Dimension_Case> dimensionCases() {
  std::vector<Dimension_Case> out;
  std::vector<adGroup> g;
  point(g, 10, 0, 5);
  point(g, 11, 5, 5);
  point(g, 13, 0, 0);
  point(g, 14, 10, 0);
  g.push_back(real(50, 0));
  out.push_back({0, g});
  // The vector is reused for the next case, so it must be emptied; the finished case already holds
  // its own copy.
  g.clear();
  point(g, 10, 0, 5);
  point(g, 11, 5, 5);
  point(g, 13, 0, 0);
  point(g, 14, 10, 0);
  out.push_back({1, g});
  for (int type : {3, 4}) {
    g.clear();
    // A diameter is given by two opposite points, (-4,0) and (4,0), so it measures 8. A radius
    // runs from the centre (0,0) to (4,0) and measures 4.
    point(g, 10, type == 3 ? -4 : 0, 0);
    point(g, 11, 6, 0);
    point(g, 15, 4, 0);
    g.push_back(real(40, 2));
    out.push_back({type, g});
  }
  g.clear();
  point(g, 10, 3, 3);
  point(g, 11, 3, 3);
  // Two points on the legs and the vertex in code 15: (5,0) and (0,5) seen from (0,0) make a right
  // angle.
  point(g, 13, 5, 0);
  point(g, 14, 0, 5);
  point(g, 15, 0, 0);
  out.push_back({5, g});
  return out;
}

// A drawing with a dimension style naming an arrow block and the standard
// text style by handle, and one dimension of each type with its block.
pltest::Drawing makeDrawing(int release) {
  pltest::Drawing dwg(adDrawingCreate(release));
  // An empty drawing is handed back as it is, and the caller's assertion reports it.
  if (!dwg) return dwg;
  // The arrow block has to exist before the style, which stores its handle.
  const adHandle arrow = addBlock(dwg.get(), "YVTM_CROSS", 0);
  adDimstyle style;
  adDimstyleInit(dwg.get(), &style);
  style.name = "YVDIM0";
  // Text size 3.5 and arrow size 2.5 differ on purpose, so a swap of the two would show in the
  // referee's line. The text style and the arrow blocks are named by handle, written as
  // hexadecimal text.
  style.groups = {text(3, "<>mm"),
                  real(40, 1),
                  real(41, 2.5),
                  real(140, 3.5),
                  integer(77, 1),
                  integer(270, 2),
                  text(340, adHandleToHex(adTstyleFindName(dwg.get(), "Standard"))),
                  text(341, adHandleToHex(arrow)),
                  text(342, adHandleToHex(arrow)),
                  text(343, adHandleToHex(arrow)),
                  text(344, adHandleToHex(arrow))};
  EXPECT_TRUE(adDimstyleAppend(dwg.get(), &style));
  adBlkhdr model;
  adSeekBlockheader(dwg.get(), adIsSpaceBlock(dwg.get(), 1), &model);
  int n = 0;
  for (const Dimension_Case& c : dimensionCases()) {
    // Numbered from 1 in the order of the cases, giving "*D1" to "*D5"; the test rebuilds the same
    // names to match each dimension to its block.
    const std::string block = "*D" + std::to_string(++n);
    addBlock(dwg.get(), block, 1);
    // Fetched again because addBlock has just added to the drawing, and the copy in model dates
    // from before that.
    adSeekBlockheader(dwg.get(), adIsSpaceBlock(dwg.get(), 1), &model);
    adenhd h;
    adEntityRecord r;
    adEntDefaults(dwg.get(), &h, &r);
    h.enttype = AD_ENT_DIMENSION;
    // Bit 32 says that the picture block belongs to this dimension alone. A diameter is therefore
    // stored as 3 | 32 = 35.
    r.groups = {text(2, block), integer(70, c.type | 32)};
    r.groups.insert(r.groups.end(), c.own.begin(), c.own.end());
    r.groups.push_back(real(42, 10));
    r.groups.push_back(text(3, "YVDIM0"));
    EXPECT_TRUE(adEntListAppend(adBlkhdrEntList(dwg.get(), &model), &h, &r));
  }
  return dwg;
}

struct Release_Case {
  // Also the index into the kit's release names, which the test names use.
  int release;
  bool binary;
};

class Dimension_Form : public ::testing::TestWithParam<Release_Case> {};

TEST_P(Dimension_Form, RefereeFindsEveryDimensionWithItsTypeStyleAndBlock) {
  const auto [release, binary] = GetParam();
  pltest::Drawing dwg = makeDrawing(release);
  ASSERT_TRUE(dwg);
  pltest::TempDir dir;
  const std::string file = dir / "dimensions.dxf";
  // The result is compared with 1, and the kit's last error is printed if the save fails.
  ASSERT_EQ(adDrawingSave(dwg.get(), file.c_str(), binary ? AD_SAVE_DXF_BINARY : AD_SAVE_DXF,
                          release, 10),
            1)
      << adErrorText(adLastError());
  const Verdict v = referee(file);
  ASSERT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.errors, 0) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.fixes, 0) << ::testing::PrintToString(v.findings);
  EXPECT_TRUE(v.findings.empty()) << ::testing::PrintToString(v.findings);
  const std::vector<std::string>& dims = v.dims;
  // Stops on a wrong count, because the loop below indexes this list by case number.
  ASSERT_EQ(dims.size(), dimensionCases().size()) << ::testing::PrintToString(v.findings);
  int n = 0;
  for (const Dimension_Case& c : dimensionCases()) {
    const std::string block = "*D" + std::to_string(n + 1);
    // Compares only the start of the line, in the order the dimensions were appended; the third
    // must begin with type 35, style YVDIM0 and block *D3. The closing tab makes the block name
    // match in full, and the measurement after it isn't compared.
    EXPECT_EQ(dims[static_cast<std::size_t>(n)].rfind(
                  "DIM\t*MODEL\t" + std::to_string(c.type | 32) + "\tYVDIM0\t" + block + "\t", 0),
              0u)
        << dims[static_cast<std::size_t>(n)];
    ++n;
  }
  std::vector<std::string> styles;
  // The drawing may hold other styles, so only lines with this name are kept, and there must be
  // exactly one.
  for (const std::string& l : v.styles)
    if (l.rfind("DIMSTYLE\tYVDIM0\t", 0) == 0) styles.push_back(l);
  ASSERT_EQ(styles.size(), 1u) << ::testing::PrintToString(v.styles);
  // The arrow was stored as a handle, and here it must come back as the block's name in both arrow
  // fields. The text style at the end of the line is left out.
  EXPECT_EQ(
      styles[0].rfind("DIMSTYLE\tYVDIM0\tYVTM_CROSS\tYVTM_CROSS\t3.500000\t2.500000\t<>mm", 0), 0u)
      << styles[0];
  // Loads the file with the kit's own reader, so a mistake that only the referee tolerates would
  // show here. Only dimensions in model space are counted.
  pltest::Drawing back(adDrawingLoad(file.c_str()));
  ASSERT_TRUE(back) << adErrorText(adLastError());
  int read = 0;
  for (const pltest::Entity& e : pltest::entitiesOf(back.get(), adIsSpaceBlock(back.get(), 1)))
    read += e.header.dxfname == "DIMENSION" ? 1 : 0;
  EXPECT_EQ(read, static_cast<int>(dimensionCases().size()));
}

std::vector<Release_Case> releaseCases() {
  std::vector<Release_Case> out;
  // Eight releases in two encodings make 16 cases.
  for (int release = 4; release <= 11; ++release)
    for (bool binary : {false, true}) out.push_back({release, binary});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryRelease, Dimension_Form, ::testing::ValuesIn(releaseCases()),
                         [](const ::testing::TestParamInfo<Release_Case>& info) {
                           // The suffix keeps the text and binary runs of one release apart, since
                           // test names must be unique.
                           return std::string(dwgkit::kReleaseNames[info.param.release]) +
                                  (info.param.binary ? "_bin" : "_asc");
                         });

}  // namespace
