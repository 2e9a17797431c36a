// The symbol editor's export: lines and an arc of the drawing, selected with
// a box, written as YVSYMDEF.TXT from the origin and corner the user clicks,
// and read back as the words of the symbol's strokes.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "database/layers.h"
#include "database/selection_state.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/pick_messages.h"
#include "geometry/view_projection.h"
#include "graphics/tests/headless_drawing_window.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_export.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/work_folder.h"

using namespace yv;
using namespace yv::test;

namespace {

class SymbolExport : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    resetLayerTable();
    resetView3D();
    resetSelectionState();
    Selection_State.owner = 0;
    usePromptFile();
    ASSERT_TRUE(drawing_.open());
    ASSERT_TRUE(yv::test::startDialogLayer());
    folder_.open("yvsymexp");
    Symbol_File_Image = Symbol_File_Image_Record{};
  }
  void TearDown() override {
    folder_.close();
    yv::test::resetToolkitState();
    drawing_.close();
    yv::test::clearDialogScript();
    resetSelectionState();
    resetMessageCatalogue();
  }
  static constexpr int kWindowItem = 2;
  Headless_Drawing drawing_;
  Work_Folder folder_;
};

TEST_F(SymbolExport, SelectedLinesAndArcsReadBackAsTheirStrokes) {
  // A line from (0, 0) to (10, 0) and a quarter arc about (0, 0) from
  // (10, 0) to (0, 10); the box from (0, 0) to (10, 40) is the grid.
  const int o = makePoint(0, 0), a = makePoint(10, 0), b = makePoint(0, 10);
  makeLine(o, a);
  makeCircle(o, a, b);
  yv::test::chooseInDialog(kWindowItem);
  drawing_.clicks(
      {clickStep(-1, -1), clickStep(11, 11), clickStep(5, 5), clickStep(0, 0), clickStep(10, 40)});
  yv::test::chooseInDialog(0);
  yv::test::clickInDialog(kDlgOkId);  // the text mode options: no picks
  int mode = -1, status = -1;
  YVUnpk(mode, status);
  ASSERT_EQ(status, 0);
  int failed = 1, ox = 0, oy = 0, cx = 0, cy = 0, width = 0;
  Read_Symbol_Definition_Text(failed, ox, oy, cx, cy, width, 1, 1);
  ASSERT_EQ(failed, 0);
  const auto w = yv::packHalves;
  const std::vector<int>& words = Symbol_Definition_Buffer.words;
  // The line (0.01 a code: 40 high in 40 rows), the arc, and the move to
  // the arc's end before the lines after it.
  const std::vector<int> strokes = {w(6500, 100), w(1100, 100), w(6400, 2000), w(100, 100),
                                    w(1100, 100), w(100, 1100), w(6500, 1100)};
  ASSERT_GE(words.size(), strokes.size());
  std::vector<int> drawn;
  for (int word : words)
    if (yv::lowHalf(word) != 6400 || yv::highHalf(word) == 2000) drawn.push_back(word);
  EXPECT_EQ(drawn, strokes);
  EXPECT_EQ(ox, 100);
  EXPECT_EQ(oy, 100);
  EXPECT_EQ(width, 1100);
}

}  // namespace
