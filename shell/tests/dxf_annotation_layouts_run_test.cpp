// File > Open > DXF of a floor plan with a dimension of each kind, a leader,
// a tolerance frame and two paper-space layouts (written by Debian's
// ezdxf, exchange/tests/data/write_annotation_layouts_fixture.py), in the
// running program, headless, with paper-space entities and one drawing for
// each viewport's layers switched on in the import options dialog. The
// import store then holds the model space as "MODEL", the layouts "Plan"
// and "Detail", and the drawing "1": the model without the two layers the
// viewport of "Plan" freezes. Each is opened with File > Open >
// Sub-Drawing, its name chosen in the store's list: the layouts hold their
// title texts and a reference symbol for each viewport, the one of "Plan"
// showing "1", the one of "Detail" showing "MODEL" clipped by that
// layout's circle; "MODEL" holds the rebuilt dimensions, the dimensions
// shown through their blocks, the leader and the frame. Each drawing is
// also compared with its golden picture. The run ends the process, so it
// runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/prompt_form.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/style_words.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "files/drawing_names.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/imported_records.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kOpenDxf = 103, kNewDrawing = 100, kOpenSubDrawing = 101, kExitCommand = 185;
constexpr int kZoomToFit = 534;
constexpr int kReferenceCode = 998;
constexpr int kStoreList = 3;  // the list of the store's drawings
constexpr const char* kFixture = "annotation_layouts_ac1015.dxf";
constexpr const char* kDrawing = "ANNOTATE.DXF";
constexpr const char* kStore = "ANNOTATE.DTA";

std::string& folder() {
  static std::string f;
  return f;
}
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
std::string trimmed(const std::string& text) { return std::string(yv::trimmedRight(text)); }

std::string textOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The store of the import in the work folder, in whichever case the program
// named it.
std::string storePath() {
  for (const auto& f : fs::directory_iterator(folder()))
    if (upper(f.path().filename().string()) == kStore) return f.path().string();
  return folder() + "/" + kStore;
}

// A fresh work folder for the run: the drawing, the shipped import
// settings, and no store of an earlier run.
void writeFiles() {
  for (const auto& f : fs::directory_iterator(folder()))
    if (upper(f.path().stem().string()) == "ANNOTATE") fs::remove(f.path());
  std::ofstream(folder() + "/" + kDrawing, std::ios::binary)
      << textOf(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + kFixture);
  std::ofstream(folder() + "/dxf.ini", std::ios::binary)
      << textOf(std::string(YV_SOURCE_DIR) + "/data/INIFILES/dxf.ini");
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", std::fabs(v) < 5e-4 ? 0.0 : v);
  return text;
}

// DIM kind=K dir=W3 ref2=W13 texts=W4 further=W2 layer first|further...
std::string dimensionLine(int n) {
  Load_Dimension(n);
  const Dimension_Record r = Current.dimension.rec;
  namespace dim = yv::dimension;
  if (r.w[dim::kFirstPoint] <= 0) return "";
  std::string text = "DIM kind=" + std::to_string(r.w[dim::kKind] & 0xffff) +
                     " dir=" + std::to_string(r.w[dim::kReference]) +
                     " ref2=" + std::to_string(r.w[dim::kReference2]) +
                     " texts=" + std::to_string(r.w[dim::kTextLengths]) +
                     " further=" + std::to_string(r.w[dim::kFurtherCount]) + " " +
                     frametest::layerNameOfWord(r.w[dim::kLayer]) + " " +
                     frametest::pointText(r.w[dim::kFirstPoint]);
  std::vector<int> list(200);
  int count = 0;
  Get_Dimension_Points(n, count, list.data(), 1);
  for (int i = 0; i < count; ++i) text += "|" + frametest::pointText(list[static_cast<size_t>(i)]);
  return text;
}

std::string dimensionLines() {
  std::string lines;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kDimensionClass); ++n)
    if (const std::string t = dimensionLine(n); !t.empty()) lines += t + ";";
  return lines;
}

// REF layer "text" at (x,y,z) scale sx,sy,sz clip=WORD window x1..x2 y1..y2;
// the clip word of a circle as "circle:" and that circle's record.
std::string referenceLine(int n) {
  Load_Symbol(n);
  const Symbol_Record r = Current.symbol.rec;
  namespace sym = yv::symbol;
  if (r.w[sym::kCode] != kReferenceCode) return "";
  const int clip = r.w[sym::kTie2];
  std::string clipText = std::to_string(clip);
  if (clip > yv::kCircleWordBase && clip < yv::kSymbolWordBase)
    clipText = "circle:" + frametest::circleText(clip - yv::kCircleWordBase);
  Load_Symbol(n);
  const Symbol_Record s = Current.symbol.rec;
  return "REF " + frametest::layerNameOfWord(s.w[sym::kLayer]) + " \"" +
         upper(trimmed(yv::symbolText(n))) + "\" at " +
         frametest::placeText(s.dbl(sym::kPosition), s.dbl(sym::kPosition + 2),
                              s.dbl(sym::kPosition + 4)) +
         " scale " + number(s.dbl(sym::kWidthRatio)) + "," + number(s.dbl(sym::kHeight)) + "," +
         number(s.dbl(sym::kDouble20)) + " clip=" + clipText + " window " + number(s.dbl(30)) +
         "," + number(s.dbl(32)) + "," + number(s.dbl(34)) + "," + number(s.dbl(36));
}

std::string referenceLines() {
  std::string lines;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n)
    if (const std::string t = referenceLine(n); !t.empty()) lines += t + ";";
  return lines;
}

// The other symbols (texts) by layer and text.
std::string textLines() {
  std::string lines;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const Symbol_Record r = Current.symbol.rec;
    const int code = r.w[yv::symbol::kCode];
    if (code == 0 || code == kReferenceCode) continue;
    lines += frametest::layerNameOfWord(r.w[yv::symbol::kLayer]) + ":" +
             trimmed(yv::symbolText(n)) + ";";
  }
  return lines;
}

// The layers of the live lines, each once, in the order first met.
std::string lineLayers() {
  std::vector<std::string> layers;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 == 0) continue;
    int style = 0, colour = 0, layerWord = 0;
    Get_Line_Attr_Full(n, style, colour, layerWord);
    const std::string name = frametest::layerNameOfWord(layerWord);
    if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(name);
  }
  std::string text;
  for (const std::string& l : layers) text += l + ";";
  return text;
}

void reportDrawing(const std::string& key) {
  report(key + "Name", trimmed(std::string(Current_Drawing_Names.nameInStore.view())));
  report(key + "Lines", Drawing_Counts.inUse(yv::kLineClass));
  report(key + "LineLayers", lineLayers());
  std::string records;
  for (const std::string& l : frametest::importedRecordLines()) records += l + ";";
  report(key + "Records", records);
  report(key + "Dimensions", dimensionLines());
  report(key + "References", referenceLines());
  report(key + "Texts", textLines());
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

bool drawingEmpty() {
  for (int cls = 1; cls <= yv::kClassCount; ++cls)
    if (Drawing_Counts.inUse(cls) > 0) return false;
  return true;
}

// The drawings opened one after the other, each with its golden picture
// (none for the layer-set drawing: its picture is that of "MODEL" less two
// layers, and its records say so).
struct Stored {
  const char* name;
  const char* key;
  const char* picture;
};
constexpr Stored kStored[] = {
    {"MODEL", "model", "dxf_annotation_model.png"},
    {"Plan", "plan", "dxf_annotation_plan.png"},
    {"Detail", "detail", "dxf_annotation_detail.png"},
    {"1", "layerSet", nullptr},
};
constexpr int kStoredCount = static_cast<int>(std::size(kStored));

int& opened() {
  static int n = 0;
  return n;
}

void openNext();

// The name of the drawing an open waits for; empty when none was chosen.
std::string& awaited() {
  static std::string name;
  return name;
}
bool& gaveUp() {
  static bool given = false;
  return given;
}

// The store's drawings as the list shows them; the one of the name is
// chosen (none when it is not there: Escape, and the drawing stays), and
// the drawing keeps its own scale.
void chooseInList(const std::string& key, const std::string& name) {
  yv::test::lookAtDialog([key, name](int row) {
    std::string shown;
    int line = 0, chosen = 0;
    for (const std::string& l : yv::test::linesShown(row, kDlgList, kStoreList)) {
      ++line;
      if (trimmed(l).empty()) continue;
      shown += trimmed(l) + ";";
      if (upper(trimmed(l)) == name) chosen = line;
    }
    report(key + "List", shown);
    yv::test::chooseInDialog(chosen);
    if (chosen == 0) {
      gaveUp() = true;
      return;
    }
    awaited() = name;
    yv::test::lookAtDialog([](int row2) {
      const std::vector<std::string> texts = yv::test::textsShown(row2);
      if (!texts.empty() && texts[0] == "Question")
        yv::test::clickInDialog(yv::prompt_form::kNo);  // Keep the current scale? No
    });
  });
}

// The open has ended: the drawing of the name is in hand (a question
// about the scale may not have come), or the list was left.
bool openEnded() {
  if (gaveUp()) return true;
  return upper(trimmed(std::string(Current_Drawing_Names.nameInStore.view()))) == awaited();
}

// File > New (the unsaved drawing goes), then File > Open > Sub-Drawing:
// the store's name typed, the drawing chosen in the store's list.
void openStored() {
  // A drawing changed since it was read is cleared only after a Yes.
  yv::test::lookAtDialog([](int row) {
    const std::vector<std::string> texts = yv::test::textsShown(row);
    if (!texts.empty() && texts[0] == "Question") yv::test::clickInDialog(yv::prompt_form::kOk);
  });
  yv::test::postMenuCommand(kNewDrawing);
  frametest::runWhen(drawingEmpty, [] {
    yv::test::runWhenIdle([] {
      yv::test::clearDialogScript();  // no question came
      const Stored& d = kStored[opened()];
      const std::string key = d.key, name = upper(d.name);
      yv::test::answerInDialog(storePath());
      chooseInList(key, name);
      awaited().clear();
      gaveUp() = false;
      yv::test::postMenuCommand(kOpenSubDrawing);
      frametest::runWhen(openEnded, [] {
        yv::test::runWhenIdle([] {
          yv::test::clearDialogScript();  // no question about the scale came
          const Stored& d = kStored[opened()];
          reportDrawing(d.key);
          if (d.picture == nullptr) {
            ++opened();
            openNext();
            return;
          }
          // Seen whole, as View > Zoom to Fit shows it.
          yv::test::postMenuCommand(kZoomToFit);
          yv::test::runWhenIdle([] {
            const Stored& shown = kStored[opened()];
            report(std::string(shown.key) + "Picture",
                   yv::test::drawingWindowDifference(reference(shown.picture)));
            ++opened();
            openNext();
          });
        });
      });
    });
  });
}

void openNext() {
  if (opened() >= kStoredCount) {
    leave();
    return;
  }
  openStored();
}

bool imported() { return said().find("Time taken: ") != std::string::npos; }

void openAnnotated() {
  yv::test::runWhenIdle([] {
    writeFiles();
    opened() = 0;
    yv::test::answerInDialog(folder() + "/" + kDrawing);
    // Paper space on, and one drawing for the layers of each viewport.
    yv::test::clickInDialog(yv::dwg_options::kPaperSpaceBox);
    yv::test::clickInDialog(yv::dwg_options::kViewportSubdBox);
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(imported, [] {
      yv::test::runWhenIdle([] {
        report("said", said());
        report("store", fs::exists(storePath()) ? 1 : 0);
        reportDrawing("imported");
        openNext();
      });
    });
  });
}

// Whether the text holds the part.
bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The reference lines of a drawing, one each.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line, ';');)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

class DxfAnnotationLayoutsRun : public frametest::ProgramRunBase {
 protected:
  static std::map<std::string, std::string>& seen() {
    static std::map<std::string, std::string> r;
    return r;
  }
  // One run for the whole suite: the import and the four opens take the
  // program a while, and every test looks at another part of what it saw.
  void SetUp() override {
    frametest::ProgramRunBase::SetUp();
    static bool ran = false;
    if (ran) return;
    ran = true;
    folder() = work();
    fs::create_directories(folder());
    fs::remove(frametest::reportFile());
    EXPECT_EXIT(run({"yorvane"}, openAnnotated), ExitedWithCode(0), "");
    seen() = reported();
  }
  const std::string& at(const std::string& key) {
    static const std::string none = "(not reported)";
    const auto found = seen().find(key);
    return found == seen().end() ? none : found->second;
  }
};

TEST_F(DxfAnnotationLayoutsRun, TheImportEndsOnModelWithEveryDrawingInItsStore) {
  ASSERT_EQ(at("store"), "1") << "no import store in the work folder";
  EXPECT_EQ(at("importedName"), "MODEL") << "the import ends on the model space";
  // The store's list: the two layouts, the model space and the drawing of
  // the layers the viewport of "Plan" shows.
  for (const Stored& d : kStored) {
    SCOPED_TRACE(d.name);
    std::vector<std::string> listed = linesOf(at(std::string(d.key) + "List"));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"1", "DETAIL", "MODEL", "PLAN"}));
    EXPECT_EQ(upper(at(std::string(d.key) + "Name")), upper(d.name)) << "not opened";
  }
}

TEST_F(DxfAnnotationLayoutsRun, TheEndReportNamesThePaperSpaceAndTheLayerSets) {
  const std::string& s = at("said");
  EXPECT_TRUE(holds(s, "Paper-space layers were found/")) << s;
  const std::size_t sets = s.find("Layer-set drawings made:");
  ASSERT_NE(sets, std::string::npos) << s;
  EXPECT_EQ(s.substr(sets, s.find('/', sets) - sets), "Layer-set drawings made: 1") << s;
  EXPECT_TRUE(holds(s, "Press a key to continue/")) << s;
  // Every kind of the file has its converter now.
  for (const char* kind : {"DIMENSION", "LEADER", "TOLERANCE", "VIEWPORT"})
    EXPECT_FALSE(holds(s, std::string(" ") + kind + "/")) << kind << " in " << s;
  EXPECT_FALSE(holds(s, "Not translated yet")) << s;
  // Every rebuilt dimension is drawn.
  EXPECT_FALSE(holds(s, "Dimension not drawn")) << s;
  EXPECT_FALSE(holds(s, "All points at the same place")) << s;
}

// The dimensions the program's kinds express are its own dimension
// records, chained to the points they measure (walls' corners shared).
TEST_F(DxfAnnotationLayoutsRun, RotatedAlignedAndAngularDimensionsAreRebuiltAsRecords) {
  const std::vector<std::string> expected = {
      // Rotated at 90 degrees: 3010000 + 9000 in both direction words.
      "DIM kind=4 dir=3019000 ref2=3019000 texts=100 further=2 DIMS (110.000,0.000,0.000)"
      "|(100.000,0.000,0.000)|(100.000,40.000,0.000)",
      "DIM kind=4 dir=3001200 ref2=3001200 texts=100 further=2 DIMS (94.343,34.343,0.000)"
      "|(100.000,40.000,0.000)|(80.000,60.000,0.000)",
      // Angular between two lines: the arc point, the far ends and the
      // vertex where the two lines meet.
      "DIM kind=7 dir=3010000 ref2=3001200 texts=100 further=3 DIMS (94.000,46.000,0.000)"
      "|(80.000,60.000,0.000)|(100.000,40.000,0.000)|(100.000,0.000,0.000)",
      "DIM kind=7 dir=3010000 ref2=3001200 texts=100 further=3 DIMS (12.000,12.000,0.000)"
      "|(0.000,30.000,0.000)|(0.000,0.000,0.000)|(30.000,0.000,0.000)",
  };
  for (const char* key : {"imported", "model", "layerSet"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(linesOf(at(std::string(key) + "Dimensions")), expected);
  }
  // The layouts hold no dimension.
  EXPECT_EQ(at("planDimensions"), "");
  EXPECT_EQ(at("detailDimensions"), "");
}

// The reference symbols of the dimensions shown through their blocks, in
// file order, up to their scales.
constexpr const char* kDimensionBlocks[] = {
    "REF DIMS \"DF3\\XD5.DF3|\" at (0.000,0.000,0.000) scale 1.000,1.000,1.000",
    "REF DIMS \"DF3\\XD6.DF3|\" at (0.000,0.000,0.000) scale 1.000,1.000,1.000",
    "REF DIMS \"DF3\\XD7.DF3|\" at (0.000,0.000,0.000) scale 1.000,1.000,1.000",
};

// Each line begins with the line expected at its place.
void expectStarts(const std::vector<std::string>& lines, const std::vector<std::string>& starts) {
  ASSERT_EQ(lines.size(), starts.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].substr(0, starts[i].size()), starts[i]);
}

// Diameter, radius and ordinate dimensions are shown through their blocks,
// the leader is a curve with its arrow at the first vertex, and the
// frame's cells are lines and texts.
TEST_F(DxfAnnotationLayoutsRun, TheOtherAnnotationsOfModelSpace) {
  std::vector<std::string> expected(std::begin(kDimensionBlocks), std::end(kDimensionBlocks));
  expected.push_back("REF NOTES \"DIMARROW|\" at (56.000,33.000,0.000) scale 2.500,2.500,");
  expectStarts(linesOf(at("modelReferences")), expected);
  const std::string& records = at("modelRecords");
  EXPECT_TRUE(
      holds(records, "CURVE NOTES kind=6 points=3 (56.000,33.000,0.000) (76.000,50.000,0.000)"))
      << records;
  const std::string& texts = at("modelTexts");
  for (const char* t : {"NOTES:LIVING;", "DIMS:0.5;", "DIMS:A;"})
    EXPECT_TRUE(holds(texts, t)) << t << " in " << texts;
  EXPECT_EQ(at("modelLineLayers"), "WALLS;DOORS;NOTES;FURNITURE;DIMS;");
  // The table and the stool keep their layer.
  for (const char* circle : {"CIRCLE FURNITURE (50.000,25.000,0.000) r=10.000",
                             "CIRCLE FURNITURE (20.000,45.000,0.000) r=5.000"})
    EXPECT_TRUE(holds(records, circle)) << circle << " in " << records;
}

// "1" is "MODEL" without the layers the viewport of "Plan" freezes: their
// lines, curves and texts are not in it.
TEST_F(DxfAnnotationLayoutsRun, TheLayerSetDrawingLeavesOutTheFrozenLayers) {
  EXPECT_EQ(at("layerSetLineLayers"), "WALLS;FURNITURE;DIMS;");
  EXPECT_FALSE(holds(at("layerSetRecords"), "NOTES")) << at("layerSetRecords");
  EXPECT_FALSE(holds(at("layerSetTexts"), "NOTES:")) << at("layerSetTexts");
  // The dimensions' blocks stay; the leader's arrow on "NOTES" goes.
  expectStarts(linesOf(at("layerSetReferences")),
               std::vector<std::string>(std::begin(kDimensionBlocks), std::end(kDimensionBlocks)));
}

struct Layout_Case {
  const char* key;
  const char* title;
  const char* shown;   // the drawing its viewport shows
  const char* placed;  // insertion point and scales
  const char* window;  // x1, x2, y1, y2 of the viewport on the layout
  bool byCircle;       // clipped by a circle of the layout, else by its border
};
constexpr Layout_Case kLayouts[] = {
    {"plan", "P_S_TITLE:PLAN;", "ANNOTATE|1", "at (113.750,116.250,0.000) scale 1.750,1.750,1.750",
     "window 90.000,330.000,90.000,230.000", false},
    {"detail", "P_S_TITLE:DETAIL;", "ANNOTATE|MODEL",
     "at (10.000,50.000,0.000) scale 4.000,4.000,4.000", "window 130.000,290.000,70.000,230.000",
     true},
};

// Each layout holds its title and one reference symbol on "_MODEL_SPACE"
// for its viewport (none for the overall one), at the viewport's scale.
TEST_F(DxfAnnotationLayoutsRun, EachLayoutShowsItsViewportThroughAReferenceSymbol) {
  for (const Layout_Case& c : kLayouts) {
    SCOPED_TRACE(c.key);
    const std::string key = c.key;
    EXPECT_EQ(at(key + "Texts"), c.title);
    EXPECT_EQ(at(key + "Lines"), "0");
    const std::vector<std::string> refs = linesOf(at(key + "References"));
    ASSERT_EQ(refs.size(), 1u) << at(key + "References");
    const std::string& ref = refs[0];
    EXPECT_TRUE(holds(ref, "REF _MODEL_SPACE \"")) << ref;
    EXPECT_TRUE(holds(ref, std::string(c.shown) + "\" ")) << ref;
    EXPECT_TRUE(holds(ref, c.placed)) << ref;
    EXPECT_TRUE(holds(ref, c.window)) << ref;
    const std::string& records = at(key + "Records");
    if (c.byCircle) {
      // Word 7 names the circle's outline, a closed curve of 72 sides
      // beside the layout's circle itself.
      const std::size_t clip = ref.find("clip=");
      const int word = std::atoi(ref.c_str() + clip + 5);
      EXPECT_GT(word, yv::kCurveWordBase) << ref;
      EXPECT_LE(word, yv::kCircleWordBase) << ref;
      EXPECT_TRUE(holds(records, "CIRCLE P_S_TITLE (210.000,150.000,0.000) r=70.000")) << records;
      EXPECT_TRUE(holds(records, "CURVE P_S_TITLE kind=6 points=73 (280.000,150.000,0.000)"))
          << records;
      EXPECT_EQ(linesOf(records).size(), 4u) << "a circle, its outline, no lines, no planes";
    } else {
      // Word 7 names the viewport's border, a closed curve of five points.
      const std::size_t clip = ref.find("clip=");
      const int word = std::atoi(ref.c_str() + clip + 5);
      EXPECT_GT(word, yv::kCurveWordBase) << ref;
      EXPECT_LE(word, yv::kCircleWordBase) << ref;
      EXPECT_TRUE(holds(records, "CURVE P_S_TITLE ")) << records;
      EXPECT_TRUE(holds(records, " points=5 (90.000,90.000,0.000) (90.000,90.000,0.000)"))
          << records;
    }
  }
}

// The drawings as the program draws them once opened.
TEST_F(DxfAnnotationLayoutsRun, ModelAndBothLayoutsLookAsTheirPictures) {
  for (const Stored& d : kStored) {
    if (d.picture == nullptr) continue;
    SCOPED_TRACE(d.name);
    EXPECT_EQ(at(std::string(d.key) + "Picture"), "");
  }
}

}  // namespace
