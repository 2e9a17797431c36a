// Compound solids drawn on a desktop: File > Open > Sub-Drawing with the
// store's name typed into the prompt and its drawing taken from the list,
// View > 3D Transformation with "Iso back right top" chosen from the list
// of standard views by the keyboard, then Draw > All (the drawing area
// against its reference picture) and, on a page cleared by View > Clear
// Page, Draw > Surfaces (the solids alone, without the line and the
// curves). The store in the test data was written by the program itself:
// the drawing of the headless run in shell/tests/compound_solids_run_test.cpp
// (one solid or surface of each generator in a row, a line under them),
// saved in that run by the program's save of a sub-drawing (Save_Drawing,
// as File > Save As does once its dialogs are answered) into the entry
// SOLIDS of SOLIDS.DTA, copied out of the run's folder.
#include <chrono>
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class Compound_Solids_Road : public Desktop_Test {};

TEST_F(Compound_Solids_Road, DrawAllShowsEverySolidOfTheOpenedDrawingInAnIsometricView) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("SOLIDS.DTA"));
  ASSERT_NO_FATAL_FAILURE(chooseIsoBackRightTop());
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("View > 3D Transformation"));

  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("a", "Draw > All"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "compound_solids_road.png"), "");

  choose("View > Clear Page");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("View > Clear Page"));
  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("u", "Draw > Surfaces"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "compound_solids_surfaces.png"), "");
}

}  // namespace
}  // namespace desktop
