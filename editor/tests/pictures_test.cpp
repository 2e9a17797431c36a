/*
 * Compares what the windows really draw with stored reference pictures, and takes one session from
 * typing to Exit through the message loop. mixed_text() builds the document that the zoom tests
 * share. Each change is followed by pump() before pixels or results are read, so that painting and
 * queued input are done by then. Answers to file dialogs and message boxes are set before the menu
 * item that asks for them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor_fixture.h"
#include "platform/window/message_box.h"
#include "window_fixture.h"

namespace yve {
namespace {

using namespace testing_support;
using PicturesTest = EditorTest;

std::string reference(const std::string& name) { return std::string(YV_TEST_DATA) + "/" + name; }

// A paragraph of mixed formats, a second one selected in part, a 60 by 30 box.
void mixed_text() {
  set_box_size(60, 30);
  set_background(pl::rgb(255, 255, 255));
  set_text({"Bold italic Big red x2 plain", "second paragraph"});
  // f gathers one more attribute at each step, but one_attribute() passes on just the one named,
  // so "italic" does not become bold as well. Range ends are exclusive: {0, 5} to {0, 11} is
  // "italic" and {0, 21} to {0, 22} the 2 of "x2".
  Format f;
  f.bold = 1;
  doc().formats.apply_setting(one_attribute(A_BOLD, f), {0, 0}, {0, 4}, true);
  f.italic = 1;
  doc().formats.apply_setting(one_attribute(A_ITALIC, f), {0, 5}, {0, 11}, true);
  f.size = 20;
  doc().formats.apply_setting(one_attribute(A_SIZE, f), {0, 12}, {0, 15}, true);
  f.colour = pl::rgb(255, 0, 0);
  doc().formats.apply_setting(one_attribute(A_COLOUR, f), {0, 16}, {0, 19}, true);
  f.position = SUPERSCRIPT;
  doc().formats.apply_setting(one_attribute(A_POSITION, f), {0, 21}, {0, 22}, true);
  f.underline = 1;
  doc().formats.apply_setting(one_attribute(A_UNDERLINE, f), {1, 0}, {1, 6}, true);
  layout_all();
  // Selects "plain" and, across the paragraph break, the underlined "second", so the pictures show
  // a selection over two paragraphs.
  select({0, 23}, {1, 6});
}

TEST_F(PicturesTest, TheTextWindowAtZoom100And200) {
  mixed_text();
  for (int zoom : {100, 200}) {
    set_zoom(zoom);
    redraw_text();
    pump();
    const pl::Surface shot = pl::test::windowPixels(text());
    const std::string name = "text_window_zoom" + std::to_string(zoom) + ".png";
    EXPECT_EQ(pl::test::differenceFromReference(shot, reference(name)), "") << name;
  }
}

TEST_F(PicturesTest, TheBoxMeasuresTwiceAsManyPixelsAtZoom200) {
  mixed_text();
  const auto lines_before = doc().layout[0].lines.size();
  const int at100 = point_of(doc().box_w, 0).x;
  set_zoom(200);
  const int at200 = point_of(doc().box_w, 0).x;
  // Both values are whole pixels, rounded on their own, so twice the one may miss the other by a
  // pixel.
  EXPECT_NEAR(at200, 2 * at100, 1);
  EXPECT_EQ(doc().layout[0].lines.size(), lines_before) << "line breaks do not change";
}

TEST_F(PicturesTest, TheWholeMainWindowWithItsBars) {
  type("Yortab");
  const pl::Surface shot = pl::test::shownPixels(main());
  EXPECT_EQ(pl::test::differenceFromReference(shot, reference("main_window.png")), "");
}

// The user's way through the program: typing, a word made bold with the
// mouse and Ctrl+B, undo and redo, Fit to Box, a text file written, the
// text cleared and read back, and Exit with its question.
TEST_F(PicturesTest, EndToEndThroughTheMessageLoop) {
  // The process id in the name keeps test runs at the same time from writing to one file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("yve_e2e_" + std::to_string(::getpid()) + ".txt"))
          .string();
  set_box_size(80, 40);
  pump();
  type("First paragraph here");
  key(pl::key::enter);
  type("Second one");
  ASSERT_EQ(doc().paragraphs, (std::vector<std::string>{"First paragraph here", "Second one"}));

  // Places 6 and 15 enclose "paragraph". The caret places go from layout units to window pixels
  // and then to screen pixels, which the simulated mouse expects.
  const CaretPlace from = caret_geometry({0, 6}), to = caret_geometry({0, 15});
  const pl::Point a = point_of(from.x, from.y + from.height / 2);
  const pl::Point b = point_of(to.x, to.y + to.height / 2);
  pl::test::mouseDown(1, pl::clientToScreen(text(), a));
  // Each mouse event is handled before the next is made, so the press sets the start of the
  // selection before the move extends it.
  pump();
  pl::test::mouseMove(pl::clientToScreen(text(), b));
  pump();
  pl::test::mouseUp(1, pl::clientToScreen(text(), b));
  pump();
  ASSERT_EQ(selection_start(), (TextPos{0, 6}));
  ASSERT_EQ(selection_end(), (TextPos{0, 15}));
  ctrl_key('B');
  // Character 10 lies inside "paragraph" and character 16 is the h of "here", just beyond the
  // selection.
  EXPECT_TRUE(doc().formats.effective_format(0, 10).bold);
  EXPECT_FALSE(doc().formats.effective_format(0, 16).bold);

  ctrl_key('Z');
  EXPECT_FALSE(doc().formats.effective_format(0, 10).bold);
  ctrl_key('Y');
  EXPECT_TRUE(doc().formats.effective_format(0, 10).bold);
  ASSERT_TRUE(pl::test::chooseMenuItem(main(), 1308));
  pump();
  EXPECT_GT(doc().font_scale, 1.0) << "short text grows to fill the box";
  EXPECT_FALSE(text_exceeds_box());
  EXPECT_EQ(pl::test::differenceFromReference(pl::test::windowPixels(text()),
                                              reference("end_to_end_fitted.png")),
            "");

  pl::test::answerFileDialog(path);
  ASSERT_TRUE(pl::test::chooseMenuItem(main(), 1003));
  pump();
  {
    // Read in binary so that no newline translation hides what was written: one \n between
    // paragraphs and none at the end. The block closes the file before it is opened again through
    // the menu.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "First paragraph here\nSecond one");
  }
  pl::test::answerMessageBox(pl::id::yes);
  ASSERT_TRUE(pl::test::chooseMenuItem(main(), 1000));
  pump();
  // A cleared document still holds one empty paragraph, never none.
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{""}));
  pl::test::answerFileDialog(path);
  ASSERT_TRUE(pl::test::chooseMenuItem(main(), 1001));
  pump();
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{"First paragraph here", "Second one"}));

  type("!");
  pl::test::answerMessageBox(pl::id::yes);
  ASSERT_TRUE(pl::test::chooseMenuItem(main(), 1005));
  EXPECT_FALSE(pump()) << "Exit closes the main window";
  const auto boxes = pl::test::shownMessageBoxes();
  // back() on an empty vector is undefined, so the test stops here if no box was shown. The last
  // box is the one Exit opened.
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().caption, "Yortab");
  std::remove(path.c_str());
}

}  // namespace
}  // namespace yve
