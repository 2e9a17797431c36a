/*
 * Checks the undo history from the outside: the tests edit the shared document, walk through its
 * steps with undo() and redo(), and compare text, format settings, caret, zoom or text height with
 * copies taken earlier. UndoStep is a scope object that decides what counts as one step: edits
 * made while it lives belong together, and an inner one joins the outer. Direct model calls are
 * therefore wrapped in a step here, while format_command is expected to record one by itself.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace yve {
namespace {

using namespace testing_support;
using UndoTest = ModelTest;
using Paras = std::vector<std::string>;

// The step closes at the end of each round of the loop, so "abc" makes three undo steps unless the
// caller already holds one open.
void type(TextPos at, const std::string& text) {
  for (char ch : text) {
    UndoStep step(doc().undo);
    insert_text(at.p, at.c, std::string(1, ch));
    ++at.c;
  }
}

TEST_F(UndoTest, ThreeKeystrokesAreThreeSteps) {
  type({0, 0}, "abc");
  for (const char* text : {"ab", "a", ""}) {
    ASSERT_TRUE(undo());
    EXPECT_EQ(doc().paragraphs[0], text);
  }
  EXPECT_FALSE(undo());
  for (const char* text : {"a", "ab", "abc"}) {
    ASSERT_TRUE(redo());
    EXPECT_EQ(doc().paragraphs[0], text);
  }
  EXPECT_FALSE(redo());
  ASSERT_TRUE(undo());
  EXPECT_EQ(doc().paragraphs[0], "ab") << "after redo the steps stay apart";
}

TEST_F(UndoTest, ANewChangeClearsTheRedoStack) {
  type({0, 0}, "ab");
  ASSERT_TRUE(undo());
  EXPECT_TRUE(doc().undo.can_redo());
  // Column 1 lies behind the "a" that the undo left. The undone "b" no longer fits this text, so
  // its redo record has to go.
  type({0, 1}, "x");
  EXPECT_FALSE(doc().undo.can_redo());
  EXPECT_EQ(doc().paragraphs[0], "ax");
}

TEST_F(UndoTest, StepsNest) {
  {
    UndoStep outer(doc().undo);
    type({0, 0}, "ab");
    {
      UndoStep inner(doc().undo);
      // Two keystroke steps and this split all fall inside the outer step, so a single undo must
      // lead back to one empty paragraph.
      split_paragraph(0, 1);
    }
  }
  EXPECT_EQ(doc().paragraphs, (Paras{"a", "b"}));
  ASSERT_TRUE(undo());
  EXPECT_EQ(doc().paragraphs, (Paras{""}));
  EXPECT_FALSE(doc().undo.can_undo());
}

// Each kind of text edit and format change, undone and redone.
TEST_F(UndoTest, EveryRecordKindIsUndoneAndRedone) {
  struct Case {
    const char* name;
    void (*change)();
  };
  // The positions fit the text set in the loop below. delete_chars takes its last column
  // inclusively, so 1 to 3 removes "bcd", and the bold selection crosses the paragraph break.
  const Case cases[] = {
      {"insert text", [] { insert_text(0, 1, "XYZ"); }},
      {"delete characters", [] { delete_chars(0, 1, 3); }},
      {"split", [] { split_paragraph(0, 2); }},
      {"join", [] { join_paragraphs(0); }},
      {"insert paragraph", [] { insert_paragraph(1); }},
      {"delete paragraph", [] { delete_paragraph(1); }},
      {"bold over a selection",
       [] {
         select({0, 1}, {1, 2});
         format_command(one_attribute(A_BOLD, bold_format()));
       }},
      {"default format",
       [] {
         Format f;
         f.italic = 1;
         set_default_format(f);
       }},
      {"spacing",
       [] {
         Spacing s;
         s.internal = 2;
         s.top = 5;
         set_spacing(s);
       }},
      {"scale", [] { set_scale(2, 0.5); }},
  };
  for (const Case& c : cases) {
    fresh_document();
    set_text({"abcdef", "ghij"});
    {
      // Gives the text edits a format run to shift or cut. Its step closes before the snapshot, so
      // one undo() must stop here and leave the italic alone.
      UndoStep italic(doc().undo);
      Format f;
      f.italic = 1;
      doc().formats.apply_setting(one_attribute(A_ITALIC, f), {0, 2}, {1, 1}, true);
    }
    const auto before_text = doc().paragraphs;
    const auto before_formats = doc().formats.settings();
    const Format before_default = doc().default_format;
    const double before_top = text_height();
    {
      UndoStep step(doc().undo);
      c.change();
    }
    const auto after_text = doc().paragraphs;
    const auto after_formats = doc().formats.settings();
    const double after_top = text_height();
    ASSERT_TRUE(undo()) << c.name;
    EXPECT_EQ(doc().paragraphs, before_text) << c.name;
    ASSERT_EQ(doc().formats.settings().size(), before_formats.size()) << c.name;
    for (std::size_t i = 0; i < before_formats.size(); ++i) {
      EXPECT_EQ(doc().formats.settings()[i].pos(), before_formats[i].pos()) << c.name;
      EXPECT_EQ(doc().formats.settings()[i].states, before_formats[i].states) << c.name;
    }
    EXPECT_EQ(doc().default_format, before_default) << c.name;
    EXPECT_DOUBLE_EQ(text_height(), before_top) << c.name;
    ASSERT_TRUE(redo()) << c.name;
    EXPECT_EQ(doc().paragraphs, after_text) << c.name;
    EXPECT_EQ(doc().formats.settings().size(), after_formats.size()) << c.name;
    EXPECT_DOUBLE_EQ(text_height(), after_top) << c.name;
  }
}

TEST_F(UndoTest, UndoingBoldRestoresAMergedRestoringSetting) {
  set_text({"abcdefgh"});
  Format f;
  f.italic = 1;
  {
    UndoStep step(doc().undo);
    // Italic starts at column 5, exactly where the bold selection 2 to 5 ends. The setting there
    // must then hold both "bold back to default" and "italic on", and undo may remove only the
    // bold half.
    doc().formats.apply_setting(one_attribute(A_ITALIC, f), {0, 5}, {0, 7}, true);
  }
  const auto before = doc().formats.settings();
  select({0, 2}, {0, 5});
  format_command(one_attribute(A_BOLD, bold_format()));
  ASSERT_TRUE(doc().formats.setting_at(0, 5));
  EXPECT_EQ(doc().formats.setting_at(0, 5)->states[A_BOLD], FS_DEFAULT);
  EXPECT_EQ(doc().formats.setting_at(0, 5)->states[A_ITALIC], FS_SET);
  ASSERT_TRUE(undo());
  ASSERT_EQ(doc().formats.settings().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(doc().formats.settings()[i].pos(), before[i].pos());
    EXPECT_EQ(doc().formats.settings()[i].states, before[i].states);
  }
  // Undo also brings back the selection, including its direction: the anchor at 2, the caret at 5.
  EXPECT_EQ(doc().caret, (TextPos{0, 5}));
  EXPECT_EQ(doc().anchor, (TextPos{0, 2}));
}

TEST_F(UndoTest, ZoomUndoChangesTheViewOnly) {
  set_text({"abc"});
  {
    UndoStep step(doc().undo);
    set_zoom(200);
  }
  ASSERT_TRUE(undo());
  EXPECT_EQ(doc().zoom, 100);
  EXPECT_EQ(doc().paragraphs[0], "abc");
}

}  // namespace
}  // namespace yve
