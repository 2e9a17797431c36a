// A circle statement without an end point draws the whole circle: its
// record and its drawn extents go all the way round, in 2D and 3D.
#include <gtest/gtest.h>

#include <string>

#include "attributes/tests/macro_run_fixture.h"

namespace {

using namespace yv::test;

class MacroFullCircle : public MacroRunTest {
 protected:
  // "xmin..xmax,ymin..ymax" of the first circle's extents, in whole units.
  static std::string extentsOfFirstCircle() {
    Load_Circle(1);
    const yv::Extents_Block b = Current.circle.rec.extents(yv::circle::kExtents);
    auto whole = [](double v) { return std::to_string(std::lround(v)); };
    return whole(b.v[1]) + ".." + whole(b.v[0]) + "," + whole(b.v[3]) + ".." + whole(b.v[2]);
  }
};

TEST_F(MacroFullCircle, ACentreAndAStartGiveTheWholeCircle) {
  const struct {
    const char* what;
    const char* file;
  } cases[] = {
      {"2D, a centre and a start", "%NOPR_LOC\n%NOPR_REP\n@=50,40,60,40\n"},
      {"2D, the end point given as the start", "%NOPR_LOC\n%NOPR_REP\n@=50,40,60,40,60,40\n"},
      {"3D, a centre and a start", "%NOPR_LOC\n%NOPR_REP\n%NOPR_ANG\n%XYZ=3\n@=50,40,0,60,40,0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearPickDrawing();
    EXPECT_EQ(runText(c.file), 0);
    ASSERT_EQ(circles(), "c5000,4000 s6000,4000 e6000,4000 r10000;");
    EXPECT_EQ(extentsOfFirstCircle(), "40..60,30..50");
  }
}

}  // namespace
