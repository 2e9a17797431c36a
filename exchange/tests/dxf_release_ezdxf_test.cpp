// Files of every release ezdxf saves, ASCII and binary, tested by the text
// scan and read back through the kit to the same release.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "exchange/dwg_kit_frame.h"
#include "exchange/import_file.h"
#include "exchange/import_open.h"
#include "exchange/tests/import_fixture.h"

namespace {

struct Release {
  const char* ezdxf;
  const char* acadver;
  int code;
};
constexpr Release kReleases[] = {{"R12", "AC1009", 4},    {"R2000", "AC1015", 7},
                                 {"R2004", "AC1018", 8},  {"R2007", "AC1021", 9},
                                 {"R2010", "AC1024", 10}, {"R2013", "AC1027", 11},
                                 {"R2018", "AC1032", 12}};

class DxfReleaseEzdxf : public yv::test::ImportTest {
 protected:
  void TearDown() override {
    rdwg_close();
    dwg_kit_stop();
    ImportTest::TearDown();
  }
  // Debian's ezdxf (run by Debian's own python3) writes one file per
  // release and format into the test's folder; false when it cannot.
  bool writeFixtures() const {
    std::string script =
        "import ezdxf, sys\n"
        "for v in sys.argv[2:]:\n"
        "    doc = ezdxf.new(v)\n"
        "    doc.layers.add('L1', color=3)\n"
        "    doc.modelspace().add_line((0, 0), (1, 1), dxfattribs={'layer': 'L1'})\n"
        "    doc.saveas(sys.argv[1] + '/' + v + '_asc.dxf')\n"
        "    doc.saveas(sys.argv[1] + '/' + v + '_bin.dxf', fmt='bin')\n";
    const std::string scriptPath = writeFile("fixtures.py", script);
    std::string command = "/usr/bin/python3 " + scriptPath + " " + folder_.string();
    for (const Release& r : kReleases) command += std::string(" ") + r.ezdxf;
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
  }
};

TEST_F(DxfReleaseEzdxf, EveryReleaseAsciiAndBinary) {
  if (!writeFixtures()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/deps)";
  for (const Release& r : kReleases) {
    for (const char* format : {"_asc.dxf", "_bin.dxf"}) {
      const std::string path = (folder_ / (std::string(r.ezdxf) + format)).string();
      SCOPED_TRACE(path);
      EXPECT_EQ(rdwg_dxf_release(path), r.code);
      slots()[1] = path;
      int status = 99;
      rwdg_open(status);
      ASSERT_EQ(status, 0);
      Dwg_Header_Values h;
      rdwg_read_header(h);
      EXPECT_EQ(h.releaseCode, r.code);
      rdwg_close();
    }
  }
}

}  // namespace
