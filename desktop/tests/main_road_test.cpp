// The user's main road through the program, on a desktop: a chain of lines
// drawn by clicks, a line by typed coordinates, a circle by its centre and a
// typed radius, a typed text, a selection moved by a typed displacement;
// the drawing saved with File > Save As under a typed store name, File >
// New, and the store opened again with File > Open. After each stretch the
// drawing area and the counts on the status box are compared with their
// reference pictures. The steps that type into a prompt form run when
// typed_answers.cpp switches them on (YV_DESKTOP_TYPED); their pictures
// (road_drawing.png, counts_road.png, new_drawing.png) are written by their
// first run with YV_UPDATE_REFERENCES=1.
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/typed_answers.h"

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
  // The right button ends the chain, or the input, and a second ends the
  // command, as a user ends it.
  // The pointer stays where it was, so the readout it left stays too.
  void endCommand() {
    for (int i = 0; i < 2; ++i) {
      session().clickHere(3);
      session().settle();
    }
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
    session().type(text);
    session().keys("Return");
    session().settle();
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

  bool typed = false;  // whether the drawing holds what the typed steps add
  if (typedAnswerStepOn("line by typed coordinates")) {
    choose("Line > Add");
    for (const char* point : {"100,100", "300,100"}) {
      const auto before = s.windows();
      s.keys("space");
      ASSERT_NO_FATAL_FAILURE(answerPrompt(before, point, "a typed point"));
    }
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add, a line by typed coordinates"));
    typed = true;
  }
  // A command that asks one value first, then where to put what it makes.
  struct Asked_Then_Placed {
    const char* step;
    const char* path;
    const char* answer;
    pl::Point at;
  };
  for (const Asked_Then_Placed& c :
       {Asked_Then_Placed{
            "circle by centre and typed radius", "Circle > Add > Centre+Radius", "40", {460, 420}},
        Asked_Then_Placed{"typed text", "Symbol > Add > Symbol String", "Yorvane", {300, 680}}}) {
    if (!typedAnswerStepOn(c.step)) continue;
    const auto before = s.windows();
    choose(c.path);
    ASSERT_NO_FATAL_FAILURE(answerPrompt(before, c.answer, c.step));
    clickAt(c.at.x, c.at.y);
    s.settle();
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering(c.path));
    typed = true;
  }
  if (typedAnswerStepOn("move by typed displacement")) {
    choose("Edit > Move > Translate Entities");
    clickAt(460, 220);  // the chain's first line
    s.settle();
    const auto before = s.windows();
    clickAt(460, 220, 3);  // the selection is complete
    ASSERT_NO_FATAL_FAILURE(answerPrompt(before, "25,10", "the displacement"));
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Move > Translate Entities"));
    typed = true;
  }
  const std::string drawing = typed ? "road_drawing.png" : "chain_by_clicks.png";
  const std::string counts = typed ? "counts_road.png" : "counts_chain.png";
  if (typed) expectPictures(drawing, counts, "after the typed steps");

  const bool saved = typedAnswerStepOn("save as by store name");
  if (saved) {
    const auto before = s.windows();
    choose("File > Save As > Sub-Drawing");
    ASSERT_NO_FATAL_FAILURE(answerPrompt(before, kStoreName, "the store's name"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));
    EXPECT_TRUE(storeSaved()) << "no store named " << kStoreName << " in " << s.workFolder();
  }

  // File > New asks before it drops a changed drawing.
  const auto before = s.windows();
  choose("File > New");
  const bool discard = typedAnswerStepOn("file new discards the drawing");
  if (discard) {
    ASSERT_NE(nextWindow(before).id, 0u) << "File > New did not ask before dropping the drawing";
    s.keys("alt+y");
    s.settle();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New, answered Yes"));
    // The picture of its own: the readout the last command left may stay.
    expectPictures("new_drawing.png", "counts_empty.png", "after File > New");
  } else {
    // Not answered Yes (cancelled, as the question box is closed with
    // Escape): the drawing stays, with its counts.
    if (nextWindow(before, std::chrono::milliseconds(1500)).id != 0) {
      s.keys("Escape");
      s.settle();
    }
    ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New, not answered"));
    EXPECT_EQ(differenceFromGolden(s, s.statusBox(), counts), "") << "File > New, not answered";
  }

  if (saved && discard && typedAnswerStepOn("open by store name")) {
    const auto shown = s.windows();
    choose("File > Open > Sub-Drawing");
    ASSERT_NO_FATAL_FAILURE(answerPrompt(shown, kStoreName, "the store's name"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > Sub-Drawing"));
    expectPictures(drawing, counts, "the store opened again");
  }
}

}  // namespace
}  // namespace desktop
