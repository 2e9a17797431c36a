// A "$$REPLACE$$" text shows the caption of the album picture being shown,
// in the text's own font and place, and nothing while none is shown.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "display/symbol_entity_drawing.h"
#include "display/tests/text_symbols_fixture.h"
#include "links/bitmap_symbols.h"
#include "links/picture_media.h"

namespace {

using texttest::TextSymbolTest;
using yv::test::deviceCalls;

class ReplaceCaption : public TextSymbolTest {
 protected:
  void TearDown() override {
    Bitmap_Display_Mode_Word = Bitmap_Display_Mode_Record{};
    Shown_Picture_Caption = Shown_Picture_Caption_Record{};
    TextSymbolTest::TearDown();
  }
};

TEST_F(ReplaceCaption, ThePlaceholderDrawsTheShownPicturesCaption) {
  const struct {
    const char* what;
    int shown;
    std::string caption, text;
    std::size_t strokes;  // one per 'I' drawn
  } cases[] = {
      {"no picture shown", 0, "II", "$$REPLACE$$", 0},
      {"a picture without a caption", 7, "", "$$REPLACE$$", 0},
      {"a caption of two", 7, "II", "$$REPLACE$$", 2},
      {"a caption of four", 7, "IIII", "$$REPLACE$$", 4},
      {"another text is drawn as it stands", 7, "IIII", "II", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap_Display_Mode_Word.shownPicture = c.shown;
    Shown_Picture_Caption.text = yv::fixedField(c.caption, 256);
    const int n = textSymbol(c.text, 50, 100);
    deviceCalls().clear();
    int status = 0;
    Draw_Symbol_Entity(n, 0, status);
    flush_polyline();
    EXPECT_EQ(pieces().size(), c.strokes);
  }
}

}  // namespace
