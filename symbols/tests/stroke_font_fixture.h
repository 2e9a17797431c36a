#pragma once
// A stroke font made in the symbol-file image for the drawing tests, on a
// view of one pixel per world unit whose device calls are recorded: with 41
// grid rows and text height 40, 100 grid units are one pixel.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "console/pen_settings.h"
#include "graphics/tests/pattern_fixture.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

namespace strokefont {

inline constexpr double kHeight = 40.0;

inline int word(int x, int y) { return yv::packHalves(x, y); }
inline int moveWord(int x, int y) { return yv::packHalves(x + 6400, y); }

// Character `c` with its definition words (an end word is added), its width
// in grid units and its origin offset (fine metrics form).
inline void addCharacter(char c, std::vector<int> words, int width, int offsetX = 0,
                         int offsetY = 0) {
  Symbol_File_Image_Record& im = Symbol_File_Image;
  const int index = c - 31;
  im.metrics[index - 1] = -yv::packHalves(0, width + 200);
  im.offsets[index - 1] = yv::packHalves(offsetX, offsetY);
  if (words.empty()) return;
  words.push_back(0);
  const int first = im.count;
  for (const int w : words) im.definitions[im.count++ - 1] = w;
  im.definitions[index - 1] = yv::packHalves(first, im.count - 1);
}

class StrokeFontTest : public yv::test::PatternTest {
 protected:
  void SetUp() override {
    PatternTest::SetUp();
    yv::clearSymbolFileImage();
    Text_Settings = Text_Settings_Record{};
    Text_Drawing_State = Text_Drawing_State_Record{};
    Text_Settings.spacing = 0.0;
    yv::setTextGridRows(41);
    Set_Text_Height(kHeight);
    Drawing_Scale_Common.displaySize = 1.0;
    Pen_State.colourCode = 0;
    yv::kernelDevice().fill = [](int n, const int* xs, const int* ys, int) {
      std::vector<std::pair<int, int>> corners;
      for (int i = 0; i < n; ++i) corners.emplace_back(xs[i], ys[i]);
      fills().push_back(corners);
    };
    fills().clear();
  }
  static std::vector<std::vector<std::pair<int, int>>>& fills() {
    static std::vector<std::vector<std::pair<int, int>>> f;
    return f;
  }
};

}  // namespace strokefont
