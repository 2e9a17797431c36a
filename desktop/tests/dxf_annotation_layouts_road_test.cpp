// A floor plan with dimensions, a leader, a tolerance frame and two
// paper-space layouts opened on a desktop (written by ezdxf:
// exchange/tests/data/write_annotation_layouts_fixture.py), with the
// settings of a desk that imports paper space and keeps a drawing for each
// viewport's layers: File > Open > DXF, the file's name typed into the file
// prompt, Enter in the import options dialog, Enter on each note the
// import shows in a window of its own. The import store in the work folder
// then holds the layouts; File > New, then File > Open > Sub-Drawing with
// the store's name typed and Enter on the first drawing of its list
// ("DETAIL", the layout saved first) shows the layout: its title and the
// model space through the circle that clips its viewport (against its
// reference picture).
#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

std::string upper(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return t;
}

// The file of the folder named in any case; empty when there is none.
std::string fileNamed(const std::string& folder, const std::string& name) {
  for (const auto& f : std::filesystem::directory_iterator(folder))
    if (upper(f.path().filename().string()) == upper(name)) return f.path().string();
  return "";
}

class Dxf_Annotation_Layouts_Road : public Desktop_Test {
 protected:
  // The shipped dxf.ini with paper space translated and one drawing for
  // each viewport's frozen layers.
  void beforeStart(const std::string& work) override {
    writeFile(work, "dxf.ini",
              shippedDxfIni({{"PaperSpaceEntities=0", "PaperSpaceEntities=1"},
                             {"Store1SubdEachVport=0", "Store1SubdEachVport=1"}}));
  }
  // Every window beside those of `base` that shows within a few seconds,
  // one after the other, taken with Enter as the user takes a note; how
  // many came.
  int enterOnNotes(const std::vector<Shown_Window>& base, const std::string& step) {
    int taken = 0;
    for (;;) {
      const Shown_Window note = nextWindow(base, std::chrono::seconds(5));
      if (note.id == 0) break;
      answerDialog(note, "", step);
      ++taken;
    }
    return taken;
  }
};

TEST_F(Dxf_Annotation_Layouts_Road, TheLayoutOpensFromTheImportStoreAsItsViewportShowsIt) {
  Desktop_Session& s = session();
  const std::string work = programWorkFolder(s);
  const auto base = s.windows();
  ASSERT_NO_FATAL_FAILURE(
      openDxf(copyImportDrawing("annotation_layouts_ac1015.dxf", "ANNOTATE.DXF")));
  enterOnNotes(base, "the import's notes");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > DXF"));
  const std::string store = fileNamed(work, "ANNOTATE.DTA");
  ASSERT_NE(store, "") << "no import store in the work folder";

  // File > New: the imported drawing goes after the question.
  auto before = s.windows();
  choose("File > New");
  // The question has the keyboard on No: Shift+Tab goes to Yes, space
  // presses it.
  const Shown_Window question = nextWindow(before);
  ASSERT_NE(question.id, 0u) << "File > New asked nothing about the imported drawing";
  if (!question.overrideRedirect) s.activate(question.id);
  s.keys("shift+Tab space");
  ASSERT_TRUE(windowGone(question))
      << "the question stayed; screenshot " << s.saveScreenshot("question_stayed");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New"));

  before = s.windows();
  choose("File > Open > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {store, ""}, "File > Open > Sub-Drawing"));
  enterOnNotes(base, "the notes of the opened layout");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > Sub-Drawing"));
  // Seen whole: View > Zoom > Zoom to Fit.
  s.keys("alt+z");
  s.settle();
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_annotation_detail_road.png"), "");
}

}  // namespace
}  // namespace desktop
