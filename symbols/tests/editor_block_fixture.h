#pragma once
// A fresh drawing for the editor's text blocks: the text-gap ground (texts,
// lines, journal) with a text store large enough for many block records.
#include <gtest/gtest.h>

#include "database/paged_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "symbols/editor_block_records.h"
#include "symbols/tests/text_gap_fixture.h"

namespace yv::test {

inline yve::FontBlock blockFont(const char* face, int size, int pen, int bold, int italic,
                                int underline, int strike, int position, double width) {
  yve::FontBlock f;
  set_face(f, face);
  f.size = size;
  f.pen = pen;
  f.bold = bold;
  f.italic = italic;
  f.underline = underline;
  f.strikeout = strike;
  f.position = position;
  f.width_factor = width;
  return f;
}

// The exchange record of a two-line block with its own font on line 1.
inline Editor_Exchange_Record twoLineExchangeRecord() {
  Editor_Exchange_Record e;
  e.valid = true;
  e.box_width = 80;
  e.box_height = 30;
  e.scale = 2;
  e.font_scale = 1.5;
  e.script_ratio = 0.6;
  e.word_wrap = 1;
  e.show_box = 1;
  e.spacing = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  e.border = 1;
  e.border_distance = 2.5;
  e.border_pen = 4;
  e.border_thickness = 3;
  e.z = 6.0;
  e.default_font = blockFont("Arial", 12, 2, 0, 0, 0, 0, 1, 1.0);
  yve::ExchangeLine a;
  a.text = "first";
  a.default_format = 1;
  a.format = e.default_font;
  yve::ExchangeLine b;
  b.text = "second";
  b.line_number = 1;
  b.x = 4;
  b.y = 6;
  b.last_in_paragraph = 1;
  b.format = blockFont("Courier New", 9, 5, 1, 0, 0, 0, 2, 0.8);
  b.states.states = {0, 1, 0, 0, 0, 0, 0, 0, 0};
  b.states.a = 2;
  b.has_end_format = true;
  b.end_format = blockFont("Arial", 14, 1, 0, 1, 0, 0, 0, 1.0);
  b.end_states.states = {2, 0, 0, 0, 0, 0, 0, 0, 0};
  e.lines = {a, b};
  return e;
}

class EditorBlockTest : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    // Texts do not cut gaps into the lines they cross.
    Text_Gap_Settings.option = 0;
    int status = 0;
    Recreate_Store(Text_Store.store, text_ref::kPageChars, 4, status);
    ASSERT_EQ(status, 0);
    Text_Store.bufferPage = Text_Store.fillPage = text_ref::kFirstPage;
    Text_Store.fillOffset = 0;
    Text_Store.dirty = 0;
  }
  void TearDown() override {
    Free_Store(Text_Store.store);
    TextGapTest::TearDown();
  }
};

}  // namespace yv::test
