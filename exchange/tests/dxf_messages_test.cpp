/*
 * Checks the lines that the DXF message routines write to the text window against the wording of
 * the message table. The globals Dwg_Input and Dxf_Message_Suppressed steer those routines, so a
 * test sets them before the call. TearDown puts both back to 0, or a setting would leak into later
 * tests.
 */
#include "exchange/dxf_messages.h"

#include <gtest/gtest.h>

#include "console/prompt_line.h"
#include "exchange/tests/exchange_fixture.h"

namespace {

class DxfMessages : public yv::test::ExchangeTest {
 protected:
  void TearDown() override {
    Dwg_Input = 0;
    Dxf_Message_Suppressed = 0;
    ExchangeTest::TearDown();
  }
};

// 2421: "Error while reading the DXF/DWG file".
TEST_F(DxfMessages, DwgInputSaysDwgForTheFirstDxf) {
  const std::string dxf = yv::messageUsed(2421);
  ASSERT_NE(dxf.find("DXF"), std::string::npos);
  std::string dwg = dxf;
  // Only the first DXF is exchanged: "DXF/DWG file" becomes "DWG/DWG file", not a cleaned-up
  // phrase.
  dwg.replace(dwg.find("DXF"), 3, "DWG");
  const struct {
    int dwgInput;
    void (*show)(int);
    std::string expected;
  } cases[] = {
      {0, Put_Dxf_Message, dxf},
      {1, Put_Dxf_Message, dwg},
      {0, Dxf_Show_Message, dxf},
      {1, Dxf_Show_Message, dwg},
      {1, Dxf_Prompt_Message, "*** " + dwg},
      {0, Dxf_Prompt_Message, "*** " + dxf},
  };
  for (const auto& c : cases) {
    yv::clearTextWindowLines();
    Dwg_Input = c.dwgInput;
    c.show(2421);
    ASSERT_FALSE(lines().empty()) << c.expected;
    EXPECT_EQ(lastLine(), c.expected);
  }
}

TEST_F(DxfMessages, SuppressionSilencesTheMessageLineOnly) {
  Dxf_Message_Suppressed = 1;
  Put_Dxf_Message(2421);
  EXPECT_TRUE(lines().empty());
  Dxf_Show_Message(2421);
  EXPECT_EQ(lines().size(), 1u);
}

TEST_F(DxfMessages, ErrorMessageAddsTheCodeInEightCharacters) {
  const std::string text = yv::messageUsed(2426);  // "Error in DXF item"
  Dxf_Error_Message(2426, 17);
  EXPECT_EQ(lastLine(), text + "       17");
  Dwg_Input = 1;
  std::string dwg = text;
  dwg.replace(dwg.find("DXF"), 3, "DWG");
  Dxf_Error_Message(2426, 17);
  EXPECT_EQ(lastLine(), dwg + "       17");
  // The number has ten characters, too many for the field of eight, and still comes out whole
  // after the separating blank.
  Dxf_Error_Message(2426, -123456789);
  EXPECT_EQ(lastLine(), dwg + " -123456789");
}

}  // namespace
