// The symbol editor: its pen widths and metrics rules, the checks and
// order of an arc's points, deleting and copying symbols, labels and size
// values, the characters per font, and the access code that locks a file
// against accidental edits without ever being shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/directories.h"
#include "base/engine_trace.h"
#include "base/settings.h"
#include "base/units.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_steps.h"
#include "symbols/symbol_file_dialogs.h"
#include "symbols/symbol_file_format.h"
#include "symbols/tests/scratch_folder.h"
#include "symbols/tests/symbol_editor_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::symbol_editor;

namespace {

// Answers are queued before the code under test runs, and the dialogs it opens take them in order.
// A dialogStepsLeft() of 0 afterwards therefore shows that each queued question was really asked,
// and a remainder shows that a dialog did not come up.
class SymbolEditor : public SymbolEditorTest {
 protected:
  static void yes() { clickInDialog(prompt_form::kOk); }
  static void no() { clickInDialog(prompt_form::kNo); }
  // Expected texts are looked up in the message catalogue by number, so the tests do not depend on
  // the wording.
  static std::string message(int n) { return usedText(messageText(n)); }
  static int run() {
    // Starting at -1 keeps a command that never sets its status from passing as a 0.
    int status = -1;
    Edit_Symbol_File_Command(status);
    return status;
  }
};

// Several widths share one code, so the table holds both ends of each shared range: 4 and 5 give
// 6204, 6 and 7 give 6205, 8 and 11 give 6206, and 12 is the first with 6207.
TEST_F(SymbolEditor, PenWidthsGiveTheirCodes) {
  const struct {
    int width, code;
  } cases[] = {{1, 6200}, {2, 6202}, {3, 6203}, {4, 6204},  {5, 6204},
               {6, 6205}, {7, 6205}, {8, 6206}, {11, 6206}, {12, 6207}};
  for (const auto& c : cases) EXPECT_EQ(widthCode(c.width), c.code) << c.width;
}

// The origin is (10, 10) and the width point (70, 10) throughout. A point on the origin's row is
// kept as its distance, 50 - 10 = 40; one on its column as the distance plus 10000, 40 - 10 +
// 10000 = 10030. A refusal of 0 means the point is accepted.
TEST_F(SymbolEditor, AConnectionPointSharesTheOriginsRowOrColumnAboveAndRightOfIt) {
  const struct {
    int x, y, refusal, offset;
  } cases[] = {{50, 10, 0, 40},     // along the origin's row
               {10, 40, 0, 10030},  // up the origin's column
               {5, 10, 79, 0},      // left of the origin
               {30, 5, 79, 0},      // below it
               {30, 30, 188, 0},    // neither its row nor its column
               {70, 10, 196, 0}};   // the width point
  for (const auto& c : cases) {
    EXPECT_EQ(connectionRefusal(10, 10, c.x, c.y, 70, 10), c.refusal) << c.x << "," << c.y;
    // Only accepted points have an offset; the 0 in the refused rows of the table is a filler and
    // is not compared.
    if (c.refusal == 0) { EXPECT_EQ(connectionOffset(10, 10, c.x, c.y, true), c.offset); }
  }
  // With the last argument false the offset is 0, although the same point gives 40 when it is
  // true.
  EXPECT_EQ(connectionOffset(10, 10, 50, 10, false), 0);
}

// Index 0 of the arrays is the centre, 1 the start and 2 the end. The first case puts the start on
// the centre, the second the end.
TEST_F(SymbolEditor, AnArcWithAnEndOnItsCentreIsRefused) {
  const struct {
    int x[3], y[3];
  } cases[] = {{{20, 20, 40}, {20, 20, 20}}, {{20, 40, 20}, {20, 20, 20}}};
  // Each case is copied because Order_Arc_Points takes arrays it may write to, as its swapping of
  // the ends shows.
  for (auto c : cases) {
    int endX = 0, endY = 0, failed = 0;
    Order_Arc_Points(c.x, c.y, endX, endY, kGridRows, failed);
    EXPECT_EQ(failed, 1);
  }
  EXPECT_TRUE(shownLine(message(yv::symbol_editor::kSamePointsMessage)));
}

// Whatever the user clicked, the result runs counter-clockwise from x[1], y[1] to endX, endY. From
// (40, 20) to (20, 40) the short arc already does, so the ends stay; the long one runs clockwise,
// so they change places and the arc starts at (20, 40).
TEST_F(SymbolEditor, TheDirectionQuestionPutsTheArcsEndsInTheOrderItRuns) {
  // About (20, 20): a quarter counter-clockwise from (40, 20) to (20, 40).
  const struct {
    const char* what;
    int start[2], end[2];
    bool shortArc, swapped;
  } cases[] = {{"short, counter-clockwise", {40, 20}, {20, 40}, true, false},
               {"long, counter-clockwise", {40, 20}, {20, 40}, false, true},
               {"short, clockwise", {20, 40}, {40, 20}, true, true},
               {"long, clockwise", {20, 40}, {40, 20}, false, false}};
  for (const auto& c : cases) {
    int x[3] = {20, c.start[0], c.end[0]}, y[3] = {20, c.start[1], c.end[1]};
    // Yes answers that the short arc is meant, no the long one. The answer has to be queued before
    // the call that asks.
    c.shortArc ? yes() : no();
    int endX = 0, endY = 0, failed = 0;
    Order_Arc_Points(x, y, endX, endY, kGridRows, failed);
    EXPECT_EQ(failed, 0) << c.what;
    const int* startNow = c.swapped ? c.end : c.start;
    const int* endNow = c.swapped ? c.start : c.end;
    EXPECT_EQ(x[1], startNow[0]) << c.what;
    EXPECT_EQ(y[1], startNow[1]) << c.what;
    EXPECT_EQ(endX, endNow[0]) << c.what;
    EXPECT_EQ(endY, endNow[1]) << c.what;
  }
  EXPECT_EQ(dialogStepsLeft(), 0);
}

// Start and end are both (40, 20), so there is no short or long arc to choose between. The queued
// yes must still be there afterwards, which is why one step left is the right result here.
TEST_F(SymbolEditor, AFullCircleAsksNothing) {
  int x[3] = {20, 40, 40}, y[3] = {20, 20, 20};
  yes();  // what the user would answer if asked
  int endX = 0, endY = 0, failed = 0;
  Order_Arc_Points(x, y, endX, endY, kGridRows, failed);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(dialogStepsLeft(), 1);
  EXPECT_EQ(endX, 40);
  // The unused answer is dropped so that no later dialog can take it.
  clearDialogScript();
}

TEST_F(SymbolEditor, DeletingASymbolLeavesItsWordsAndTheCount) {
  Symbol_File_Image_Record& image = Symbol_File_Image;
  // k is 32, the array index of symbol 33: the symbol functions count from 1, the arrays of the
  // image from 0.
  const int k = 'A' - 32 - 1;
  ASSERT_TRUE(symbolDefined(k + 1));
  const int count = image.count;
  // The copy starts after the directory, whose entry for the symbol is meant to change, and runs
  // to the last counted word. Deleting clears the entry but neither moves nor frees the stroke
  // words.
  const std::vector<int> words(image.definitions + yv::symfile::kSymbols,
                               image.definitions + count);
  // A label and a size are set first, so that their clearing can be seen.
  setSymbolLabel(image, k + 1, "LETTERA");
  image.sizes[k] = 2.5f;
  deleteSymbol(k + 1);
  EXPECT_FALSE(symbolDefined(k + 1));
  EXPECT_EQ(image.metrics[k], 0);
  EXPECT_EQ(image.definitions[k], 0);
  EXPECT_EQ(symbolLabel(image, k + 1), "");
  EXPECT_EQ(image.sizes[k], 0.0f);
  EXPECT_EQ(image.count, count);
  EXPECT_EQ(std::vector<int>(image.definitions + yv::symfile::kSymbols, image.definitions + count),
            words);
}

TEST_F(SymbolEditor, CopyingOntoADefinedSymbolAsksFirst) {
  Symbol_File_Image_Record& image = Symbol_File_Image;
  const int from = 'A' - 31, to = 'B' - 31;
  setSymbolLabel(image, from, "LETTERA");
  image.sizes[from - 1] = 1.5f;
  const int metricsBefore = image.metrics[to - 1];
  no();
  copySymbol(from, to);
  EXPECT_EQ(image.metrics[to - 1], metricsBefore) << "declined: nothing copied";
  // The answer is gone from the script, so the symbol stayed as it was because of the no and not
  // because the copy stopped earlier.
  EXPECT_EQ(dialogStepsLeft(), 0) << "the question was asked";
  yes();
  copySymbol(from, to);
  EXPECT_EQ(image.metrics[to - 1], image.metrics[from - 1]);
  EXPECT_EQ(image.offsets[to - 1], image.offsets[from - 1]);
  EXPECT_EQ(symbolLabel(image, to), "LETTERA");
  EXPECT_EQ(image.sizes[to - 1], 1.5f);
  // The words of the first symbol went through the definition buffer.
  const int first = lowHalf(image.definitions[from - 1]);
  // With an empty buffer the loop below would compare nothing and pass.
  ASSERT_FALSE(Symbol_Definition_Buffer.words.empty());
  for (std::size_t i = 0; i < Symbol_Definition_Buffer.words.size(); ++i)
    EXPECT_EQ(Symbol_Definition_Buffer.words[i], image.definitions[first - 1 + i]) << i;
  // The word after the last one compared is the closing 0, so the buffer held the whole symbol and
  // not just its beginning.
  EXPECT_EQ(image.definitions[first - 1 + Symbol_Definition_Buffer.words.size()], 0);
}

TEST_F(SymbolEditor, CopyingOntoAnEmptySymbolAsksNothing) {
  const int from = 'A' - 31, to = 'C' - 31;
  // Deleting the target first leaves it undefined, so there is nothing to overwrite and no answer
  // is queued.
  deleteSymbol(to);
  copySymbol(from, to);
  EXPECT_EQ(Symbol_File_Image.metrics[to - 1], Symbol_File_Image.metrics[from - 1]);
  EXPECT_EQ(dialogStepsLeft(), 0);
}

TEST_F(SymbolEditor, TheLabelAndSizeAnswersGoToTheSymbol) {
  const struct {
    const char* what;
    const char* label;
    bool sized;
    const char* size;
    std::string labelAfter;
    float sizeAfter;
  } cases[] = {{"a label and a size", "ARROW", true, "2.5", "ARROW", 2.5f},
               {"NO NAME clears the label", "NO NAME", false, "", "", 0.0f},
               {"a long label is cut", "LONGLABEL", true, "0.75", "LONGLABE", 0.75f}};
  const int symbol = 'Q' - 31;
  for (const auto& c : cases) {
    // The old label makes a cleared or replaced one visible in every case.
    setSymbolLabel(Symbol_File_Image, symbol, "OLD");
    answerInDialog(c.label);
    c.sized ? yes() : no();
    // The size is asked for only after a yes; queuing one after a no would leave a step over.
    if (c.sized) answerInDialog(c.size);
    askLabelAndSize(symbol);
    EXPECT_EQ(symbolLabel(Symbol_File_Image, symbol), c.labelAfter) << c.what;
    // The second case follows one that stored 2.5 for the same symbol, so its 0 shows that a no
    // resets the size.
    EXPECT_FLOAT_EQ(Symbol_File_Image.sizes[symbol - 1], c.sizeAfter) << c.what;
    EXPECT_EQ(dialogStepsLeft(), 0) << c.what;
  }
}

TEST_F(SymbolEditor, TheSizeOfTheSizeLineIsOffered) {
  Symbol_Definition_Buffer.sizeGiven = true;
  Symbol_Definition_Buffer.sizeDefault = 4.25;
  answerInDialog("AB");
  yes();
  pressKeyInDialog(DialogKey::Enter);  // the offered size taken
  askLabelAndSize('Z' - 31);
  EXPECT_FLOAT_EQ(Symbol_File_Image.sizes['Z' - 32], 4.25f);
  // The buffer is shared state; left as it is, its size would be offered to later code as well.
  Symbol_Definition_Buffer = Symbol_Definition_Buffer_Record{};
}

// The typed number goes up to the next of the sizes in use, so 9 becomes 16, 33 becomes 64 and 70
// becomes 96. The layout word holds it times 256, with another value below it that must survive
// the change.
TEST_F(SymbolEditor, TheCharactersPerFontAreRoundedUpAndTheFileWritten) {
  const struct {
    const char* typed;
    int characters;
  } cases[] = {{"8", 8}, {"9", 16}, {"20", 32}, {"33", 64}, {"70", 96}};
  for (const auto& c : cases) {
    chooseInDialog(kCount);
    answerInDialog(c.typed);
    yes();  // the file written back
    EXPECT_EQ(run(), 0) << c.typed;
    EXPECT_EQ(dialogStepsLeft(), 0) << c.typed;
    EXPECT_EQ(Symbol_File_Image.layout / 256, c.characters) << c.typed;
    const Symbol_File_Image_Record* file = saved();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->layout / 256, c.characters) << c.typed;
    EXPECT_EQ(file->layout % 256, Symbol_File_Image.layout % 256) << c.typed;
  }
}

TEST_F(SymbolEditor, CancellingTheOperationChangesNothing) {
  const int layout = Symbol_File_Image.layout;
  chooseInDialog(0);
  run();
  EXPECT_EQ(Symbol_File_Image.layout, layout);
  EXPECT_EQ(dialogStepsLeft(), 0);
}

// The access code locks the file against an edit by accident; it is no
// secret (the file holds it as it is), so it is never shown or traced.
TEST_F(SymbolEditor, ARefusedAccessCodeEndsTheEditorWithoutShowingTheCode) {
  std::string folder = work("");
  folder.pop_back();
  resetDirectories();
  setSecondDirectory(folder.c_str(), static_cast<int>(folder.size()));
  const std::string ini = work("YORVANE.INI");
  setMainIniFile(ini.c_str());
  iniWriteString("Miscellaneous", "ftrace", "1", ini.c_str());
  Start_Traces();
  // Without a running trace, the missing code in the trace file would prove nothing.
  ASSERT_GT(Trace_Switches.ftraceLevel, 0);
  Trace_Text("EDITOR RUN", 10);
  Symbol_File_Image.header2 = Pack_Header_Code("QWRT");
  const int layout = Symbol_File_Image.layout;
  // Three wrong answers use up the attempts. The choice queued after them must remain untaken,
  // which shows that the editor ended before its first question.
  for (const char* wrong : {"ABCD", "EFGH", "IJKL"}) answerInDialog(wrong);
  chooseInDialog(kCount);  // what the user would choose next if let in
  run();
  // The trace is closed before it is read further down, and the settings are put back before the
  // checks.
  Close_Unit(kEngineTraceUnit);
  iniWriteString("Miscellaneous", "ftrace", "0", ini.c_str());
  Start_Traces();
  setMainIniFile("");
  setSecondDirectory("", 0);
  resetDirectories();
  EXPECT_TRUE(shownLine(message(kRefusedMessage)));
  EXPECT_EQ(dialogStepsLeft(), 1) << "the editor went on";
  clearDialogScript();
  EXPECT_EQ(Symbol_File_Image.layout, layout);
  EXPECT_FALSE(shownLine("QWRT"));
  const std::string trace = fileText(work("ftrace.txt"));
  // The marker line written earlier must be found, so that the search for the code runs on a trace
  // that has content.
  EXPECT_NE(trace.find("EDITOR RUN"), std::string::npos) << "the trace was written";
  EXPECT_EQ(trace.find("QWRT"), std::string::npos);
}

TEST_F(SymbolEditor, TheRightAccessCodeLetsTheEditorIn) {
  Symbol_File_Image.header2 = Pack_Header_Code("QWRT");
  answerInDialog("QWRT");
  chooseInDialog(0);
  run();
  EXPECT_FALSE(shownLine(message(kRefusedMessage)));
  // Both the code and the choice after it were taken, so the editor got past the lock.
  EXPECT_EQ(dialogStepsLeft(), 0);
}

}  // namespace
