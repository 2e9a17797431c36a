// The HATCH as the kit writes it: elevation point and extrusion first, the
// record's groups behind them in their order, source objects left out; in
// every release from AC1014 on, ASCII and binary, through the referee, and
// read back by the kit as it was written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/tests/dwgkit_support.h"
#include "platform/tests/temp_dir.h"

namespace {

using namespace pl;

adGroup g(int code, double real) { return adGroup{code, "", real, 0}; }
// Fills both the real and the integer with the value, so the group reads the same whichever of the
// two the kit takes for the code.
adGroup n(int code, std::int64_t v) { return adGroup{code, "", static_cast<double>(v), v}; }
adGroup t(int code, const char* text) { return adGroup{code, text, 0, 0}; }

// A solid hatch of one square polyline path; the record also holds what
// the form must leave out or put in its place: an elevation and extrusion
// among its groups, and a source object.
adEntityRecord squareHatch() {
  adEntityRecord r;
  // The elevation that has to reach the file, 2.5. The groups below carry 9 in the same place, so
  // a mix-up shows.
  r.pt[0] = adPoint{0, 0, 2.5};
  // The first six groups are the ones to be replaced. Then come the pattern and one path (91): a
  // polyline (92 is 2) without bulges (72), closed (73), of four vertices (93), followed by one
  // source object (97 and 330) that must not be written. One seed point ends the list.
  r.groups = {g(10, 9),      g(20, 9), g(30, 9), g(210, 0), g(220, 0), g(230, 1),
              t(2, "SOLID"), n(70, 1), n(71, 0), n(91, 1),  n(92, 2),  n(72, 0),
              n(73, 1),      n(93, 4), g(10, 0), g(20, 0),  g(10, 4),  g(20, 0),
              g(10, 4),      g(20, 4), g(10, 0), g(20, 4),  n(97, 1),  t(330, "1F"),
              n(75, 0),      n(76, 0), n(98, 1), g(10, 0),  g(20, 0)};
  return r;
}

adEntList* modelList(adDrawing* dwg) {
  adBlkhdr b;
  // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand in a
  // function that returns one.
  EXPECT_TRUE(adSeekBlockheader(dwg, adIsSpaceBlock(dwg, 1), &b));
  return adBlkhdrEntList(dwg, &b);
}

// The referee's audit counts and its HATCH lines.
struct Verdict {
  bool ran = false;
  // At -1 until an AUDIT line is read, so a script that prints none fails the checks for 0.
  int errors = -1, fixes = -1;
  std::vector<std::string> hatches, other;
};

Verdict referee(const std::string& file) {
  Verdict v;
  // The error stream is joined to the output, so that a Python traceback reaches the loop below
  // and can be shown with a failed check.
  const std::string command =
      "/usr/bin/python3 '" + std::string(YV_TEST_DATA) + "/dwgkit/referee.py' '" + file + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return v;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string l(line);
    if (!l.empty() && l.back() == '\n') l.pop_back();
    // rfind from position 0 tests for a prefix. "AUDIT" and its tab are six characters, so the
    // numbers start at offset 6.
    if (l.rfind("AUDIT\t", 0) == 0)
      std::sscanf(l.c_str() + 6, "%d\t%d", &v.errors, &v.fixes);
    else if (l.find("\tHATCH\t") != std::string::npos)
      v.hatches.push_back(l);
    else if (l.rfind("FINDING", 0) == 0 || l.rfind("Traceback", 0) == 0)
      v.other.push_back(l);
  }
  // pclose waits for the script and gives its exit status; ran stays false for anything but a
  // plain exit with 0.
  v.ran = pclose(pipe) == 0;
  return v;
}

std::vector<int> codesOf(const std::vector<adGroup>& groups, std::size_t count) {
  std::vector<int> out;
  for (std::size_t i = 0; i < groups.size() && i < count; ++i) out.push_back(groups[i].code);
  return out;
}

// The release number goes to both adDrawingCreate and adDrawingSave, so no case converts between
// releases.
struct Case {
  int release;
  int save;
};

TEST(HatchForm, EveryReleaseFromAC1014WritesTheHatchTheRefereeReadsAndTheKitReadsBack) {
  const Case cases[] = {{6, AD_SAVE_DXF},
                        {7, AD_SAVE_DXF},
                        {8, AD_SAVE_DXF_BINARY},
                        {12, AD_SAVE_DXF},
                        {12, AD_SAVE_DXF_BINARY}};
  for (const Case& c : cases) {
    SCOPED_TRACE("release " + std::to_string(c.release) +
                 (c.save == AD_SAVE_DXF ? " ASCII" : " binary"));
    pltest::Drawing dwg(adDrawingCreate(c.release));
    adenhd h;
    adEntityRecord r = squareHatch();
    adEntDefaults(dwg.get(), &h, &r);
    // adEntDefaults was handed the record as well, so the hatch is filled in again after it. The
    // type and colour are set after it for the same reason.
    r = squareHatch();
    h.enttype = adTypeHatch(dwg.get());
    h.entcolor = 3;
    ASSERT_TRUE(adEntListAppend(modelList(dwg.get()), &h, &r)) << adErrorText(adLastError());
    pltest::TempDir folder;
    const std::string file = folder / "hatch.dxf";
    ASSERT_EQ(adDrawingSave(dwg.get(), file.c_str(), c.save, c.release, 6), 1);
    const Verdict v = referee(file);
    ASSERT_TRUE(v.ran) << ::testing::PrintToString(v.other);
    EXPECT_EQ(v.errors, 0) << ::testing::PrintToString(v.other);
    EXPECT_EQ(v.fixes, 0) << ::testing::PrintToString(v.other);
    ASSERT_EQ(v.hatches.size(), 1u);
    // The tabs on both sides pin the whole column; without the last one, P4 would also match P40.
    EXPECT_NE(v.hatches[0].find("\tSOLID 1 0 1 P4\t"), std::string::npos) << v.hatches[0];

    pltest::Drawing back(adDrawingLoad(file.c_str()));
    ASSERT_TRUE(back) << adErrorText(adLastError());
    const std::vector<pltest::Entity> list =
        pltest::entitiesOf(back.get(), adIsSpaceBlock(back.get(), 1));
    ASSERT_EQ(list.size(), 1u);
    const adEntityRecord& got = list[0].record;
    // The elevation point stands there once, with the pattern name right behind it. Had the
    // record's own 10, 20 and 30 been written too, the 2 would come three places later.
    EXPECT_EQ(codesOf(got.groups, 7), (std::vector<int>{10, 20, 30, 2, 70, 71, 91}));
    EXPECT_DOUBLE_EQ(got.pt[0].z, 2.5);
    EXPECT_EQ(list[0].header.entcolor, 3);
    // Starting at -1 tells a missing 97 from one that says 0: the count must be written, as 0,
    // although the record declared 1.
    int sources = -1, handles = 0;
    for (const adGroup& gr : got.groups) {
      if (gr.code == 97) sources = static_cast<int>(gr.integer);
      if (gr.code == 330) ++handles;
    }
    EXPECT_EQ(sources, 0);
    EXPECT_EQ(handles, 0);
  }
}

// Leaving the hatch out is no failure: the save still returns 1, and the audit finds nothing to
// report in the file.
TEST(HatchForm, AnAC1009FileLeavesTheHatchOut) {
  pltest::Drawing dwg(adDrawingCreate(4));
  adenhd h;
  adEntityRecord r;
  adEntDefaults(dwg.get(), &h, &r);
  r = squareHatch();
  h.enttype = adTypeHatch(dwg.get());
  ASSERT_TRUE(adEntListAppend(modelList(dwg.get()), &h, &r));
  pltest::TempDir folder;
  const std::string file = folder / "r12.dxf";
  ASSERT_EQ(adDrawingSave(dwg.get(), file.c_str(), AD_SAVE_DXF, 4, 6), 1);
  const Verdict v = referee(file);
  ASSERT_TRUE(v.ran);
  // Without an AUDIT line both would be -1 and the sum -2, so this check also needs the audit to
  // have run.
  EXPECT_EQ(v.errors + v.fixes, 0);
  EXPECT_TRUE(v.hatches.empty());
}

}  // namespace
