// File > Open > DXF of the text drawing (TEXT, MTEXT and a text along an
// arc in a stroke-font style, a bold TrueType style and a style of an
// unmapped font, on the layers WORDS and NOTES, written by Debian's ezdxf:
// exchange/tests/data/write_texts_fixture.py) in the running program,
// headless, in each release the fixture is written in: the file's name is
// typed into the file prompt and the options dialog is confirmed. The
// drawing then holds a symbol record for each line or piece of text (each
// record a line of text: layer, symbol file, justification, direction,
// height, width factor, place and the text after its codes), and the
// drawing area shows them: a golden picture, and the SVG of the same
// redraw drawn by rsvg-convert against the area (YV_UPDATE_REFERENCES=1
// writes both references). Each run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/imported_symbols.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/svg_check.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenDxf = 103, kExitCommand = 185;
// Lit pixels the texts' redraw shows at the least.
constexpr int kFewestLit = 400;
constexpr int kTrueTypeShare = 3;

struct Text_Fixture {
  const char* file;     // in exchange/tests/data
  const char* picture;  // the drawing area's golden picture in shell/tests/data
  const char* svg;      // the SVG of its redraw, in shell/tests/data
  std::vector<std::string> records;
};

// What each release of the drawing makes, a record for each line of a TEXT
// and each piece of an MTEXT.
// The TEXTs R12 holds too: the three styles (a stroke font, the bold
// TrueType face, the font no mapping names, which takes NO_MATCH) with the
// percent codes kept as the program's own, then the justified, rotated and
// aligned ones (justification 2 centre, 1 right, 5 middle, 6 top left).
const std::vector<std::string> kSingleLineTexts = {
    "SYMBOL WORDS font=SIMPLEXQ just=0 rot=0.0 h=5.000 w=1.000 (10.000,140.000,0.000) \"Stroke %%d "
    "%%p %%c\"",
    "SYMBOL WORDS font=TTF=LIBERATION SANS just=0 rot=0.0 h=5.000 w=1.000 (110.000,140.000,0.000) "
    "\"Bold Arial\"",
    "SYMBOL WORDS font=ASCIISYM just=0 rot=0.0 h=4.000 w=1.000 (160.000,140.000,0.000) "
    "\"Unmapped\"",
    "SYMBOL WORDS font=SIMPLEXQ just=2 rot=0.0 h=4.000 w=1.000 (30.000,115.000,0.000) \"Centred\"",
    "SYMBOL WORDS font=SIMPLEXQ just=1 rot=30.0 h=4.000 w=1.000 (100.000,105.000,0.000) \"Right "
    "30\"",
    "SYMBOL WORDS font=SIMPLEXQ just=5 rot=0.0 h=4.000 w=1.000 (130.000,115.000,0.000) \"Middle\"",
    "SYMBOL WORDS font=SIMPLEXQ just=6 rot=0.0 h=4.000 w=1.000 (160.000,120.000,0.000) \"Top "
    "left\"",
    "SYMBOL WORDS font=SIMPLEXQ just=0 rot=0.0 h=4.000 w=2.456 (10.000,100.000,0.000) \"Aligned\"",
};
// The Unicode escape of omega: the Greek map's W.
const std::string kOmegaText =
    "SYMBOL WORDS font=SIMPLEXQ just=0 rot=0.0 h=4.000 w=1.000 (130.000,95.000,0.000) \"Omega W\"";
// The MTEXTs: the boxed one broken into the lines of its box, a piece for
// each height, font and underline change (an underlined piece opens with
// the underline code, the overline goes), the stacked fraction after "[["; the unboxed one a line a paragraph about its
// middle; the bold TrueType one turned upright.
const std::vector<std::string> kMtextPieces = {
    "SYMBOL NOTES font=SIMPLEXQ just=0 rot=0.0 h=3.500 w=1.000 (10.000,76.333,0.000) \"First line "
    "of a boxed note\"",
    "SYMBOL NOTES font=SIMPLEXQ just=0 rot=0.0 h=3.500 w=1.000 (10.000,70.278,0.000) \"that breaks "
    "into lines\"",
    "SYMBOL NOTES font=SIMPLEXQ just=0 rot=0.0 h=7.000 w=1.000 (10.000,60.556,0.000) \"Twice\"",
    "SYMBOL NOTES font=SIMPLEXQ just=0 rot=0.0 h=3.500 w=1.000 (37.335,60.556,0.000) \" high\"",
    "SYMBOL NOTES font=TTF=LIBERATION SANS just=0 rot=0.0 h=3.500 w=1.000 (10.000,53.278,0.000) "
    "\"Bold face\"",
    "SYMBOL NOTES font=SIMPLEXQ just=0 rot=0.0 h=3.500 w=1.000 (35.001,53.278,0.000) \" and \"",
    "SYMBOL NOTES font=SIMPLEXQ just=0 rot=0.0 h=3.500 w=1.000 (49.835,53.278,0.000) "
    "\"%%Uunderlined\"",
    "SYMBOL NOTES font=SIMPLEXQ just=0 rot=0.0 h=3.500 w=1.000 (10.000,47.389,0.000) \"words\"",
    "SYMBOL NOTES font=SIMPLEXQ just=0 rot=0.0 h=3.500 w=1.000 (10.000,38.056,0.000) \"Half "
    "[[\\S0:1/2; inch, 45%%d %%p0.1 %%c20\"",
    "SYMBOL NOTES font=ASCIISYM just=5 rot=0.0 h=3.000 w=1.000 (110.000,62.500,0.000) \"Odd font\"",
    "SYMBOL NOTES font=ASCIISYM just=5 rot=0.0 h=3.000 w=1.000 (110.000,57.500,0.000) \"Second "
    "paragraph\"",
    "SYMBOL NOTES font=TTF=LIBERATION SANS just=0 rot=90.0 h=3.000 w=1.000 (203.000,20.000,0.000) "
    "\"Turned \"",
    "SYMBOL NOTES font=TTF=LIBERATION SANS just=0 rot=90.0 h=3.000 w=1.000 (203.000,37.144,0.000) "
    "\"over\"",
    "SYMBOL NOTES font=TTF=LIBERATION SANS just=0 rot=90.0 h=3.000 w=1.000 (203.000,46.572,0.000) "
    "\" text\"",
};
const std::string kOmegaMtext =
    "SYMBOL NOTES font=SIMPLEXQ just=0 rot=0.0 h=3.000 w=1.000 (110.000,26.857,0.000) \"Omega W "
    "sign\"";
// The ARCALIGNEDTEXT at the top of its arc, centred there.
const std::string kArcText =
    "SYMBOL WORDS font=SIMPLEXQ just=2 rot=0.0 h=3.000 w=1.000 (150.000,60.000,0.000) \"ALONG THE "
    "ARC\"";

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& l : lists) all.insert(all.end(), l.begin(), l.end());
  return all;
}
const std::vector<std::string> kR12Records = kSingleLineTexts;
const std::vector<std::string> kR2000Records =
    concat({kSingleLineTexts, {kOmegaText}, kMtextPieces, {kArcText}});
// R2018 holds the degree sign and omega as themselves: the same records,
// and those of the MTEXT with omega.
const std::vector<std::string> kR2018Records =
    concat({kSingleLineTexts, {kOmegaText}, kMtextPieces, {kOmegaMtext, kArcText}});

const Text_Fixture kFixtures[] = {
    {"texts_ac1009.dxf", "dxf_texts_ac1009.png", "dxf_texts_ac1009.svg", kR12Records},
    {"texts_ac1015.dxf", "dxf_texts_ac1015.png", "dxf_texts_ac1015.svg", kR2000Records},
    {"texts_ac1032.dxf", "dxf_texts_ac1032.png", "dxf_texts_ac1032.svg", kR2018Records},
};

void PrintTo(const Text_Fixture& f, std::ostream* os) { *os << f.file; }

const Text_Fixture*& fixture() {
  static const Text_Fixture* f = nullptr;
  return f;
}
std::string& file() {
  static std::string f;
  return f;
}
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string fixtureBytes(const char* name) {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }

template <typename Lines>
std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "|";
  return text;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void openDxf() {
  yv::test::runWhenIdle([] {
    std::ofstream(file(), std::ios::binary) << fixtureBytes(fixture()->file);
    yv::test::answerInDialog(file());
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        report("records", joined(frametest::importedSymbolLines()));
        report("said", joined(yv::textWindowLines()));
        report("picture", yv::test::drawingWindowDifference(reference(fixture()->picture)));
        report("svg", frametest::svgAgainstScreen(fixture()->svg));
        leave();
      });
    });
  });
}

class DxfTextsRun : public frametest::ProgramRunBase,
                    public ::testing::WithParamInterface<Text_Fixture> {};

TEST_P(DxfTextsRun, FileOpenDxfMakesASymbolOfEveryText) {
  const Text_Fixture& f = GetParam();
  fixture() = &f;
  file() = work() + "/TEXTS.DXF";
  EXPECT_EXIT(run({"yorvane"}, openDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("records")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("records"), joined(f.records));
  // Every entity of the drawing is a kind the import translates.
  EXPECT_EQ(r.at("said").find("Not translated yet"), std::string::npos) << r.at("said");
  EXPECT_EQ(r.at("picture"), "");
  // rsvg-convert draws the TrueType pieces in its own rasterisation of the
  // face: their edges differ from the drawer's, so a third may differ.
  frametest::expectSvgOfRun(r, "svg", f.svg, kFewestLit, kTrueTypeShare);
}

INSTANTIATE_TEST_SUITE_P(Releases, DxfTextsRun, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<Text_Fixture>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           return name;
                         });

}  // namespace
