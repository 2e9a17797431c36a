// A KIRN program's own dialog and menu on a desktop, driven by X input: the
// headless runs' ASKMENU (shell/tests/data/kirn/ASKMENU.KAS) assembled into
// the work folder; QUADRECT into a program folder of the test's own (the
// installation's files linked into it) under procedure 7 of its
// KIRNPROC.INI, with its prompt-dialog definition in the current folder.
// Options > Kirn, USER and ASKMENU pressed in the picker's lists; the name
// typed into the dialog's edit box, Tab, the material typed into its combo
// box, Enter for OK; Escape leaves the picker that comes again. The
// settings file holds the answers; the menu Tools2 that the program put on
// the bar is clicked open and its item Rectangle clicked: QUADRECT's prompt
// dialog takes the width, height and lean from the keyboard, the first
// corner is clicked, then the four corners of the leaning quadrilateral
// for the four-point rectangle, and the right button ends it; the print
// dialogs send the drawing to the "PDF file" printer. The drawing area
// shows the rectangle as its reference picture has it, and the PDF, read
// back by Ghostscript, holds one page with the drawing.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/tests/pdf_printer_road.h"
#include "platform/program_output.h"
#include "platform/window/test.h"
#include "shell/tests/command_output.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The first corner, from the drawing area's top left; one unit a pixel in
// a new drawing's view, the model's y upwards.
constexpr int kFirstX = 200, kFirstY = 420;
constexpr int kWidth = 240, kHeight = 160, kLean = 60;
constexpr int kProcedure = 7;
// Where the bar shows its first menu (the program's Tools2, alone on it),
// from the main window's corner; and the first item of a menu that opened,
// from the menu's corner.
constexpr int kFirstMenuX = 20, kFirstMenuY = 8, kFirstItemX = 30, kFirstItemY = 10;
constexpr const char* kDefinition =
    "##TITLE\nQuadrilateral\n##ITEMS\n 3\n##TYPE\n 2\n 2\n 2\n##PROMPTS\nWidth\nHeight\nLean\n"
    "##DEFAULT\n200.\n120.\n40.\n##RANGE\n              1.           2000.\n"
    "              1.           2000.\n\n";

class Kirn_Dialog_Menu_Road : public Pdf_Printer_Road {
 protected:
  void beforeStart(const std::string& work) override {
    const std::string own = session().workFolder() + "/install";
    const char* installed = std::getenv("YV_INSTALL_DIR");
    previousInstall_ = installed != nullptr ? installed : "";
    hadInstall_ = installed != nullptr;
    fs::create_directories(own);
    for (const auto& e : fs::directory_iterator(YV_INSTALL_DIR))
      fs::create_symlink(e.path(), own + "/" + e.path().filename().string());
    writeFile(own, "KIRNPROC.INI", "[KirnProc]\n" + std::to_string(kProcedure) + "=QUADRECT\n");
    const std::string cwd = session().workFolder() + "/cwd";
    fs::create_directories(cwd);
    writeFile(cwd, "QUADRECT.DEF", kDefinition);
    assemble("ASKMENU", work);
    assemble("QUADRECT", own);
    // The program started next finds its files in the folder of its own.
    ::setenv("YV_INSTALL_DIR", own.c_str(), 1);
  }
  void TearDown() override {
    Pdf_Printer_Road::TearDown();
    if (hadInstall_)
      ::setenv("YV_INSTALL_DIR", previousInstall_.c_str(), 1);
    else
      ::unsetenv("YV_INSTALL_DIR");
  }
  void assemble(const std::string& name, const std::string& folder) {
    const pl::ProgramRun assembly =
        pl::runProgram({std::string(YV_INSTALL_DIR) + "/kirnasm",
                        std::string(YV_SOURCE_DIR) + "/shell/tests/data/kirn/" + name + ".KAS",
                        folder + "/" + name + ".Y2X"});
    if (assembly.end != pl::ProgramRun::End::Exited || assembly.output.exitCode != 0)
      assemblyErrors_ += name + ": " + assembly.output.errors;
  }
  // The program's window with the title as it is now (its id 0 when none).
  Shown_Window shownTitled(const std::string& title) {
    for (const Shown_Window& w : session().windows())
      if (w.title == title && !w.overrideRedirect) return w;
    return {};
  }
  // Waits for the window with the title; fails, naming the step, when none
  // comes within the limit.
  Shown_Window waitForTitled(const std::string& title, const std::string& step) {
    Shown_Window w;
    session().waitUntil(
        [&] {
          w = shownTitled(title);
          return w.id != 0;
        },
        30s);
    EXPECT_NE(w.id, 0u) << "no window \"" << title << "\" for " << step << "; screenshot "
                        << session().saveScreenshot("no_" + title);
    if (w.id != 0) session().waitUntil([&] { return session().screen().focus() == w.id; }, 5s);
    return w;
  }
  // A click on the first item of the bar's first menu: the bar clicked
  // where the main window is now, then the menu that opens clicked where it
  // shows. Tried again when the menu does not show (a loaded window
  // manager may take the first click only to activate the window).
  void chooseFirstMenuItem(const std::string& step) {
    Desktop_Session& s = session();
    for (int attempt = 0; attempt < 3; ++attempt) {
      const auto before = s.windows();
      pl::Rect bar = s.mainWindow().rect;
      for (const Shown_Window& w : before)
        if (w.id == s.mainWindow().id) bar = w.rect;
      s.activate(s.mainWindow().id);
      s.click(bar.left + kFirstMenuX, bar.top + kFirstMenuY);
      Shown_Window menu;
      s.waitUntil(
          [&] {
            for (const Shown_Window& w : windowsAdded(before, s.windows()))
              if (w.overrideRedirect && w.rect.width() > 20) menu = w;
            return menu.id != 0;
          },
          5s);
      if (menu.id == 0) continue;
      s.settle();
      s.click(menu.rect.left + kFirstItemX, menu.rect.top + kFirstItemY);
      s.settle();
      return;
    }
    ADD_FAILURE() << "the menu of " << step << " did not open; screenshot "
                  << s.saveScreenshot("no_menu");
  }
  std::string assemblyErrors_;
  std::string previousInstall_;
  bool hadInstall_ = false;
};

// Ghostscript's page count of the PDF (-1 when it cannot read it).
int pdfPages(const std::string& pdf) {
  const std::string said =
      xserver::output("gs -q -dNODISPLAY -dNOSAFER -dBATCH -dNOPAUSE -c \"(" + pdf +
                      ") (r) file runpdfbegin pdfpagecount = quit\" 2>/dev/null");
  return said.empty() ? -1 : std::atoi(said.c_str());
}

// The ink Ghostscript puts on the PDF's first page at 20 dots per inch:
// the pixels that are not white (-1 when it cannot draw it).
int pdfInk(const std::string& pdf, const std::string& png) {
  xserver::output(
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r20 -dFirstPage=1 "
      "-dLastPage=1 '-sOutputFile=" +
      png + "' '" + pdf + "' 2>&1");
  pl::Surface page;
  if (!fs::exists(png) || !pl::test::readPng(png, page)) return -1;
  int ink = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) ink += (page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  return ink;
}

TEST_F(Kirn_Dialog_Menu_Road, TheProgramsDialogAndMenuSquareUpAndPrintTheDrawing) {
  if (!xserver::have("gs")) GTEST_SKIP() << "Ghostscript is needed";
  ASSERT_EQ(assemblyErrors_, "");
  Desktop_Session& s = session();
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("k", "Options > Kirn"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the program types (USER)"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the programs (ASKMENU)"));

  // The program's dialog, the keyboard on the name.
  const Shown_Window part = waitForTitled("Part", "ASKMENU's dialog");
  ASSERT_NE(part.id, 0u);
  s.activate(part.id);
  s.type("Bracket");
  s.keys("Tab");
  s.type("Brass");
  s.settle();
  const Shown_Window answered = shownTitled("Part");
  EXPECT_EQ(differenceFromGolden(s, answered.rect, "kirn_part_dialog_road.png"), "");
  s.keys("Return");
  ASSERT_TRUE(windowGone(part)) << "the dialog stayed; screenshot "
                                << s.saveScreenshot("part_stayed");
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Escape", "the program types again"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("ASKMENU"));
  const std::string settings = fileText(programWorkFolder(s) + "/ASKMENU.INI");
  EXPECT_NE(settings.find("[Part]"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Name=Bracket"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Material=Brass"), std::string::npos) << settings;

  // Tools2 > Rectangle on the program's bar; the prompt dialog answered
  // field by field.
  ASSERT_NO_FATAL_FAILURE(chooseFirstMenuItem("Tools2"));
  const Shown_Window measures = waitForTitled("Quadrilateral", "QUADRECT's prompt dialog");
  ASSERT_NE(measures.id, 0u);
  s.activate(measures.id);
  // The keyboard is on OK: Tab past Cancel to the first field.
  s.keys("Tab Tab");
  s.type(std::to_string(kWidth));
  s.keys("Tab");
  s.type(std::to_string(kHeight));
  s.keys("Tab");
  s.type(std::to_string(kLean));
  s.keys("Return");
  ASSERT_TRUE(windowGone(measures))
      << "the prompt dialog stayed; screenshot " << s.saveScreenshot("measures_stayed");
  s.settle();
  clickInDrawing(kFirstX, kFirstY);
  // The corners a, b, c, d of the leaning quadrilateral, for the rectangle.
  const int corners[4][2] = {{kFirstX, kFirstY},
                             {kFirstX + kWidth, kFirstY},
                             {kFirstX + kWidth + kLean, kFirstY - kHeight},
                             {kFirstX + kLean, kFirstY - kHeight}};
  for (const auto& c : corners) clickInDrawing(c[0], c[1]);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the four-point rectangle"));
  before = s.windows();
  clickInDrawing(kFirstX, kFirstY + 60, 3);
  ASSERT_NO_FATAL_FAILURE(answerPdfPrinterDialogs(before, "QUADRECT's print"));
  const Shown_Window named = nextWindow(before);
  ASSERT_NE(named.id, 0u) << "no file dialog came up; screenshot " << s.saveScreenshot("no_file");
  const std::string pdf = s.workFolder() + "/squared.pdf";
  ASSERT_NO_FATAL_FAILURE(answerDialog(named, pdf, "the PDF's name"));
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }, 30s))
      << "no " << pdf << "; screenshot " << s.saveScreenshot("no_pdf");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("QUADRECT"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "kirn_squared_up_road.png"), "");
  EXPECT_EQ(pdfPages(pdf), 1);
  EXPECT_GT(pdfInk(pdf, s.workFolder() + "/page.png"), 0) << "the page shows the drawing";
}

}  // namespace
}  // namespace desktop
