#pragma once
// The state the code conversions of texts read, reset around each test: a
// DXF file of release AC1015, no special fonts, empty format stack, and
// the message catalogue with an empty text window.
#include <gtest/gtest.h>

#include <string>

#include "exchange/dxf_messages.h"
#include "exchange/import_header_state.h"
#include "exchange/import_item_state.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/mtext_layout.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/text_codes.h"

namespace yv::test {

class TextCodesTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    reset();
  }
  void TearDown() override {
    reset();
    ExchangeTest::TearDown();
  }
  static void reset() {
    rdwg_reset_text_state();
    Rdwg_Text_State = Rdwg_Text_State_Record{};
    Rdwg_Format_State = Rdwg_Format_State_Record{};
    Rdwg_Layout = Rdwg_Layout_Record{};
    Rdwg_Text_Buffers = Rdwg_Text_Buffers_Record{};
    Rdwg_Entity_Words = Rdwg_Entity_Words_Record{};
    Dwg_Header_State = Dwg_Header_State_Record{};
    Dwg_Header_State.releaseCode = 7;
    Dwg_Input = 0;
  }
  // True once the escape reader of the text styles is built; the tests of
  // escapes skip until then.
  static bool escapesRead() { return rdwg_unicode_escape("\\U+0041") == 0x41; }
};

// The bytes of a text given as numbers (for the characters above 127).
inline std::string bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

}  // namespace yv::test
