// The user's main road through the program, on a desktop: a chain of lines
// drawn by clicks, a line by typed coordinates, a circle by its centre and a
// typed radius, a typed text, a selection moved by a typed displacement;
// the drawing saved with File > Save As under a typed store name, File >
// New, and the store opened again with File > Open. After each stretch the
// drawing area and the counts on the status box are compared with their
// reference pictures; and File > New asks before it drops changes not saved.
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The store the road saves and opens again.
constexpr const char* kStoreName = "road";

class Main_Road : public Desktop_Test {
 protected:
  // A point of the drawing area, from its top-left corner.
  pl::Point at(int dx, int dy) {
    const pl::Rect& d = session().drawingArea();
    return {d.left + dx, d.top + dy};
  }
  void clickAt(int dx, int dy, int button = 1) {
    const pl::Point p = at(dx, dy);
    session().click(p.x, p.y, button);
  }
  void expectPictures(const std::string& drawing, const std::string& counts,
                      const std::string& step) {
    EXPECT_EQ(differenceFromGolden(session(), session().drawingArea(), drawing), "") << step;
    EXPECT_EQ(differenceFromGolden(session(), session().statusBox(), counts), "") << step;
  }
  // The prompt form a typed step answers: it shows as a dialog window with
  // its edit field focused; the answer is typed and Enter gives it.
  void answerPrompt(const std::vector<Shown_Window>& before, const std::string& text,
                    const std::string& step) {
    const Shown_Window prompt = nextWindow(before);
    ASSERT_NE(prompt.id, 0u) << "no prompt dialog came up for " << step;
    answerDialog(prompt, text, step);
  }
  bool storeSaved() {
    for (const char* folder : {"/home", "/cwd"}) {
      std::error_code ec;
      for (const auto& e : fs::recursive_directory_iterator(session().workFolder() + folder, ec)) {
        std::string name = e.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.rfind(kStoreName, 0) == 0) return true;
      }
    }
    return false;
  }
};

TEST_F(Main_Road, DrawsSavesClearsAndOpensTheDrawingAsAUserDoes) {
  Desktop_Session& s = session();
  expectPictures("start_drawing.png", "counts_empty.png", "at the start");

  // Line > Add: a chain of three lines by four clicks.
  choose("Line > Add");
  for (const pl::Point p :
       {pl::Point{260, 220}, pl::Point{660, 220}, pl::Point{660, 620}, pl::Point{360, 570}}) {
    clickAt(p.x, p.y);
    s.settle();
  }
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add, a chain by clicks"));
  expectPictures("chain_by_clicks.png", "counts_chain.png", "the chain by clicks");

  // Line > Add: a line by typed coordinates (Space asks for them).
  choose("Line > Add");
  for (const char* point : {"100,100", "300,100"}) {
    const auto before = s.windows();
    s.keys("space");
    ASSERT_NO_FATAL_FAILURE(answerPrompt(before, point, "a typed point"));
  }
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add, a line by typed coordinates"));

  // A command that asks one value first, then where to put what it makes.
  struct Asked_Then_Placed {
    const char* path;
    const char* answer;
    pl::Point at;
    const char* last;  // the answer that ends the command; none: the right button
  };
  for (const Asked_Then_Placed& c :
       {Asked_Then_Placed{"Circle > Add > Centre+Radius", "40", {460, 420}, nullptr},
        Asked_Then_Placed{"Symbol > Add > Keyboard Add", "Yorvane", {300, 680}, "!"}}) {
    auto before = s.windows();
    choose(c.path);
    ASSERT_NO_FATAL_FAILURE(answerPrompt(before, c.answer, c.path));
    before = s.windows();
    clickAt(c.at.x, c.at.y);
    s.settle();
    if (c.last != nullptr)
      ASSERT_NO_FATAL_FAILURE(answerPrompt(before, c.last, c.path));
    else
      endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering(c.path));
  }

  // Edit > Move > Translate Entities: the chain's first line, by a typed
  // displacement.
  choose("Edit > Move > Translate Entities");
  clickAt(460, 220);
  s.settle();
  const auto picked = s.windows();
  clickAt(460, 220, 3);  // the selection is complete
  ASSERT_NO_FATAL_FAILURE(answerPrompt(picked, "25,10", "the displacement"));
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Move > Translate Entities"));
  expectPictures("road_drawing.png", "counts_road.png", "after the typed steps");

  // File > Save As > Sub-Drawing: the store's name; yes, make the new
  // store; its first entry; the entry's name as offered.
  auto before = s.windows();
  choose("File > Save As > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, "", "", ""}, "Save As"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));
  EXPECT_TRUE(storeSaved()) << "no store named " << kStoreName << " in " << s.workFolder();

  // File > New: the drawing just saved goes without a question.
  before = s.windows();
  choose("File > New");
  EXPECT_EQ(nextWindow(before, std::chrono::milliseconds(1500)).id, 0u)
      << "File > New asked about a drawing just saved";
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New"));
  expectPictures("new_drawing.png", "counts_empty.png", "after File > New");

  // File > Open > Sub-Drawing: the store's name; its first entry. Opened,
  // the drawing fills the view; the counts are those it was saved with.
  before = s.windows();
  choose("File > Open > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, ""}, "Open"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > Sub-Drawing"));
  expectPictures("road_opened.png", "counts_road.png", "the store opened again");
}

TEST_F(Main_Road, NewAsksBeforeItDropsChangesNotSaved) {
  Desktop_Session& s = session();
  choose("Line > Add");
  for (const pl::Point p : {pl::Point{260, 220}, pl::Point{660, 220}}) {
    clickAt(p.x, p.y);
    s.settle();
  }
  endCommand();
  // File > New, its question answered by the key; then the counts shown.
  const auto answerNew = [&](const char* key, const std::string& step, const char* counts) {
    const auto before = s.windows();
    choose("File > New");
    ASSERT_NE(nextWindow(before).id, 0u) << "File > New did not ask (" << step << ")";
    s.keys(key);
    s.settle();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New, " + step));
    EXPECT_EQ(differenceFromGolden(s, s.statusBox(), counts), "") << step;
  };
  // No: the drawing stays, with its counts. Yes: an empty drawing.
  ASSERT_NO_FATAL_FAILURE(answerNew("alt+n", "answered No", "counts_one_line.png"));
  ASSERT_NO_FATAL_FAILURE(answerNew("alt+y", "answered Yes", "counts_empty.png"));
}

}  // namespace
}  // namespace desktop
