// File > Save As > DXF of the whole drawing in the running program,
// headless: texts in a mapped, an unmapped and a TrueType-mapped font,
// references to a part file (with attributes) and to a store drawing (one
// clipped), a filled plane with a hole, a hatched plane, a cuboid, a Bezier
// patch and chained, angular and radius dimensions with filled arrows
// (export_fixture_whole_drawing.h). The run first writes the referenced
// drawings with the program's own writers, then builds the drawing and
// saves it as DXF with the file prompt and the options dialog answered by
// script. Every file passes ezdxf's audit, holds the expected entities by
// kind, layer, block and style, and the drawing's own counts are as before
// the export. Each run ends the process, so it runs in a death test; what it
// saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/prompt_form.h"
#include "exchange/tests/export_referee.h"
#include "exchange/tests/ezdxf_drawing.h"
#include "exchange/tests/ezdxf_listing.h"
#include "graphics/tests/golden_images.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/export_fixture_whole_drawing.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kSaveAsDxf = 109, kExitCommand = 185;
constexpr int kR12Line = 0, kR2018Line = 8;  // lines of the options dialog's release list

struct Scenario {
  std::string out;     // the name typed into the file prompt
  std::string folder;  // where the part file is written
  int releaseLine = kR2018Line;
  bool plainDimensions = false;  // Dimensions 2 on the "more" page
};
Scenario& scenario() {
  static Scenario s;
  return s;
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

void leave() {
  report("said", said());
  report("after", frametest::wholeDrawingCounts());
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void saveWholeDrawingAsDxf() {
  yv::test::runWhenIdle([] {
    const Scenario& s = scenario();
    report("referencesSaved", frametest::saveReferencedDrawings(s.folder) ? 1 : 0);
    frametest::buildWholeDrawingFixture(s.folder);
    report("before", frametest::wholeDrawingCounts());
    namespace D = yv::dwg_options;
    yv::test::answerInDialog(s.out);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // a new file: create it
    yv::test::selectInDialog(D::kVersionList, s.releaseLine);
    if (s.plainDimensions) {
      yv::test::clickInDialog(D::kMoreButton);
      yv::test::clickInDialog(D::kDimensions2Radio);
      yv::test::clickInDialog(D::kOkId);
    }
    yv::test::clickInDialog(D::kOkId);
    yv::test::postMenuCommand(kSaveAsDxf);
    frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                       [] { yv::test::runWhenIdle(leave); });
  });
}

// ezdxf's listing of the file (list_whole_drawing.py): "E\towner\tkind\t
// layer\tdetail" lines and the STYLE and DIMSTYLE lines.
std::vector<std::string> listing(const std::string& file) {
  std::vector<std::string> lines;
  yv::test::runEzdxfScript("list_whole_drawing.py", {file}, [&](std::istream& in) {
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  });
  return lines;
}

int countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The paper-space entities of the layer, of any kind.
int onLayer(const std::vector<std::string>& lines, const std::string& layer) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    if (l.rfind("E\t*PAPER\t", 0) != 0) return false;
    const std::size_t kindEnd = l.find('\t', 9);
    return kindEnd != std::string::npos &&
           l.compare(kindEnd + 1, layer.size() + 1, layer + "\t") == 0;
  }));
}

// A line of the listing expected exactly `count` times, or at least `least`.
struct Expected {
  const char* prefix;
  int count;  // -1: at least `least`
  int least = 0;
};

void expectListed(const std::vector<std::string>& lines, const std::vector<Expected>& table,
                  const std::string& file) {
  for (const Expected& e : table) {
    const int n = countStarting(lines, e.prefix);
    if (e.count >= 0)
      EXPECT_EQ(n, e.count) << e.prefix << " in " << file;
    else
      EXPECT_GE(n, e.least) << e.prefix << " in " << file;
  }
}

// The outcome of one export of the whole drawing, kept in memory for the
// process so that each table of checks below reads the same files without
// another run (whichever test comes first makes it).
struct Export_Outcome {
  std::map<std::string, std::string> reported;
  yv::test::Referee_Verdict verdict;
  std::string acadver, audit, sentinel;
  std::vector<std::string> listing;
};

enum class Written { R2018, R12, R2018Binary, PlainDimensions };

struct Written_Case {
  Written what;
  const char* name;
  int line;
  bool binary, plainDimensions;
  const char* acadver;
};
constexpr Written_Case kWrittenCases[] = {
    {Written::R2018, "R2018", kR2018Line, false, false, "AC1032"},
    {Written::R12, "R12", kR12Line, false, false, "AC1009"},
    {Written::R2018Binary, "R2018 binary", kR2018Line, true, false, "AC1032"},
    {Written::PlainDimensions, "R2018 with Dimensions 2", kR2018Line, false, true, "AC1032"},
};
constexpr Written kReleases[] = {Written::R2018, Written::R12, Written::R2018Binary};

const Written_Case& caseOf(Written w) {
  for (const Written_Case& c : kWrittenCases)
    if (c.what == w) return c;
  return kWrittenCases[0];
}

std::string auditCommand(const std::string& file) {
  const std::string command = "/usr/bin/python3 -m ezdxf audit '" + file + "' 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

class DxfExportWholeDrawing : public frametest::ProgramRunBase {
 protected:
  // The export of the case: run once a process, then read from memory.
  const Export_Outcome& exported(Written what) {
    static std::map<Written, Export_Outcome> outcomes;
    const auto known = outcomes.find(what);
    if (known != outcomes.end()) return known->second;
    const Written_Case& c = caseOf(what);
    scenario() = Scenario{};
    scenario().folder = work() + "/PARTS";
    scenario().out = work() + "/WHOLE.DXF";
    scenario().releaseLine = c.line;
    scenario().plainDimensions = c.plainDimensions;
    // The run makes the referenced drawings and the DXF file anew.
    std::error_code ignored;
    fs::remove_all(scenario().folder, ignored);
    fs::remove(scenario().out, ignored);
    fs::create_directories(scenario().folder);
    for (const std::string& ini : {install() + "/INIFILES/dxf.ini", work() + "/INIFILES/dxf.ini"})
      if (fs::exists(ini)) {
        setKey(ini, "MapSymbolsOut", frametest::kMappedFontLine);
        setKey(ini, "DefaultsOut", c.binary ? "BinaryDxf=1" : "BinaryDxf=0");
      }
    std::remove(frametest::reportFile().c_str());
    EXPECT_EXIT(run({"yorvane"}, saveWholeDrawingAsDxf), ExitedWithCode(0), "");
    Export_Outcome o;
    o.reported = reported();
    const std::string& file = scenario().out;
    if (fs::exists(file)) {
      o.verdict = yv::test::ezdxfReferee(file);
      o.listing = listing(file);
      if (c.binary) {
        std::ifstream in(file, std::ios::binary);
        o.sentinel.assign(18, '\0');
        in.read(o.sentinel.data(), 18);
      } else {
        o.acadver = yv::test::fileAcadver(file);
        o.audit = auditCommand(file);
      }
    }
    return outcomes.emplace(what, std::move(o)).first->second;
  }
  static void setKey(const std::string& file, const std::string& section, const std::string& line) {
    std::string text = read(file);
    const std::string head = "[" + section + "]";
    const std::size_t at = text.find(head);
    if (at == std::string::npos)
      text += "\n" + head + "\n" + line + "\n";
    else
      text.insert(at + head.size(), "\n" + line);
    std::ofstream(file, std::ios::binary) << text;
  }
  // Checks the table against the listing of every release's file.
  void expectInEveryRelease(const std::vector<Expected>& table) {
    for (Written w : kReleases) {
      SCOPED_TRACE(caseOf(w).name);
      expectListed(exported(w).listing, table, caseOf(w).name);
    }
  }
};

// Every file is written and sound: the export finished, ezdxf reads and
// audits it without a finding (and the "ezdxf audit" command finds no error
// in the ASCII files), in the release and encoding chosen, and the drawing's
// own counts are as they were before the export.
TEST_F(DxfExportWholeDrawing, EveryReleaseAndEncodingIsWrittenSound) {
  for (const Written_Case& c : kWrittenCases) {
    SCOPED_TRACE(c.name);
    const Export_Outcome& o = exported(c.what);
    ASSERT_TRUE(o.reported.count("after")) << "the run did not come back from the export";
    EXPECT_EQ(o.reported.at("referencesSaved"), "1");
    EXPECT_NE(o.reported.at("said").find("DXF translation finished"), std::string::npos)
        << o.reported.at("said");
    EXPECT_EQ(o.reported.at("after"), o.reported.at("before")) << "the drawing's own counts";
    ASSERT_TRUE(o.verdict.ran) << ::testing::PrintToString(o.verdict.findings);
    EXPECT_EQ(o.verdict.errors, 0);
    EXPECT_EQ(o.verdict.fixes, 0);
    for (const std::string& f : o.verdict.findings) ADD_FAILURE() << f;
    if (c.binary) {
      EXPECT_EQ(o.sentinel, "AutoCAD Binary DXF");
    } else {
      EXPECT_EQ(o.acadver, c.acadver);
      EXPECT_NE(o.audit.find("No errors found."), std::string::npos) << o.audit;
    }
  }
}

// The clipped reference sends the drawing to paper space, with a viewport
// for the whole window and one for the reference; the plain entities are
// there in every release.
TEST_F(DxfExportWholeDrawing, TheDrawingWithAClippedReferenceIsInPaperSpace) {
  expectInEveryRelease({
      {"E\t*PAPER\tVIEWPORT\t", 2},
      {"E\t*MODEL\t", 0},
      {"E\t*PAPER\tLINE\tWALLS\t", -1, 3},
      {"E\t*PAPER\tCIRCLE\tWALLS\t", 2},
  });
}

// Texts (waits for the text export): ASCIISYM's style from [MapSymbolsOut],
// HELVET's TrueType face, and ARROWS, which has no style, as three INSERTs
// of two character blocks.
TEST_F(DxfExportWholeDrawing, WithTexts_TheTextsAreInTheirStylesOrCharacterBlocks) {
  expectInEveryRelease({
      {"STYLE\tROMANS", 1},
      {"STYLE\tArial", 1},
      {"E\t*PAPER\tTEXT\tTEXTS\tROMANS", 1},
      {"E\t*PAPER\tTEXT\tTEXTS\tArial", 1},
      {"E\t*PAPER\tTEXT\t", 2},
      {"E\t*PAPER\tINSERT\tTEXTS\t$YVS$ARROWS$33 0", 2},
      {"E\t*PAPER\tINSERT\tTEXTS\t$YVS$ARROWS$34 0", 1},
      {"E\t$YVS$ARROWS$33\t", -1, 1},
      {"E\t$YVS$ARROWS$34\t", -1, 1},
  });
}

// References (waits for the reference export): one block per referenced
// drawing holding its lines, an INSERT per reference, the part file's
// followed by its two attributes.
TEST_F(DxfExportWholeDrawing, WithReferences_EachReferencedDrawingIsABlockInserted) {
  expectInEveryRelease({
      {"E\t*PAPER\tINSERT\tREFS\tDOOR 2", 1},
      {"E\t*PAPER\tINSERT\tREFS\tPLANS$GROUND 0", 2},
      {"E\t*PAPER\tINSERT\tREFS\t", 3},
      {"E\tDOOR\tLINE\t", frametest::kDoorLines},
      {"E\tPLANS$GROUND\tLINE\t", frametest::kGroundLines},
  });
}

// Planes (waits for the hatch export): from R14 the filled plane with a
// hole is a solid HATCH of two polyline paths, before it SOLID and 3DFACE
// pieces; the hatched plane is its lines, the cuboid and the patch meshes.
TEST_F(DxfExportWholeDrawing, WithPlanes_FillsAreHatchesOrPiecesAndSolidsMeshes) {
  expectInEveryRelease({
      {"E\t*PAPER\tLINE\tPLANES\t", -1, 4},
      {"E\t*PAPER\tPOLYLINE\tSURFACE\t", -1, 1},
  });
  for (Written w : kReleases)
    EXPECT_GE(onLayer(exported(w).listing, frametest::kSolidsLayer), 1)
        << "the cuboid in " << caseOf(w).name;
  for (Written w : {Written::R2018, Written::R2018Binary}) {
    SCOPED_TRACE(caseOf(w).name);
    expectListed(exported(w).listing,
                 {{"E\t*PAPER\tHATCH\tPLANES\tsolid polyline polyline", 1},
                  {"E\t*PAPER\tHATCH\t", 1},
                  {"E\t*PAPER\tSOLID\tPLANES\t", 0}},
                 caseOf(w).name);
  }
  const std::vector<std::string>& r12 = exported(Written::R12).listing;
  EXPECT_EQ(countStarting(r12, "E\t*PAPER\tHATCH\t"), 0);
  EXPECT_GE(countStarting(r12, "E\t*PAPER\tSOLID\tPLANES\t") +
                countStarting(r12, "E\t*PAPER\t3DFACE\tPLANES\t"),
            4)
      << "the plane with a hole in pieces";
}

// Dimensions (waits for the dimension export): DIMENSION entities of the
// running dimension's parts (rotated, type 0), the angle by three points
// (5) and the radius (4) in YVDIM styles, their blocks holding the five
// filled arrows as SOLIDs (one at each measured point of the running
// dimension, two of the angle, one of the radius); no dimension geometry
// outside them.
TEST_F(DxfExportWholeDrawing, WithDimensions_DimensionsAreDimensionEntitiesWithBlocks) {
  expectInEveryRelease({
      {"E\t*PAPER\tDIMENSION\tDIMS\t0 YVDIM", -1, 2},
      {"E\t*PAPER\tDIMENSION\tDIMS\t5 YVDIM", 1},
      {"E\t*PAPER\tDIMENSION\tDIMS\t4 YVDIM", 1},
      {"E\t*D\tSOLID\t", 5},
      {"E\t*D\tLINE\t", -1, 6},
      {"DIMSTYLE\tYVDIM", -1, 1},
      {"E\t*PAPER\tLINE\tDIMS\t", 0},
      {"E\t*PAPER\tSOLID\tDIMS\t", 0},
  });
}

// Dimensions 2 on the "more" page (waits for the dimension export): no
// DIMENSION and no dimension block, the dimensions as lines, solids and
// texts.
TEST_F(DxfExportWholeDrawing, WithDimensions_DimensionsTwoWritesPlainGeometry) {
  expectListed(exported(Written::PlainDimensions).listing,
               {{"E\t*PAPER\tDIMENSION\t", 0},
                {"E\t*D\t", 0},
                {"E\t*PAPER\tLINE\tDIMS\t", -1, 6},
                {"E\t*PAPER\tSOLID\tDIMS\t", 5},
                {"E\t*PAPER\tTEXT\tDIMS\t", -1, 3}},
               "Dimensions 2");
}

// Every step of the walk writes its entities (waits for every part): the
// message window names nothing as not written yet.
TEST_F(DxfExportWholeDrawing, WithEveryPart_NoStepOfTheExportPassesEntitiesOver) {
  for (Written w : kReleases) {
    SCOPED_TRACE(caseOf(w).name);
    const Export_Outcome& o = exported(w);
    ASSERT_TRUE(o.reported.count("said"));
    EXPECT_EQ(o.reported.at("said").find("Not written yet"), std::string::npos)
        << o.reported.at("said");
  }
}

// As another program draws it (waits for every part, and for the reference
// picture the join writes with YV_UPDATE_REFERENCES=1): ezdxf's picture of
// the R2018 file's paper space against its reference.
TEST_F(DxfExportWholeDrawing, WithEveryPart_TheWholeDrawingLooksAsItsReferencePicture) {
  scenario() = Scenario{};
  scenario().folder = work() + "/PARTS";
  scenario().out = work() + "/WHOLE.DXF";
  fs::create_directories(scenario().folder);
  for (const std::string& ini : {install() + "/INIFILES/dxf.ini", work() + "/INIFILES/dxf.ini"})
    if (fs::exists(ini)) setKey(ini, "MapSymbolsOut", frametest::kMappedFontLine);
  EXPECT_EXIT(run({"yorvane"}, saveWholeDrawingAsDxf), ExitedWithCode(0), "");
  ASSERT_TRUE(fs::exists(scenario().out));
  const std::string png = work() + "/WHOLE.PNG";
  ASSERT_TRUE(yv::test::ezdxfDraw(scenario().out, png, 50, "Layout1"))
      << "ezdxf draw (python3-matplotlib?)";
  EXPECT_EQ(yv::test::differenceFromReference(png, "dxf_export_whole_drawing.png"), "");
}

// The desktop road's drawing, saved by Save As > Sub-Drawing as ROAD of
// ROAD.DTA; YV_UPDATE_REFERENCES=1 copies the store into the desktop
// tests' data, where the road opens it.
void saveRoadDrawing() {
  yv::test::runWhenIdle([] {
    frametest::buildRoadDrawing();
    report("counts", frametest::wholeDrawingCounts());
    const std::string store = scenario().folder + "/ROAD.DTA";
    report("saved", frametest::saveAsSubDrawingOfNewStore(store, "ROAD"));
    report("store", store);
    leave();
  });
}

TEST_F(DxfExportWholeDrawing, TheDesktopRoadDrawingIsSavedByTheProgram) {
  scenario() = Scenario{};
  scenario().folder = work();
  EXPECT_EXIT(run({"yorvane"}, saveRoadDrawing), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("saved")) << "the run did not come back from the save";
  EXPECT_EQ(r.at("saved"), "0");
  // One text, one plane, one dimension (and the points they stand on).
  EXPECT_NE(r.at("counts").find("5:1;6:1;7:1;"), std::string::npos) << r.at("counts");
  ASSERT_TRUE(fs::exists(r.at("store")));
  if (devicetest::updating())
    fs::copy_file(r.at("store"), std::string(YV_SOURCE_DIR) + "/desktop/tests/data/ROAD.DTA",
                  fs::copy_options::overwrite_existing);
}

}  // namespace
