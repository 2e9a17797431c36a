// Programs that have undo show every layer, read and set the three reals of
// entities, ask the desktop's program for a file type, search and list
// files by their text, cut planes along lines, set margins, read window and
// screen sizes and make folders.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/directories.h"
#include "console/drawing_counts.h"
#include "database/journal.h"
#include "database/layers.h"
#include "graphics/device_records.h"
#include "graphics/viewports.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "kirn/tests/kirn_entity_run.h"

namespace ops520test {

using namespace yv::test;

constexpr int kEmpty = 19;

class Ops520Run : public KirnEntityRun {
 protected:
  int runOnce(const std::string& body, const std::string& strings = "") {
    static int serial = 0;
    return run(strings + "reserve 20\n" + body + "end\n", "OPS520_" + std::to_string(++serial));
  }
  static std::string text(int cell) { return yv::kirn::poolText(cellInt(cell)); }
  // A string constant of the listing holding the text (backslashes doubled).
  static std::string constant(const std::string& name, const std::string& text) {
    std::string escaped;
    for (char ch : text) escaped += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    return ".string " + name + " \"" + escaped + "\"\n";
  }
};

// 520 sets the word and leaves v; with it set, undo first switches every
// layer on, so a step on a hidden layer is seen being undone.
TEST_F(Ops520Run, UndoShowsEveryLayerWhileTheWordIsSet) {
  constexpr int kHiddenLayer = 1;
  for (int v : {0, 1, -2}) {
    SCOPED_TRACE(v);
    ASSERT_EQ(runOnce("push " + std::to_string(v) +
                      "\nop 520 0\npushr 1.0\npushr 1.0\npushr 0.0\nleag 0\nop 100 0\n"),
              1)
        << allShown();
    EXPECT_EQ(Undo_Show_All_Word.value, v);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    Set_Layer_State(kHiddenLayer, 0);
    Undo_Steps(1);
    EXPECT_EQ(inUse(yv::kPointClass), 0) << "the point was taken back";
    EXPECT_EQ((Layer_Table.state[kHiddenLayer] & 1) != 0, v != 0);
  }
}

// 522 then 521 gives back the three reals of a circle; a line gives zeros;
// both leave e.
TEST_F(Ops520Run, EntityVectorsSetAndRead) {
  const int circle = makeCircle(makePoint(0, 0), makePoint(10, 0));
  const int line = makeLine(makePoint(0, 20), makePoint(10, 20));
  const struct {
    const char* what;
    int ref;
    double want[3];
  } cases[] = {{"circle", -(50000000 + circle), {0.5, -2.0, 30.0}}, {"line", -line, {0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string e = "push " + std::to_string(c.ref) + "\n";
    ASSERT_EQ(runOnce(e + "pushr 0.5\npushr -2.0\npushr 30.0\nop 522 0\n" + e +
                      "leag 3\nleag 4\nleag 5\nop 521 0\n"),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 2);
    EXPECT_EQ(cellInt(kEmpty + 1), c.ref);
    EXPECT_EQ(cellInt(kEmpty + 2), c.ref);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(cellReal(3 + k), c.want[k]) << k;
  }
}

// 526 sets the margins (x stays); 527 gives the window less them, 528 the
// screen.
TEST_F(Ops520Run, MarginsAndSizes) {
  Device_State.clientWidth = 800;
  Device_State.clientHeight = 600;
  Device_State.screenWidth = 1920;
  Device_State.screenHeight = 1080;
  ASSERT_EQ(runOnce("push 30\npush 12\nop 526 0\nleag 0\nleag 1\nop 527 0\nleag 2\nleag 3\n"
                    "op 528 0\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(kEmpty + 1), 30);
  int mx = 0, my = 0;
  get_window_margins(mx, my);
  EXPECT_EQ(mx, 30);
  EXPECT_EQ(my, 12);
  EXPECT_EQ(cellInt(0), 770);
  EXPECT_EQ(cellInt(1), 588);
  EXPECT_EQ(cellInt(2), 1920);
  EXPECT_EQ(cellInt(3), 1080);
}

// 525 cuts a square plane along a line across it: two new planes, flag 0.
// A plane whose outline cannot be taken leaves n in the flag's place.
TEST_F(Ops520Run, PlanesCutAlongALine) {
  std::vector<int> corners;
  for (auto [x, y] : {std::pair{0, 0}, {80, 0}, {80, 80}, {0, 80}})
    corners.push_back(makePoint(x, y));
  corners.push_back(corners.front());
  const int plane = makePlane(corners);
  const int line = makeLine(makePoint(40, -10), makePoint(40, 90));
  const struct {
    const char* what;
    int plane;
    int flag;  // -1: n stays
    int planesAfter;
  } cases[] = {{"no plane there", 0, -1, 1}, {"the square", plane, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(runOnce("leag 0\npush 0\nsti\nleag 1\npush 0\nsti\npush " + std::to_string(line) +
                      "\npush " + std::to_string(c.plane) + "\nleag 0\nleag 1\nop 525 0\n"),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.flag == -1 ? line : c.flag);
    EXPECT_EQ(inUse(yv::kPlaneClass), c.planesAfter);
    EXPECT_EQ(cellInt(0) != 0 && cellInt(1) != 0, c.flag == 0);
  }
}

// 529: folders in the drive form or as absolute Linux paths are made with
// every missing folder above them; any other name gives -1 and makes
// nothing; f stays.
TEST_F(Ops520Run, FoldersAreMadeOnlyFromRootedPaths) {
  char buffer[256] = {};
  int size = sizeof buffer;
  getTempDir(buffer, size);
  const std::string driveFolder = std::string(buffer) + folder.filename().string();
  std::ofstream(folder / "plain.txt") << "x";
  const struct {
    const char* what;
    std::string name;
    int r;
    std::filesystem::path made;  // empty: nothing is made
  } cases[] = {
      {"drive form, two levels new", driveFolder + "\\JOBS\\PLAN", 0, folder / "JOBS" / "PLAN"},
      {"drive form, there already", driveFolder + "\\JOBS", 0, folder / "JOBS"},
      {"absolute Linux path", (folder / "linux" / "deep").string(), 0, folder / "linux" / "deep"},
      {"no drive", "RELATIVE\\NEW", -1, {}},
      {"below a file", (folder / "plain.txt" / "sub").string(), -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(runOnce("push F\nleag 0\nop 529 0\n", constant("F", c.name)), 1) << allShown();
    EXPECT_EQ(cellInt(0), c.r);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_TRUE(c.made.empty() || std::filesystem::is_directory(c.made)) << c.made;
  }
  EXPECT_FALSE(std::filesystem::exists("RELATIVE"));
}

// ---- 524: file search and listing

class Ops524Files : public Ops520Run {
 protected:
  void SetUp() override {
    Ops520Run::SetUp();
    std::filesystem::create_directories(folder / "docs");
    for (auto [name, text] : {std::pair{"A.TXT", "the relay K1\n"},
                              {"B.TXT", "a wire\n"},
                              {"C.TXT", "Relay K2\n"},
                              {"D.DAT", "relay\n"}})
      std::ofstream(folder / "docs" / name) << text;
  }
  std::string docs() const { return (folder / "docs").string() + "/"; }
  // v's text first; then f, p, a, t, m and k.
  int search(const std::string& v, const std::string& after, int m, int k) {
    return runOnce("leag 0\npush V\nsti\nleag 0\npush F\npush P\npush A\npush T\npush " +
                       std::to_string(m) + "\npush " + std::to_string(k) + "\nop 524 0\n",
                   constant("V", v) + constant("F", docs()) + constant("P", "*.TXT") +
                       constant("A", after) + constant("T", "relay"));
  }
};

TEST_F(Ops524Files, StepsToTheNextFileHoldingTheText) {
  const struct {
    const char* what;
    std::string after;
    int m, k;
    int st;
    std::string v;
  } cases[] = {
      {"from the start, case ignored", "", 1, 0, 0, "A.TXT"},
      {"after A, case ignored", "A.TXT", 1, 0, 0, "C.TXT"},
      {"after A, case exact", "A.TXT", 1, 1, 1, "KEPT"},
      {"descending from the end", "", -1, 0, 0, "C.TXT"},
      {"a refused mode", "", 5, 0, 2, "KEPT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(search("KEPT", c.after, c.m, c.k), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.st);
    EXPECT_NE(text(0).find(c.v), std::string::npos) << text(0);
  }
}

TEST_F(Ops524Files, ListsEveryFileHoldingTheTextIntoTheNamedFile) {
  const std::string listing = (folder / "LIST.OUT").string();
  ASSERT_EQ(search(listing, "", 11, 0), 1) << allShown();
  EXPECT_EQ(cellInt(kEmpty + 1), 2);
  EXPECT_EQ(text(0), listing);
  std::ifstream in(listing);
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(written.find("A.TXT"), std::string::npos);
  EXPECT_NE(written.find("C.TXT"), std::string::npos);
  EXPECT_EQ(written.find("B.TXT"), std::string::npos);
  // Nothing found: the listing is made anew and empty, not left as it was.
  ASSERT_EQ(runOnce("leag 0\npush V\nsti\nleag 0\npush F\npush P\npush A\npush T\npush 11\n"
                    "push 0\nop 524 0\n",
                    constant("V", listing) + constant("F", docs()) + constant("P", "*.NONE") +
                        constant("A", "") + constant("T", "relay")),
            1)
      << allShown();
  EXPECT_EQ(cellInt(kEmpty + 1), 0);
  EXPECT_TRUE(std::filesystem::exists(listing));
  EXPECT_EQ(std::filesystem::file_size(listing), 0u);
}

// ---- 523: the desktop's program for a file type

class Ops523Desktop : public Ops520Run {
 protected:
  void SetUp() override {
    Ops520Run::SetUp();
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
      const char* was = getenv(name);
      saved_.push_back({name, was ? std::optional<std::string>(was) : std::nullopt});
    }
    const std::string share = (folder / "share").string(), config = (folder / "config").string();
    setenv("XDG_DATA_HOME", share.c_str(), 1);
    setenv("XDG_DATA_DIRS", share.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", config.c_str(), 1);
    std::filesystem::create_directories(folder / "share" / "mime");
    std::filesystem::create_directories(folder / "share" / "applications");
    std::filesystem::create_directories(folder / "config");
    write("share/mime/globs2",
          "50:application/x-yvplan:*.yvp\n50:application/x-yvquoted:*.yvq\n50:text/x-n:*.yvn\n");
    write("config/mimeapps.list",
          "[Default Applications]\napplication/x-yvplan=plan.desktop\n"
          "application/x-yvquoted=quoted.desktop\n");
    write("share/applications/plan.desktop",
          "[Desktop Entry]\nType=Application\nExec=planview --show %f\n");
    write("share/applications/quoted.desktop",
          "[Desktop Entry]\nType=Application\nExec=\"/opt/plan view/pv\" --open %f\n");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    Ops520Run::TearDown();
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(Ops523Desktop, TheTypesProgramOrStatusOne) {
  const struct {
    const char* extension;
    int st;
    const char* program;
  } cases[] = {{".YVP", 0, "planview --show"},
               {"yvp", 0, "planview --show"},
               {".yvq", 0, "\"/opt/plan view/pv\""},
               {".yvn", 1, ""},
               {".none", 1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    ASSERT_EQ(runOnce("leag 0\npush X\nop 523 0\n", constant("X", c.extension)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.st);
    EXPECT_EQ(text(0), c.program);
  }
}

}  // namespace ops520test
