// The value dialogs through the menu commands: OK applies one undo step and
// one change, Cancel nothing, invalid entries keep the dialog open with
// their message, Reset and Set All, the border list's controls, and the
// Warning dialog's three answers before an overflowing text is sent.
#include "editor/value_dialogs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "editor/exchange_file.h"
#include "editor/layout.h"
#include "editor/tests/window_fixture.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/message_box.h"

namespace yve {
namespace {

using testing_support::EditorTest;

// The change notification follows the new text, with the control's id in the low word and the code
// in the high one, so the dialog can react as to typing; the Set All field depends on that.
void type_into(pl::Window d, int id, const std::string& text) {
  pl::setDialogItemText(d, id, text);
  pl::sendMessage(d, pl::msg::command, pl::makeWParam(id, pl::en::change),
                  static_cast<pl::LParam>(pl::dialogItem(d, id)));
}
// The message is sent, not posted, so the dialog has already handled the press when this returns
// and a test can look at the result at once.
void press(pl::Window d, int id) {
  pl::sendMessage(d, pl::msg::command, pl::makeWParam(id, 0),
                  static_cast<pl::LParam>(pl::dialogItem(d, id)));
}
// The index is set before selChange goes out, so a handler that reads the list finds the new
// choice.
void choose(pl::Window d, int id, int index) {
  pl::sendMessage(pl::dialogItem(d, id), pl::cb::setCurSel, static_cast<pl::WParam>(index), 0);
  pl::sendMessage(d, pl::msg::command, pl::makeWParam(id, pl::cbn::selChange),
                  static_cast<pl::LParam>(pl::dialogItem(d, id)));
}

class ValueDialogTest : public EditorTest {
 protected:
  // The log of message boxes keeps growing, so a test notes its size first and passes it here to
  // get just the later texts; with no new box the result is empty.
  std::vector<std::string> boxes_since(std::size_t before) {
    std::vector<std::string> texts;
    const auto shown = pl::test::shownMessageBoxes();
    for (std::size_t i = before; i < shown.size(); ++i) texts.push_back(shown[i].text);
    return texts;
  }
};

TEST_F(ValueDialogTest, BoundingBoxOkIsOneUndoStepAndOneChangeCancelIsNothing) {
  const int w = doc().box_w_mm, h = doc().box_h_mm;
  // The answer has to be in place before the command, because the dialog opens and closes within
  // command().
  pl::test::answerDialogButton(pl::id::cancel);
  command(1301);
  EXPECT_EQ(doc().box_w_mm, w);
  pl::test::answerDialog([](pl::Window d) {
    EXPECT_EQ(pl::dialogItemText(d, 21000), std::to_string(200));
    type_into(d, 21000, "150");
    type_into(d, 21001, "40");
    press(d, pl::id::ok);
  });
  // Zeroed after the cancelled round, so the 1 expected below comes from OK alone, although two
  // fields were changed.
  g_change_count = 0;
  command(1301);
  EXPECT_EQ(doc().box_w_mm, 150);
  EXPECT_EQ(doc().box_h_mm, 40);
  EXPECT_EQ(g_change_count, 1);
  EXPECT_TRUE(undo());
  EXPECT_EQ(doc().box_w_mm, w);
  EXPECT_EQ(doc().box_h_mm, h);
}

TEST_F(ValueDialogTest, InvalidEntriesKeepTheDialogOpenWithTheirMessage) {
  // Each row names a menu command, one field of the dialog it opens and the message expected for
  // "abc" in that field.
  struct Case {
    int command;
    int field;
    const char* message;
  } cases[] = {{1301, 21001, "Values are not all valid."},
               {1303, 21024, "Values are not all valid."},
               {1201, 21019, "Invalid value."},
               {1302, 21020, "Values are not all valid."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::size_t before = pl::test::shownMessageBoxes().size();
    bool still_open = false;
    pl::test::answerDialog([&](pl::Window d) {
      type_into(d, c.field, "abc");
      press(d, pl::id::ok);
      // Read inside the callback, while the dialog still exists. The Cancel that follows ends it,
      // since the refused OK did not.
      still_open = pl::isWindow(d) && pl::isVisible(d);
      press(d, pl::id::cancel);
    });
    command(c.command);
    EXPECT_TRUE(still_open);
    // Comparing the whole list also fails when no box or more than one was shown.
    EXPECT_EQ(boxes_since(before), std::vector<std::string>{c.message});
  }
}

TEST_F(ValueDialogTest, ZoomAndWidthScaleShowAZeroAsAHundredAndTakeTheUpDownValue) {
  // A zero percentage appears as 100 in the field; the entered 95 comes back through this
  // variable, which the dialog function takes by reference.
  int percent = 0;
  pl::test::answerDialog([](pl::Window d) {
    EXPECT_EQ(pl::dialogItemText(d, 21014), "100");
    type_into(d, 21014, "95");
    press(d, pl::id::ok);
  });
  ASSERT_TRUE(show_width_scale_dialog(percent));
  EXPECT_EQ(percent, 95);
  pl::test::answerDialog([](pl::Window d) {
    type_into(d, 21019, "250");
    press(d, pl::id::ok);
  });
  command(1201);
  EXPECT_EQ(doc().zoom, 250);
}

TEST_F(ValueDialogTest, SpacingFollowsTheBorderListSetAllAndReset) {
  pl::test::answerDialog([](pl::Window d) {
    auto enabled = [&](int id) { return pl::isEnabled(pl::dialogItem(d, id)); };
    // Without a border the distance and the other border controls are disabled. Kind 1 enables all
    // but the distance, kind 2 the distance as well.
    EXPECT_FALSE(enabled(21030));
    EXPECT_FALSE(enabled(21027));
    choose(d, 21029, 1);
    EXPECT_FALSE(enabled(21030)) << "a single border has no distance";
    EXPECT_TRUE(enabled(21027));
    EXPECT_TRUE(enabled(21028));
    choose(d, 21029, 2);
    EXPECT_TRUE(enabled(21030));
    // This is the Set All field: its text is copied as typed, "3" and not "3.00", to the four
    // fields before OK is pressed.
    type_into(d, 21031, "3");
    for (int id : {21020, 21021, 21025, 21026}) EXPECT_EQ(pl::dialogItemText(d, id), "3");
    type_into(d, 21024, "1.5");
    // Reset replaces the copied 3 and the typed 1.5 with the defaults, written with two decimals.
    press(d, 3);  // Reset
    EXPECT_EQ(pl::dialogItemText(d, 21024), "1.00");
    EXPECT_EQ(pl::dialogItemText(d, 21020), "0.00");
    EXPECT_EQ(pl::dialogItemText(d, 21030), "2.00");
    // Entered after Reset, so these are the values OK must apply: 4.5 as first line, border kind
    // 2, thickness 11.
    type_into(d, 21022, "4.5");
    choose(d, 21029, 2);
    choose(d, 21028, 11);
    press(d, pl::id::ok);
  });
  command(1302);
  EXPECT_DOUBLE_EQ(doc().spacing.first_line, 4.5);
  EXPECT_EQ(doc().border.kind, 2);
  EXPECT_EQ(doc().border.thickness, 11);
}

TEST_F(ValueDialogTest, ScaleResetShowsOnesAndOkSetsBoth) {
  pl::test::answerDialog([](pl::Window d) {
    EXPECT_EQ(pl::dialogItemText(d, 21025), "1.000");
    type_into(d, 21025, "2");
    type_into(d, 21024, "0.5");
    press(d, pl::id::ok);
  });
  command(1303);
  EXPECT_DOUBLE_EQ(doc().scale, 2.0);
  EXPECT_DOUBLE_EQ(doc().font_scale, 0.5);
  // The document now holds 2 and 0.5. Reset changes just the fields to ones, and Cancel then
  // leaves the document's scale at 2.
  pl::test::answerDialog([](pl::Window d) {
    press(d, 3);
    EXPECT_EQ(pl::dialogItemText(d, 21025), "1.00");
    EXPECT_EQ(pl::dialogItemText(d, 21024), "1.00");
    press(d, pl::id::cancel);
  });
  command(1303);
  EXPECT_DOUBLE_EQ(doc().scale, 2.0);
}

TEST_F(ValueDialogTest, DefaultPenSetsTheDefaultColourFromThePalette) {
  pl::test::answerDialog([](pl::Window d) {
    // The index in the list is also the index in the palette, as the comparison below requires.
    choose(d, 21005, 6);
    press(d, pl::id::ok);
  });
  command(1305);
  EXPECT_EQ(doc().default_format.colour, main_state().palette[6]);
}

// Before an overflowing text is sent the Warning dialog asks what to do.
TEST_F(ValueDialogTest, TheWarningResizesTheBoxFitsTheTextOrSendsItAsItIs) {
  // mkdtemp writes the final name over the X's, so this must be a writable array and not a pointer
  // to a literal.
  char pattern[] = "/tmp/yve-warn-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string out = std::string(pattern) + "/out.yeo";
  struct Case {
    int answer;
    bool box_grows;
  } cases[] = {{kResizeBox, true}, {kIgnore, false}};
  for (const Case& c : cases) {
    // Starts each round from a new document, since the resize answer makes the box higher than the
    // 5 mm set below.
    new_document();
    doc().paragraphs = {"a text far too long for its box", "with", "many", "lines", "in it"};
    set_box_size(20, 5);
    // The paragraphs were assigned directly, so the lines must be laid out again before the
    // overflow can be judged.
    layout_all();
    ASSERT_TRUE(text_exceeds_box());
    pl::test::answerDialogButton(c.answer);
    ASSERT_TRUE(write_output_file(out, 128, kInsertMode));
    EXPECT_EQ(doc().box_h_mm > 5, c.box_grows) << c.answer;
  }
  std::filesystem::remove_all(pattern);
  // One answer serves one dialog: the first call uses it up and the second finds none, which gives
  // kIgnore.
  pl::test::answerDialogButton(kFitToBox);
  EXPECT_EQ(show_warning_dialog(main()), kFitToBox);
  EXPECT_EQ(show_warning_dialog(main()), kIgnore) << "nobody to answer: as Escape";
}

}  // namespace
}  // namespace yve
