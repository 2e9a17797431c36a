// A KIRN program's own dialog and menu in the running program, headless,
// every step as the user takes it: ASKMENU (shell/tests/data/kirn/
// ASKMENU.KAS) assembled into the work folder, QUADRECT into the program
// folder under procedure 7 of KIRNPROC.INI. Options > Kirn, the type USER
// and ASKMENU chosen in the picker; its dialog answered: a name typed into
// the edit box, a material into the combo box, OK. The program keeps the
// answers in its settings file and puts the menu Tools2 on the menu bar;
// Tools2 > Rectangle from the bar runs QUADRECT: its prompt dialog is
// answered (width, height, lean), the first corner clicked, and the
// leaning quadrilateral it draws is squared up by the four-point rectangle
// on its four corners clicked in turn; the right button ends that, and the
// print dialogs send the drawing to the "PDF file" printer. The settings
// file, the menu bar, the rectangle's points and lines, the PDF (read back
// by Ghostscript, the interpreter the print layer converts with) and the
// picture of ASKMENU's dialog are checked.
//
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file. YV_UPDATE_REFERENCES=1 writes the references anew.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "graphics/input_state.h"
#include "gui/dialog_script.h"
#include "gui/dialog_test_picture.h"
#include "gui/application_dialogs.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "gui/message_line_test_input.h"
#include "gui/run_time_menus.h"
#include "shell/program_run_state.h"
#include "shell/tests/command_output.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/print_run_steps.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace {

namespace fs = std::filesystem;
using frametest::hundredths;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOptionsKirn = 571;
// The picker's entries: the type USER, then the work folder's one program.
constexpr int kUser = 1, kAskMenu = 1;
// ASKMENU's controls.
constexpr int kOkButton = 1;
constexpr const char* kName = "Bracket";
constexpr const char* kMaterial = "Brass";
// QUADRECT's prompt dialog: width, height and lean, items 1 to 3.
constexpr const char* kDefinition =
    "##TITLE\nQuadrilateral\n##ITEMS\n 3\n##TYPE\n 2\n 2\n 2\n##PROMPTS\nWidth\nHeight\nLean\n"
    "##DEFAULT\n200.\n120.\n40.\n##RANGE\n              1.           2000.\n"
    "              1.           2000.\n\n";
constexpr double kWidth = 240, kHeight = 160, kLean = 60;
// The first corner, in client pixels of the drawing window.
constexpr int kFirstCorner[2] = {120, 330};
constexpr int kProcedure = 7;
constexpr int kRightButton = 2;

std::string reference(const std::string& name) { return std::string(YV_TEST_DATA) + "/" + name; }

struct Run_Files {
  std::string pdf;
};
Run_Files& files() {
  static Run_Files f;
  return f;
}

// The four corners of the quadrilateral the program draws, in model units,
// from the first one clicked: a, b, c, d.
struct Corners {
  double x[4] = {}, y[4] = {};
  int clicks = 0;
};
Corners& corners() {
  static Corners c;
  return c;
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool ringEmpty() { return Input_State.eventRead == Input_State.eventWrite; }
bool pointerWaits() { return Input_State.waitingForLocator != 0 && ringEmpty() && answered(); }
bool idleAfterRun() {
  return Program_Run_State.state == 0 && Input_State.waitingForLocator == 0 && answered();
}
// The menu item's program has ended once its bar is offered again: the
// print pumps the window messages meanwhile.
bool itemRunEnded() { return idleAfterRun() && guiKirnMenuGreyed() == 0; }

template <class Texts>
std::string joined(const Texts& texts) {
  std::string text;
  for (const std::string& t : texts) text += t + "|";
  return text;
}

// Options > Kirn, USER and ASKMENU; the dialog answered and pictured with
// the answers in it; the picker, which comes again, left with Escape.
void startTheProgram() {
  yv::test::recordMessageLine();
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kAskMenu);
  // The keyboard is on the empty name field; Tab goes on to the
  // material's field.
  yv::test::typeKeysInDialog(kName);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Tab);
  yv::test::typeKeysInDialog(kMaterial);
  yv::test::lookAtDialog([](int row) {
    report("dialogPicture",
           yv::test::dialogWindowDifference(row, reference("kirn_part_dialog.png")));
  });
  yv::test::clickInDialog(kOkButton);
  yv::test::chooseInDialog(0);
  report("chosen", yv::test::chooseMainMenuItem(kOptionsKirn));
}

// The menu bar as the program left it; Tools2 > Rectangle chosen on it,
// with the prompt dialog's answers ready.
void chooseTheProgramsItem() {
  report("askMenuEnded", 1);
  report("bar", joined(yv::test::mainMenuBarTitles()));
  const int command = yv::test::mainMenuCommand("Tools2", "Rectangle");
  report("command", command);
  // The dialog opens with the keyboard on OK: Tab past Cancel to the first
  // field, then field by field, each one's proposed text selected.
  yv::test::pressKeyInDialog(yv::test::DialogKey::Tab);
  for (double value : {kWidth, kHeight, kLean}) {
    yv::test::pressKeyInDialog(yv::test::DialogKey::Tab);
    yv::test::typeKeysInDialog(std::to_string(static_cast<int>(value)));
  }
  yv::test::clickInDialog(kDlgOkId);
  report("itemChosen", yv::test::chooseMainMenuItem(command));
}

// The first corner clicked; the others follow from the answers.
void clickFirstCorner() {
  Corners& c = corners();
  frametest::clientToModel(kFirstCorner[0], kFirstCorner[1], c.x[0], c.y[0]);
  c.x[1] = c.x[0] + kWidth, c.y[1] = c.y[0];
  c.x[2] = c.x[0] + kWidth + kLean, c.y[2] = c.y[0] + kHeight;
  c.x[3] = c.x[0] + kLean, c.y[3] = c.y[0] + kHeight;
  for (int i = 0; i < 4; ++i)
    report("corner" + std::to_string(i), hundredths(c.x[i]) + "," + hundredths(c.y[i]));
  yv::test::clickInDrawingWindow(kFirstCorner[0], kFirstCorner[1]);
}

// The rectangle's next corner, a, b, c and d in turn, where it is drawn.
void clickNextCorner() {
  Corners& c = corners();
  int cx = 0, cy = 0;
  frametest::modelToClient(c.x[c.clicks], c.y[c.clicks], cx, cy);
  ++c.clicks;
  if (c.clicks == 1) report("drawn", frametest::liveLinesText());
  yv::test::clickInDrawingWindow(cx, cy);
}

// The rectangle asks for the next four: the right button ends it, and the
// print that follows goes to the "PDF file" printer.
void endTheRectangle() {
  report("squared", frametest::liveLinesText());
  frametest::answerPrintIntoPdfFile(files().pdf);
  yv::test::clickInDrawingWindow(kFirstCorner[0], kFirstCorner[1], kRightButton);
}

void afterTheRun() {
  report("pdf", fs::exists(files().pdf) ? 1 : 0);
  report("lines", joined(yv::textWindowLines()));
  report("reached", "end");
  report("barAfter", joined(yv::test::mainMenuBarTitles()));
  // The program's bar has no File menu: the user leaves by the close box.
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMainWindowClose();
}

bool pointerWaitsForCorner() { return pointerWaits() && corners().clicks < 4; }

void runTheDialogAndTheMenu() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; }, startTheProgram},
      {idleAfterRun, chooseTheProgramsItem},
      {pointerWaits, clickFirstCorner},
      {pointerWaitsForCorner, clickNextCorner},
      {pointerWaitsForCorner, clickNextCorner},
      {pointerWaitsForCorner, clickNextCorner},
      {pointerWaitsForCorner, clickNextCorner},
      {pointerWaits, endTheRectangle},
      {itemRunEnded, afterTheRun},
  };
  frametest::runStages(kStages);
}

// ---- the test side

class KirnDialogMenuRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    fs::create_directories(work());
    assemble("ASKMENU", work());
    assemble("QUADRECT", install());
    std::ofstream(installFile("KIRNPROC.INI")) << "[KirnProc]\n" << kProcedure << "=QUADRECT\n";
    std::ofstream(root() + "/QUADRECT.DEF", std::ios::binary) << kDefinition;
    files().pdf = root() + "/squared up.pdf";
  }
  static void assemble(const std::string& name, const std::string& folder) {
    std::ifstream in(reference("kirn/" + name + ".KAS"));
    const std::string listing((std::istreambuf_iterator<char>(in)), {});
    const auto a = yv::kirnasm::assemble(listing);
    ASSERT_TRUE(a.ok) << name << ": " << a.error;
    std::ofstream(folder + "/" + name + ".Y2X", std::ios::binary) << a.y2x;
    std::ofstream(folder + "/" + name + ".MAP", std::ios::binary) << a.map;
  }
};

struct Point {
  double x = 0, y = 0;
};

// "x1,y1>x2,y2;" per line in hundredths, as live lines are reported.
std::vector<std::pair<Point, Point>> linesOf(const std::string& text) {
  std::vector<std::pair<Point, Point>> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    double v[4] = {};
    char* end = const_cast<char*>(text.c_str() + at);
    for (double& d : v) {
      d = std::strtod(end, &end) / 100.0;
      ++end;  // the ',', '>' or ';' after it
    }
    lines.push_back({{v[0], v[1]}, {v[2], v[3]}});
    at = static_cast<std::size_t>(end - text.c_str());
  }
  return lines;
}

double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The page of the PDF as Ghostscript draws it, at 20 dots per inch.
::testing::AssertionResult pdfPageLooksLike(const std::string& pdf, const std::string& png,
                                            const char* referencePng) {
  const std::string command =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r20 '-sOutputFile=" + png + "' '" + pdf +
      "' 2>&1";
  const std::string said = xserver::output(command);
  if (!fs::exists(png)) return ::testing::AssertionFailure() << command << ": " << said;
  frametest::Page_Comparison c;
  ::testing::AssertionResult same = frametest::pictureMatchesReference(png, referencePng, c);
  if (same && c.inked == 0) return ::testing::AssertionFailure() << "an empty page";
  return same;
}

TEST_F(KirnDialogMenuRun, TheProgramsDialogAndMenuLeadToASquaredUpPrintedDrawing) {
  if (!xserver::have("gs")) GTEST_SKIP() << "Ghostscript is needed";
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(runTheDialogAndTheMenu); }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("askMenuEnded"))
      << "ASKMENU did not end; reported: " << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("chosen"), "1");
  EXPECT_EQ(r.at("dialogPicture"), "");
  // The settings file holds the answers as typed.
  const std::string settings = read(work() + "/ASKMENU.INI");
  EXPECT_NE(settings.find("[Part]"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Name=Bracket"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Material=Brass"), std::string::npos) << settings;
  // The program's bar: Tools2 alone, its item a program command.
  EXPECT_EQ(r.at("bar"), "Tools2|");
  EXPECT_GE(std::atoi(r.at("command").c_str()), 10000);
  EXPECT_EQ(r.at("itemChosen"), "1");
  ASSERT_TRUE(r.count("drawn")) << "QUADRECT drew nothing; reported: "
                                << ::testing::PrintToString(r);
  // The leaning quadrilateral from the answers: ab, bc, cd, da.
  std::string expected;
  for (int i = 0; i < 4; ++i)
    expected += r.at("corner" + std::to_string(i)) + ">" +
                r.at("corner" + std::to_string((i + 1) % 4)) + ";";
  EXPECT_EQ(r.at("drawn"), expected);
  ASSERT_TRUE(r.count("squared")) << ::testing::PrintToString(r);
  // Squared up: the same four lines in order, now a rectangle about the
  // quadrilateral's centre.
  const auto sides = linesOf(r.at("squared"));
  ASSERT_EQ(sides.size(), 4u) << r.at("squared");
  for (int i = 0; i < 4; ++i) {
    const auto& side = sides[static_cast<std::size_t>(i)];
    const auto& next = sides[static_cast<std::size_t>((i + 1) % 4)];
    EXPECT_NEAR(side.second.x, next.first.x, 0.011) << "the sides meet at corner " << i + 1;
    EXPECT_NEAR(side.second.y, next.first.y, 0.011) << "the sides meet at corner " << i + 1;
    const double dx1 = side.second.x - side.first.x, dy1 = side.second.y - side.first.y;
    const double dx2 = next.second.x - next.first.x, dy2 = next.second.y - next.first.y;
    EXPECT_NEAR(dx1 * dx2 + dy1 * dy2, 0.0, 0.02 * std::hypot(dx1, dy1) * std::hypot(dx2, dy2))
        << "a right angle at corner " << i + 1 << ": " << r.at("squared");
  }
  const Point a = sides[0].first, c = sides[2].first;
  const Point centre{(a.x + c.x) / 2, (a.y + c.y) / 2};
  const double x0 = std::atof(r.at("corner0").c_str()) / 100.0;
  const double y0 = std::atof(r.at("corner0").c_str() + r.at("corner0").find(',') + 1) / 100.0;
  EXPECT_NEAR(centre.x, x0 + (kWidth + kLean) / 2, 0.02);
  EXPECT_NEAR(centre.y, y0 + kHeight / 2, 0.02);
  EXPECT_NEAR(distance(sides[0].first, sides[1].first), distance(sides[2].first, sides[3].first),
              0.02);
  ASSERT_EQ(r.count("reached"), 1u) << "the run did not end; " << ::testing::PrintToString(r);
  ASSERT_EQ(r.at("pdf"), "1") << r.at("lines");
  EXPECT_EQ(r.at("barAfter"), "Tools2|") << "the program's bar stays after its item's run";
  EXPECT_TRUE(pdfPageLooksLike(files().pdf, root() + "/page.png", "kirn_squared_up_page.png"));
}

}  // namespace
