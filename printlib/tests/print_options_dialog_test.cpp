/*
 * Tests the print options dialog by filling a PrintOptionsBlock, working its controls through
 * messages and looking at what comes back. block() supplies a known set of values, and run()
 * queues the action that plays the user and then opens the dialog on that block. The action has to
 * click a button that ends the dialog, and the button decides the result. A result other than 0
 * writes the controls back into the block, in normalised form where a code or number does not fit.
 * PrintOptionsQueues repeats the paper list checks with described printer queues.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/test.h"
#include "platform/window/window.h"
#include "printlib/print_options_lists.h"
#include "printlib/tests/library_fixture.h"

namespace {

using namespace yvdll::print_options;

// Clearing the whole block first gives the texts their terminators, since strncpy copies at most
// one byte less than the field. It also sets the bytes behind the texts, which the memcmp of a
// later test compares. The list codes count from 1, so orientation 3 stands at list position 2.
PrintOptionsBlock block(int full, const char* printer = "PDF file") {
  PrintOptionsBlock b;
  std::memset(&b, 0, sizeof b);
  b.default_pen_pixels = 7;
  b.pen_pixels = 6;
  b.min_line_pixels = 2;
  b.reserved = 1234;
  b.scale_factor = 1.5;
  b.colour = 1;
  b.fit_to_page = 1;
  b.orientation = 3;
  b.paper_size = 4;
  b.paper_position = 5;
  b.print_range = 2;
  b.model_3d = 3;
  std::strncpy(b.printer_name, printer, sizeof b.printer_name - 1);
  std::strncpy(b.status_text, "Multi Page Printing On", sizeof b.status_text - 1);
  b.show_paper_position = 1;
  b.show_model_3d = 1;
  b.full_dialog = full;
  b.setup_enabled = 1;
  return b;
}

void click(pl::Window d, int id) { pl::sendDialogItemMessage(d, id, pl::bm::click, 0, 0); }
// Gives the position in the list, counted from 0, not the code kept in the block.
int selection(pl::Window d, int id) {
  return static_cast<int>(pl::sendDialogItemMessage(d, id, pl::cb::getCurSel, 0, 0));
}
void choose(pl::Window d, int id, int position) {
  pl::sendDialogItemMessage(d, id, pl::cb::setCurSel, static_cast<pl::WParam>(position), 0);
}
std::vector<std::string> listTexts(pl::Window d, int id) {
  std::vector<std::string> texts;
  const int n = static_cast<int>(pl::sendDialogItemMessage(d, id, pl::cb::getCount, 0, 0));
  for (int i = 0; i < n; ++i) {
    std::string text;
    // The list writes its text straight into the std::string whose address is passed in the last
    // parameter.
    pl::sendDialogItemMessage(d, id, pl::cb::getLBText, static_cast<pl::WParam>(i),
                              reinterpret_cast<pl::LParam>(&text));
    texts.push_back(text);
  }
  return texts;
}
bool shown(pl::Window d, int id) { return pl::isVisible(pl::dialogItem(d, id)); }

class PrintOptions : public printlibtest::Library {
 public:
  void SetUp() override {
    Library::SetUp();
    dialog = entry<PrintOptionsDialogEntry>("dlg_yv_print_options");
    ASSERT_NE(dialog, nullptr);
  }
  // b must outlive the call; the dialog reads it on opening and writes to it when it ends with a
  // result other than 0.
  int run(PrintOptionsBlock& b, std::function<void(pl::Window)> action) {
    pl::test::answerDialog(std::move(action));
    return dialog(nullptr, &b);
  }
  PrintOptionsDialogEntry dialog = nullptr;
};

TEST_F(PrintOptions, TheFullDialogShowsEveryField) {
  auto b = block(1);
  run(b, [](pl::Window d) {
    EXPECT_EQ(pl::dialogItemText(d, kPenPixels), "6");
    EXPECT_EQ(pl::dialogItemText(d, kMinLine), "2");
    EXPECT_EQ(pl::dialogItemText(d, kDefaultPen), "(Default = 7)");
    // The factor is shown with six decimals, so anything smaller than half a millionth shows as
    // zero.
    EXPECT_EQ(pl::dialogItemText(d, kScale), "1.500000");
    const struct {
      int id, checked;
    } boxes[] = {{kColour, 1}, {kConstruction, 0}, {kFitToPage, 1}, {kDarker, 0}, {kCanvas, 0}};
    for (const auto& c : boxes) EXPECT_EQ(pl::isDialogButtonChecked(d, c.id), c.checked) << c.id;
    EXPECT_EQ(listTexts(d, kOrientation),
              (std::vector<std::string>{"Automatic", "Portrait", "Landscape"}));
    EXPECT_EQ(selection(d, kOrientation), 2);
    EXPECT_EQ(listTexts(d, kPaperSize),
              (std::vector<std::string>{"Driver Setting", "A2", "A3", "A4", "A5", "A6"}));
    // Position 0 is the driver's setting, with code 0, and A2 to A6 have codes 2 to 6. With the
    // full list, A4 with code 4 therefore stands at position 3; there is no code 1.
    EXPECT_EQ(selection(d, kPaperSize), 3);
    EXPECT_EQ(listTexts(d, kPosition).size(), 12u);
    EXPECT_EQ(listTexts(d, kPosition)[7], "Four Quarters");
    EXPECT_EQ(selection(d, kPosition), 4);
    EXPECT_EQ(pl::isDialogButtonChecked(d, kRangeScreen), 1);
    EXPECT_EQ(pl::isDialogButtonChecked(d, kModelShaded), 1);
    EXPECT_EQ(pl::dialogItemText(d, kPrinterName), "PDF file");
    EXPECT_EQ(pl::dialogItemText(d, kStatusText), "Multi Page Printing On");
    EXPECT_FALSE(shown(d, kAutoOrientation));
    EXPECT_TRUE(shown(d, kPenPixels));
    // The print button has the focus when the dialog opens.
    EXPECT_EQ(pl::focusWindow(), pl::dialogItem(d, kPrintButton));
    click(d, kCancelButton);
  });
}

// construction_lines starts at 0 and the click turns the box on. Print, preview and setup must
// bring 1 back, while cancel must leave the caller's block at 0. The compact dialog is put through
// the same steps, with the same results expected.
TEST_F(PrintOptions, EachButtonEndsWithItsResultAndOnlyANonZeroOneWritesBack) {
  const struct {
    int button, result;
  } cases[] = {{kPrintButton, 3}, {kPreviewButton, 2}, {kSetupButton, 1}, {kCancelButton, 0}};
  for (int full : {1, 0}) {
    for (const auto& c : cases) {
      auto b = block(full);
      const int before = b.construction_lines;
      EXPECT_EQ(run(b,
                    [&](pl::Window d) {
                      click(d, kConstruction);
                      click(d, c.button);
                    }),
                c.result)
          << c.button;
      EXPECT_EQ(b.construction_lines, c.result != 0 ? 1 - before : before) << c.button;
    }
  }
}

// Each control is set to something other than its starting value, so a field that is not written
// back shows up. List positions come back as codes: orientation 1 as 2, paper 1 (A2) as 2, and
// paper position 11 as 12. The reserved field has no control and must return unchanged.
TEST_F(PrintOptions, ControlsChangeTheirFields) {
  auto b = block(1);
  b.colour = 5;  // anything but 0 flips to 0
  EXPECT_EQ(run(b,
                [](pl::Window d) {
                  click(d, kColour);
                  click(d, kCanvas);
                  click(d, kDarker);
                  click(d, kRangeWindow);
                  click(d, kModelHidden);
                  pl::setDialogItemText(d, kPenPixels, "12");
                  pl::setDialogItemText(d, kMinLine, "");
                  pl::setDialogItemText(d, kScale, "0.25");
                  choose(d, kOrientation, 1);
                  choose(d, kPaperSize, 1);
                  choose(d, kPosition, 11);
                  click(d, kPrintButton);
                }),
            3);
  EXPECT_EQ(b.colour, 0);
  EXPECT_EQ(b.print_canvas, 1);
  EXPECT_EQ(b.darker_colours, 1);
  EXPECT_EQ(b.print_range, 3);
  EXPECT_EQ(b.model_3d, 2);
  EXPECT_EQ(b.pen_pixels, 12);
  EXPECT_EQ(b.min_line_pixels, 0) << "an empty entry gives 0";
  EXPECT_DOUBLE_EQ(b.scale_factor, 0.25);
  EXPECT_EQ(b.orientation, 2);
  EXPECT_EQ(b.paper_size, 2);
  EXPECT_EQ(b.paper_position, 12);
  EXPECT_EQ(b.reserved, 1234) << "passed through";
}

// Even with its option controls hidden, the dialog takes each value through them and back.
// 0.0000001 becomes "0.000000" and returns as 0, orientation 0 and paper position 13 fall back to
// 1, and paper size 9 becomes 0. Print range 7 matches none of the radio buttons and is kept.
TEST_F(PrintOptions, TheCompactDialogGivesBackWhatCameInNormalised) {
  auto b = block(0);
  b.scale_factor = 0.0000001;
  b.orientation = 0;
  b.paper_size = 9;
  b.paper_position = 13;
  b.print_range = 7;
  // The copy is taken before the dialog runs, so each field not adjusted below must come back as
  // it went in.
  auto expected = b;
  expected.scale_factor = 0;
  expected.orientation = 1;
  expected.paper_size = 0;
  expected.paper_position = 1;
  bool optionsShown = true, printerShown = false;
  EXPECT_EQ(run(b,
                [&](pl::Window d) {
                  optionsShown = shown(d, kPenPixels) || shown(d, kColour) ||
                                 shown(d, kRangeGroup) || shown(d, kPaperSize);
                  printerShown = shown(d, kPrinterName) && shown(d, kStatusText);
                  EXPECT_EQ(pl::isDialogButtonChecked(d, kRangeSubdrawing), 0);
                  click(d, kPrintButton);
                }),
            3);
  EXPECT_FALSE(optionsShown);
  EXPECT_TRUE(printerShown);
  // Comparing all the bytes also covers the fields that no line above names.
  EXPECT_EQ(std::memcmp(&b, &expected, sizeof b), 0);
}

TEST_F(PrintOptions, TheScalingFactorMustParse) {
  // A number at the start is enough, so "1.5 mm" gives 1.5, while an empty text or "mm" alone is
  // refused. Negative and exponent forms are taken. Above 2^53 doubles lie 2 apart, so the long
  // number can only be checked to about its nearest double.
  const struct {
    const char* typed;
    bool accepted;
    double value;
  } cases[] = {{"1.5 mm", true, 1.5}, {"", false, 1.5},
               {"mm", false, 1.5},    {"-2", true, -2},
               {"3e2", true, 300},    {"12345678901234567.5", true, 12345678901234567.0}};
  for (const auto& c : cases) {
    // Without this reset a box from the previous case would count here and also trigger the cancel
    // click below.
    pl::test::reset();
    auto b = block(1);
    const int result = run(b, [&](pl::Window d) {
      pl::setDialogItemText(d, kScale, c.typed);
      pl::setDialogItemText(d, kPenPixels, "9");
      click(d, kPreviewButton);
      // A refused factor leaves the dialog open, so it has to be cancelled for run() to return;
      // that gives the result 0 expected below.
      if (!pl::test::shownMessageBoxes().empty()) click(d, kCancelButton);
    });
    EXPECT_EQ(result, c.accepted ? 2 : 0) << c.typed;
    const auto boxes = pl::test::shownMessageBoxes();
    EXPECT_EQ(boxes.size(), c.accepted ? 0u : 1u) << c.typed;
    if (!c.accepted && !boxes.empty()) {
      EXPECT_EQ(boxes[0].text, "Scaling factor is not valid.");
      EXPECT_EQ(boxes[0].caption, "Error");
    }
    if (c.accepted) { EXPECT_DOUBLE_EQ(b.scale_factor, c.value) << c.typed; }
  }
}

// The first print click must show one box and leave the dialog open with its controls usable. The
// second one, with a valid factor, then ends it with 3 and writes 2 back.
TEST_F(PrintOptions, ARefusedScaleKeepsTheDialogOpenForAnotherTry) {
  auto b = block(1);
  EXPECT_EQ(run(b,
                [](pl::Window d) {
                  pl::setDialogItemText(d, kScale, "");
                  click(d, kPrintButton);
                  EXPECT_EQ(pl::test::shownMessageBoxes().size(), 1u);  // refused, still open
                  pl::setDialogItemText(d, kScale, "2");
                  click(d, kPrintButton);
                }),
            3);
  EXPECT_DOUBLE_EQ(b.scale_factor, 2.0);
}

// setup_enabled only greys its button, while the other two switches hide their controls together
// with the label or group box. The last two cases set the switches differently from each other, so
// one that acted on the wrong controls would be caught.
TEST_F(PrintOptions, TheSwitchesShowHideAndEnable) {
  const struct {
    int setup, positions, model;
  } cases[] = {{1, 1, 1}, {0, 0, 0}, {1, 0, 1}, {0, 1, 0}};
  for (const auto& c : cases) {
    auto b = block(1);
    b.setup_enabled = c.setup;
    b.show_paper_position = c.positions;
    b.show_model_3d = c.model;
    run(b, [&](pl::Window d) {
      EXPECT_EQ(pl::isEnabled(pl::dialogItem(d, kSetupButton)), c.setup != 0);
      EXPECT_EQ(shown(d, kPosition), c.positions != 0);
      EXPECT_EQ(shown(d, kPositionLabel), c.positions != 0);
      for (int id : {kModelGroup, kModelAll, kModelHidden, kModelShaded})
        EXPECT_EQ(shown(d, id), c.model != 0) << id;
      click(d, kCancelButton);
    });
  }
}

// The whole entry has to be an unsigned 32-bit number, otherwise 0 is stored: "1x" gives 0 and not
// 1, unlike the scaling factor, which takes a leading number. 4294967295 is the largest value that
// fits and reads as -1 in the signed field; 99999999999 no longer fits.
TEST_F(PrintOptions, PenEntriesReadAsUnsignedNumbers) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"", 0},   {"0", 0}, {"15", 15}, {"4294967295", -1}, {"99999999999", 0},
               {"1x", 0}, {"-3", 0}};
  for (const auto& c : cases) {
    auto b = block(1);
    EXPECT_EQ(run(b,
                  [&](pl::Window d) {
                    pl::setDialogItemText(d, kPenPixels, c.text);
                    pl::setDialogItemText(d, kMinLine, c.text);
                    click(d, kPrintButton);
                  }),
              3);
    EXPECT_EQ(b.pen_pixels, c.value) << c.text;
    EXPECT_EQ(b.min_line_pixels, c.value) << c.text;
  }
}

// Codes 1 to 3 for the orientation and 1 to 12 for the paper position come back unchanged.
// Anything outside, negative values included, returns as 1, the first entry of the list.
TEST_F(PrintOptions, ListCodesOutsideTheirListsComeBackNormalised) {
  const struct {
    int orientation, position, orientationBack, positionBack;
  } cases[] = {{1, 1, 1, 1},  {2, 2, 2, 2},  {3, 12, 3, 12},
               {0, 13, 1, 1}, {-1, 0, 1, 1}, {9, -4, 1, 1}};
  for (const auto& c : cases) {
    auto b = block(1);
    b.orientation = c.orientation;
    b.paper_position = c.position;
    EXPECT_EQ(run(b, [](pl::Window d) { click(d, kPrintButton); }), 3);
    EXPECT_EQ(b.orientation, c.orientationBack) << c.orientation;
    EXPECT_EQ(b.paper_position, c.positionBack) << c.position;
  }
}

// Queues of the print service with and without A sizes.
class PrintOptionsQueues : public PrintOptions {
 public:
  // The queues only need to be described before a dialog opens. The service folder itself already
  // exists here, since members are built before SetUp runs.
  void SetUp() override {
    PrintOptions::SetUp();
    service.description("Office",
                        "*PPD-Adobe: \"4.3\"\n*PageSize Letter/US Letter: \"\"\n"
                        "*PageSize A4Small/A4 Small: \"\"\n*PageSize A5/A5: \"\"\n");
    service.description("Letters",
                        "*PPD-Adobe: \"4.3\"\n*PageSize Letter/Letter: \"\"\n"
                        "*PageSize Legal/Legal: \"\"\n");
  }
  printlibtest::PrintServiceRoot service;
};

// The list keeps only the sizes the printer has, so a position no longer follows from the code:
// for "Office" A5 has code 5 but stands at position 2. "A4 Small" counts as A4 by its beginning,
// and "US Letter" is not offered. Asking for A3 there selects the driver's setting and reads back
// as 0, as does any size on a printer without A sizes or one that is unknown.
TEST_F(PrintOptionsQueues, ThePaperListHoldsTheASizesOfThePrinter) {
  const struct {
    const char* printer;
    int paperSize;
    std::vector<std::string> listed;
    int selected, readBack;
  } cases[] = {
      {"Office", 4, {"Driver Setting", "A4", "A5"}, 1, 4},
      {"Office", 3, {"Driver Setting", "A4", "A5"}, 0, 0},
      {"Office", 5, {"Driver Setting", "A4", "A5"}, 2, 5},
      {"Letters", 4, {"Driver Setting"}, 0, 0},
      {"Nobody", 2, {"Driver Setting"}, 0, 0},
  };
  for (const auto& c : cases) {
    auto b = block(1, c.printer);
    b.paper_size = c.paperSize;
    std::vector<std::string> listed;
    // -1 is no position in the list, so an action that never ran cannot pass for a selected entry
    // 0.
    int selected = -1;
    EXPECT_EQ(run(b,
                  [&](pl::Window d) {
                    listed = listTexts(d, kPaperSize);
                    selected = selection(d, kPaperSize);
                    click(d, kPrintButton);
                  }),
              3);
    EXPECT_EQ(listed, c.listed) << c.printer;
    EXPECT_EQ(selected, c.selected) << c.printer << " " << c.paperSize;
    EXPECT_EQ(b.paper_size, c.readBack) << c.printer << " " << c.paperSize;
  }
}

TEST_F(PrintOptions, LooksAsItsReferencesFullAndCompact) {
  const struct {
    int full;
    const char* reference;
  } cases[] = {{1, "print_options_full.png"}, {0, "print_options_compact.png"}};
  for (const auto& c : cases) {
    auto b = block(c.full);
    // Only an empty text counts as a match, so this start value fails the test if the dialog never
    // opens.
    std::string difference = "not drawn";
    run(b, [&](pl::Window d) {
      // The picture is taken before the cancel click, while the dialog and its child windows still
      // exist.
      difference = printlibtest::pictureDifference(d, c.reference);
      click(d, kCancelButton);
    });
    EXPECT_EQ(difference, "") << c.reference;
  }
}

}  // namespace
