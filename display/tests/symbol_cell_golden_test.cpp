// The symbol editor's enlarged cell: the 41-row grid with a symbol's
// origin, connection and width marks, its label and the strokes the
// editor's grid drawing gives (moves, lines, a fill, a width and an arc),
// compared with a reference picture and the SVG elements of the same
// drawing (YV_UPDATE_REFERENCES=1 writes them anew).
#include <string>
#include <vector>

#include "console/output_areas.h"
#include "display/symbol_cell.h"
#include "graphics/model_drawing.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/tests/svg_capture.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kSymbol = 34, kRows = 41, kCell = 4;

// The words of a symbol drawn on the editor's grid: a move and two lines,
// a filled quarter circle and the width code of a 5-pixel pen.
const std::vector<std::pair<int, int>> kWords = {
    {6400 + 200, 200}, {2000, 200},        {2000, 1500}, {6400, 6204}, {6400 + 2000, 1500},
    {6400, 6300},      {-2000, -1500},     {3000, 1500}, {2000, 2500}, {6400 + 2000, 1500},
    {6400, 0},         {6400 + 200, 3000}, {3500, 3000}};

class SymbolCellGolden : public devicetest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    start(320, 210, 1280);
    Select_Output_Area(1);
    View_Transform.aspect = 1.0;
    Text_Settings.windowMargin = 10;
    Text_Settings.windowWidth = 280;
    set_pen_rgb_bytes(1, 64, 255, 64);
    Set_Colour_Number(1);
    Symbol_File_Image_Record& image = Symbol_File_Image;
    kept_ = image;
    image = Symbol_File_Image_Record{};
    int n = yv::symfile::kSymbols;
    image.definitions[kSymbol - 1] = n + 1;
    for (const auto& [x, y] : kWords) image.definitions[n++] = yv::packHalves(x, y);
    image.definitions[n++] = 0;
    image.count = n;
    image.offsets[kSymbol - 1] = yv::packHalves(200, 200);
    image.metrics[kSymbol - 1] = -yv::packHalves(1800, 3700);
    yv::setSymbolLabel(image, kSymbol, "FLAG");
  }
  void TearDown() override {
    Symbol_File_Image = kept_;
    Text_Settings = Text_Settings_Record{};
    DeviceTest::TearDown();
  }
  static std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
  Symbol_File_Image_Record kept_;
};

TEST_F(SymbolCellGolden, TheEditorsCellShowsGridMarksAndStrokes) {
  Draw_Symbol_Cell(kSymbol, kRows, kCell);
  flush_polyline();
  EXPECT_EQ(windowDifference(reference("symbol_editor_cell.png")), "");
  const std::string elements =
      devicetest::captureSvg([] { Draw_Symbol_Cell(kSymbol, kRows, kCell); }, false);
  EXPECT_NE(elements.find("<"), std::string::npos) << "the cell drew no elements";
  devicetest::expectSvgReference(elements, "symbol_editor_cell.svg");
}

TEST_F(SymbolCellGolden, ASymbolOutsideTheFileDrawsNothing) {
  for (const int symbol : {0, 97}) {
    const std::string elements =
        devicetest::captureSvg([symbol] { Draw_Symbol_Cell(symbol, kRows, kCell); }, false);
    EXPECT_EQ(elements.find("<path"), std::string::npos) << symbol;
  }
}

}  // namespace
