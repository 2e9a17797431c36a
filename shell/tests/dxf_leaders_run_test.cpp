// File > Open > DXF of a drawing with leaders and tolerance frames (written
// by Debian's ezdxf, exchange/tests/data/write_leaders_fixture.py) in the
// running program, headless: each leader becomes one curve through all its
// vertices with its arrow (the program's own, or the part file of the
// style's arrow block) where its first segment has room for one; each
// frame its framing lines and the texts and symbols of its cells; the
// drawing area shows them (a golden picture). The run ends the process, so
// it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "gui/drawing_test_input.h"
#include "shell/tests/dxf_open_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kReferenceCode = 998;

std::string& file() {
  static std::string f;
  return f;
}

std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/leaders_frames_ac1015.dxf",
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "curves;longest": the curves in use and the most points one holds.
std::string curvesText() {
  int count = 0;
  std::size_t longest = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCurveClass); ++n) {
    Load_Curve(n);
    if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) continue;
    ++count;
    longest = std::max(longest, yv::chainWords(n + Chains.curveOffset).size());
  }
  return std::to_string(count) + ";" + std::to_string(longest);
}

// The reference symbols' texts in number order, then the other symbols'
// texts sorted.
std::string symbolsText() {
  std::string references;
  std::vector<std::string> others;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const int code = Current.symbol.rec.w[yv::symbol::kCode];
    if (code == kReferenceCode)
      references += yv::symbolText(n) + ";";
    else if (code != 0)
      others.push_back(yv::symbolText(n));
  }
  std::sort(others.begin(), others.end());
  std::string text = references + "|";
  for (const std::string& t : others) text += t + ";";
  return text;
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

void seen() {
  report("curves", curvesText());
  report("symbols", symbolsText());
  report("said", said());
  report("picture",
         yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) + "/dxf_leaders.png"));
}

void openDxf() { frametest::dxf_open::openThen(file(), fixtureText(), seen); }

class DxfLeadersRun : public frametest::ProgramRunBase {};

TEST_F(DxfLeadersRun, FileOpenDxfDrawsLeadersWithArrowsAndFramedTolerances) {
  file() = work() + "/LEADERS.DXF";
  EXPECT_EXIT(run({"yorvane"}, openDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("curves")) << "the run did not come back from the import";
  // Seven leaders, the longest with all its 60 vertices.
  EXPECT_EQ(r.at("curves"), "7;60");
  // Arrows on the straight, spline, block-arrow and hook-line leaders; the
  // cells' texts, the tall shared cell's symbol once.
  EXPECT_EQ(r.at("symbols"),
            "DIMARROW|;DIMARROW|;DF3\\MYARROW|;DIMARROW|;|"
            "0.1;0.5;0.5;0.5;A;A;A;B;B;B;j;j;j;");
  const std::string& s = r.at("said");
  // Nothing is left untranslated.
  EXPECT_EQ(s.find("Not translated"), std::string::npos) << s;
  EXPECT_NE(s.find("Time taken: "), std::string::npos) << s;
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
