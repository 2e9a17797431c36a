// Names of the variables defined in a run stand for their values in typed
// values and points; numbers, unknown names and direct references stay.
#include <gtest/gtest.h>

#include <string>

#include "attributes/value_expressions.h"
#include "attributes/variable_table.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"

namespace {

class VariableExpansion : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    define("SPAN", 150);
    define("DROP", -2.5);
  }
  void TearDown() override { yv::resetEngineState(); }
  static void define(const std::string& name, double value) {
    int slot = 0, status = 0;
    Find_Variable(name, slot, status);
    Add_Variable_Name(name, slot);
    Set_Variable_Value(value, slot);
  }
  static std::string expanded(const std::string& text, int* status = nullptr) {
    std::string result(80, ' ');
    int length = 0, s = 0;
    Expand_Variable_Text(text, static_cast<int>(text.size()), result, length, s);
    if (status != nullptr) *status = s;
    return s == 0 ? result.substr(0, static_cast<std::size_t>(length)) : "";
  }
};

TEST_F(VariableExpansion, NamesOfDefinedVariablesBecomeTheirValues) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"SPAN", "150"},
      {"span/2", "150/2"},
      {"SPAN+DROP", "150+(-2.5)"},
      {"1E2*SPAN", "1E2*150"},           // the exponent letter is no name
      {"2.5d-1+WIDTH", "2.5d-1+WIDTH"},  // an unknown name stays
      {"##3", "##3"},                    // a direct reference is read later
      {"&1*SPAN", "&1*150"},             // an intermediate result stays
      {"SPANNER", "SPANNER"},            // only whole names
  };
  for (const auto& c : cases) EXPECT_EQ(expanded(c.text), c.expected) << c.text;
}

TEST_F(VariableExpansion, AnExpansionTooLongForTheFieldFails) {
  define("BIG", 123456789.125);
  std::string text = "BIG";
  for (int i = 0; i < 8; ++i) text += "+BIG";
  int status = 0;
  expanded(text, &status);
  EXPECT_EQ(status, 1);
}

}  // namespace
