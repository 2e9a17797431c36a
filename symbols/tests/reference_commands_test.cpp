// The reference-symbol and bitmap commands: the unpack options and the
// change dialog with its sub-dialogs answered as a user does, the changes
// given to a symbol, Unpack over every symbol in passes with one undo,
// clipping taken away by kind, and the sizes Re-Size Bitmap takes.
#include <gtest/gtest.h>

#include <string>

#include "attributes/session_flags.h"
#include "attributes/tools_command.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/symbol_makers.h"
#include "graphics/attribute_words.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "symbols/bitmap_resize.h"
#include "symbols/reference_change.h"
#include "symbols/symbol_classes.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::reference_change;

namespace {

namespace sym = yv::symbol;

// Fixture for the reference symbol commands. The helpers load their symbol into Current.symbol, so
// a call to code() or boundary() replaces whatever record a test was working on there.
class ReferenceCommands : public TextGapTest {
 protected:
  // Makes a reference symbol on layer 1 with unit sizes and the given clipping boundary. The
  // fields are set in the loaded record, so without Put_Symbol the next Load_Symbol would not
  // bring them back. Tests that undo one step afterwards expect the symbol itself to remain.
  static int reference(double x, double y, int boundary = 0) {
    Journal_Step(0);
    const int n = symbolAt(x, y, kReferenceCode);
    Load_Symbol(n);
    Current.symbol.rec.w[sym::kTie2] = boundary;
    Current.symbol.rec.w[sym::kLayer] = 1;
    Current.symbol.rec.setDbl(sym::kHeight, 1.0);
    Current.symbol.rec.setDbl(sym::kWidthRatio, 1.0);
    Put_Symbol(n);
    return n;
  }
  // Zero is what the tests expect of an unpacked symbol. After an undo they compare the absolute
  // value, so either sign of the code passes.
  static int code(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.w[sym::kCode];
  }
  static int boundary(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.w[sym::kTie2];
  }
};

TEST_F(ReferenceCommands, TheUnpackOptionsAreTheBoxesTicked) {
  // Boxes 1 to 4 stand for recordLayers, group, all and blocksOnly. The last case ticks all four
  // and cancels, and none of the ticks may reach the result.
  const struct {
    std::vector<int> ticked;
    bool confirmed;
    Reference_Unpack expected;
  } cases[] = {
      {{}, true, {}},
      {{1, 3}, true, {true, false, true, false}},
      {{2, 4}, true, {false, true, false, true}},
      {{1, 2, 3, 4}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ticked.size() << " " << c.confirmed);
    // The answers are queued before the call because askUnpackOptions returns only once the dialog
    // is over. The check for no steps left shows that each one was taken.
    for (const int id : c.ticked) clickInDialog(id);
    clickInDialog(c.confirmed ? kDlgOkId : kDlgCancelId);
    Reference_Unpack u;
    EXPECT_EQ(askUnpackOptions(u), c.confirmed);
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_EQ(u.recordLayers, c.expected.recordLayers);
    EXPECT_EQ(u.group, c.expected.group);
    EXPECT_EQ(u.all, c.expected.all);
    EXPECT_EQ(u.blocksOnly, c.expected.blocksOnly);
  }
}

TEST_F(ReferenceCommands, TheChangeDialogGoesOnUntilItIsConfirmedWithSomethingToDo) {
  // Nothing chosen, or cancelled: the command ends.
  clickInDialog(kDlgOkId);
  Reference_Changes none;
  EXPECT_FALSE(askChanges(none));
  clickInDialog(3);
  clickInDialog(kDlgCancelId);
  EXPECT_FALSE(askChanges(none));
  // The sizes (a factor of 2) and the view point typed, the pen ticked.
  clickInDialog(1);
  // Items 1 and 2 open sub-dialogs that need an OK of their own, while item 3 is only ticked. That
  // makes three OKs, the last one for the change dialog.
  typeInDialog(1, "2");
  clickInDialog(kDlgOkId);
  clickInDialog(2);
  // Fields 1 and 3 arrive as view[0] and view[2].
  typeInDialog(1, "10");
  typeInDialog(3, "-5");
  clickInDialog(kDlgOkId);
  clickInDialog(3);
  clickInDialog(kDlgOkId);
  Reference_Changes c;
  EXPECT_TRUE(askChanges(c));
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_TRUE(c.sizes);
  EXPECT_DOUBLE_EQ(c.factor, 2.0);
  EXPECT_TRUE(c.viewPoint);
  EXPECT_DOUBLE_EQ(c.view[0], 10.0);
  EXPECT_DOUBLE_EQ(c.view[2], -5.0);
  EXPECT_TRUE(c.pen);
  EXPECT_FALSE(c.display);
  EXPECT_FALSE(c.unpack);
}

TEST_F(ReferenceCommands, ASizeTooSmallBecomesOneIsReportedAndTheSizesAreAskedAgain) {
  clickInDialog(1);
  // The height typed in field 3 arrives as size[0].
  typeInDialog(3, "0");  // the height
  clickInDialog(kDlgOkId);
  clickInDialog(kDlgOkId);  // shown again, with 1 in its place
  clickInDialog(kDlgOkId);  // the change dialog
  Reference_Changes c;
  EXPECT_TRUE(askChanges(c));
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_TRUE(shownLine("A size below 0.000001 is set to 1"));
  EXPECT_DOUBLE_EQ(c.size[0], 1.0);
}

TEST_F(ReferenceCommands, TheDisplayOptionsAddUpToTheAuxiliaryCodeAndTheFlagWord) {
  clickInDialog(4);
  clickInDialog(1);  // 10
  clickInDialog(4);  // 160
  clickInDialog(8);  // 40
  typeInDialog(9, "3");
  clickInDialog(kDlgOkId);
  clickInDialog(kDlgOkId);
  Reference_Changes c;
  ASSERT_TRUE(askChanges(c));
  EXPECT_TRUE(c.display);
  // The three boxes ticked give 10 + 160 + 40 = 210.
  EXPECT_EQ(c.auxCode, 210);
  EXPECT_EQ(c.flagValue, 3);
  const int n = reference(5, 5);
  Load_Symbol(n);
  Current.symbol.rec.w[sym::kStyle] = 7;
  // Works on the record in Current.symbol, so the symbol has to be loaded first and the result can
  // be read there directly.
  applyChanges(c);
  // The auxiliary code goes into the upper 16 bits, and the style 7 in the lower half must
  // survive.
  EXPECT_EQ(Current.symbol.rec.w[sym::kStyle], (210 << 16) | 7);
  // With 3 typed, word 42 is expected to hold 4, not the typed number.
  EXPECT_EQ(Current.symbol.rec.w[42], 4);
}

TEST_F(ReferenceCommands, TheSizesAreMultipliedByAFactorOrReplacedByTheMultipliedSizes) {
  // Each case starts from 1.5, 2 and 5. A factor of 2 gives 3, 4 and 10 and leaves the typed sizes
  // and the multiplier unused. With a factor of 1 the typed sizes replace the old ones, each times
  // the multiplier: 1, 3 and 4 by 2 become 2, 6 and 8.
  const struct {
    double factor, multiplier;
    double sizes[3];
    double expected[3];
  } cases[] = {
      {2.0, 5.0, {9, 9, 9}, {3, 4, 10}},
      {1.0, 2.0, {1, 3, 4}, {2, 6, 8}},
      {1.0, 1.0, {7, 8, 9}, {7, 8, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    const int n = reference(5, 5);
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    r.setDbl(sym::kHeight, 1.5);
    r.setDbl(sym::kWidthRatio, 2.0);
    r.setDbl(sym::kDouble20, 5.0);
    Reference_Changes ch;
    ch.sizes = true;
    ch.factor = c.factor, ch.multiplier = c.multiplier;
    std::copy(c.sizes, c.sizes + 3, ch.size);
    applyChanges(ch);
    EXPECT_DOUBLE_EQ(r.dbl(sym::kHeight), c.expected[0]);
    EXPECT_DOUBLE_EQ(r.dbl(sym::kWidthRatio), c.expected[1]);
    EXPECT_DOUBLE_EQ(r.dbl(sym::kDouble20), c.expected[2]);
  }
}

TEST_F(ReferenceCommands, ThePenAndColourGivenAreThoseOfTheCommandsStart) {
  const int n = reference(5, 5);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  // Auxiliary code 33 sits above style 2, and only the 2 may give way to the new 9.
  r.w[sym::kStyle] = (33 << 16) | 2;
  Set_Attribute_Line_Type(r.w[sym::kLayer], 4);
  Reference_Changes c;
  c.pen = true;
  c.styleWord = 9;
  Set_Attribute_Line_Type(c.layerWord, 6);
  applyChanges(c);
  EXPECT_EQ(r.w[sym::kStyle], (33 << 16) | 9) << "the auxiliary code stays";
  EXPECT_EQ(Attribute_Line_Type(r.w[sym::kLayer]), 6);
  // The low twelve bits hold the layer, set to 1 by reference(). The line type shares the word, so
  // changing it must leave these bits alone.
  EXPECT_EQ(r.w[sym::kLayer] & 0xFFF, 1) << "the layer stays";
}

TEST_F(ReferenceCommands, UnpackingEveryReferenceSymbolTakesThemAllAndOneUndoGivesThemBack) {
  const int a = reference(10, 10), b = reference(40, 10);
  const int text = addText("HI", 60, 60);
  clickInDialog(1);  // layer changes recorded, for this command alone
  clickInDialog(3);  // every symbol that passes the filter
  clickInDialog(kDlgOkId);
  Change_Reference_Symbol(2);
  EXPECT_EQ(dialogStepsLeft(), 0);
  // Recording layer changes was asked for this command only, so the session flag must read 0 again
  // afterwards.
  EXPECT_EQ(Session_Flags.layerFlag, 0);
  EXPECT_EQ(code(a), 0);
  EXPECT_EQ(code(b), 0);
  // Asking for every symbol still means reference symbols, so the text stays.
  EXPECT_NE(code(text), 0);
  EXPECT_TRUE(shownLine("Unpack pass:"));
  // One step has to bring back both symbols, however many passes the unpacking took.
  Undo_Steps(1);
  EXPECT_EQ(std::abs(code(a)), kReferenceCode);
  EXPECT_EQ(std::abs(code(b)), kReferenceCode);
  // With nothing left to unpack the pass says so.
  clearTextWindowLines();
  Journal_Step(0);
  Symbol_Operation(a, yv::entity_mode::kDeleteJournalled);
  Symbol_Operation(b, yv::entity_mode::kDeleteJournalled);
  // The result is 1 although nothing is left to unpack, so it is no count of unpacked symbols.
  EXPECT_EQ(unpackInPasses(false), 1);
  EXPECT_TRUE(shownLine("Link information"));
}

TEST_F(ReferenceCommands, BlockReferencesAloneAreUnpackedWhenAsked) {
  const int block = reference(10, 10), drawing = reference(40, 10);
  giveSymbolText(block, "??DOOR");
  giveSymbolText(drawing, "PLAN.DTA|GROUND");
  EXPECT_EQ(unpackInPasses(true), 1);
  EXPECT_EQ(code(block), 0);
  EXPECT_EQ(std::abs(code(drawing)), kReferenceCode);
}

TEST_F(ReferenceCommands, TheClippingOfOneKindIsTakenAwayAndUndoGivesItBack) {
  // The values lie on both sides of the range's ends. Words above 40000000 and up to 50000000 are
  // cleared, while 0, 40000000 and 50000001 stay.
  const int words[] = {0, 40000000, 40000007, 49999999, 50000000, 50000001};
  std::vector<int> refs;
  for (const int w : words) refs.push_back(reference(10, 10, w));
  Journal_Step(0);
  const int bitmap = symbolAt(30, 30, kBitmapCode);
  Load_Symbol(bitmap);
  // This value is inside the cleared range, so only the symbol's kind can keep the bitmap from
  // losing it.
  Current.symbol.rec.w[sym::kTie2] = 50000000;
  Current.symbol.rec.w[sym::kLayer] = 1;
  Put_Symbol(bitmap);
  int group = 13, item = 16;  // Dis-associate All Reference Symbols from VPs
  ASSERT_TRUE(toolsCommandBuilt(group, item));
  Tools_Command(group, item);
  const int after[] = {0, 40000000, 0, 0, 0, 50000001};
  for (std::size_t i = 0; i < refs.size(); ++i) EXPECT_EQ(boundary(refs[i]), after[i]) << i;
  EXPECT_EQ(boundary(bitmap), 50000000) << "bitmaps are another kind";
  Undo_Steps(1);
  for (std::size_t i = 0; i < refs.size(); ++i) EXPECT_EQ(boundary(refs[i]), words[i]) << i;
  int status = 0;
  // With 1 the bitmaps are the kind treated. The undo has put 50000000 back into refs[4], which
  // shows that reference symbols are now left alone.
  Remove_Symbol_Clipping(status, 1);
  EXPECT_EQ(boundary(bitmap), 0);
  EXPECT_EQ(boundary(refs[4]), 50000000);
}

TEST_F(ReferenceCommands, TheBitmapSizeFollowsTheFactorOrTheSizeTyped) {
  const struct {
    double factor, typedWidth, typedHeight;
    double width, height;
  } cases[] = {
      {1.0005, 40, 20, 40, 20},                         // within 0.001 of 1: kept
      {1.0005, 80, 20, 80, 40},                         // a new width keeps the ratio
      {2.0, 99, 99, 80, 40},                            // the factor wins
      {0.5, 40, 20, 20, 10},    {1.0, 40, 30, 60, 30},  // a new height keeps the ratio
      {1.0, 10, 10, 10, 10},                            // both new
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.factor << " " << c.typedWidth << " " << c.typedHeight);
    // These go in as the old size and come out as the new one, so they are set afresh for each
    // case. From 40 by 20, a typed width of 80 gives a height of 20 * 80 / 40 = 40, and a typed
    // height of 30 gives a width of 60. When both differ, they are taken as typed and the ratio is
    // not kept.
    double width = 40, height = 20;
    Resized_Bitmap_Size(c.factor, c.typedWidth, c.typedHeight, width, height);
    EXPECT_DOUBLE_EQ(width, c.width);
    EXPECT_DOUBLE_EQ(height, c.height);
  }
  // In these cases the first flag separates the free drag from the other two, and the second then
  // chooses between centred and from a point.
  EXPECT_EQ(Bitmap_Drag_Kind(false, true), bitmap_resize::kFreeDrag);
  EXPECT_EQ(Bitmap_Drag_Kind(true, false), bitmap_resize::kCentredDrag);
  EXPECT_EQ(Bitmap_Drag_Kind(true, true), bitmap_resize::kFromPointDrag);
}

}  // namespace
