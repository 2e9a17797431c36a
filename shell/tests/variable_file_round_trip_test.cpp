// Inquire > Variable writes VARIABLE.YVA into the work folder; the start-up
// reader of the next run reads it back: every variable with its value to 9
// significant digits, the limit names written after them left out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "attributes/inquire_listings.h"
#include "attributes/variable_table.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "shell/start_tables.h"
#include "shell/tests/start_fixture.h"

namespace {

namespace P = yv::prompt_form;

class VariableFileRoundTrip : public starttest::NoStartFiles {
 protected:
  void SetUp() override {
    NoStartFiles::SetUp();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::test::stopDialogToolkit();
    NoStartFiles::TearDown();
  }
};

bool sameTo9Digits(double a, double b) {
  return a == b || std::abs(a - b) <= 0.5e-8 * std::max(std::abs(a), std::abs(b));
}

TEST_F(VariableFileRoundTrip, TheNextStartReadsBackEveryVariableTo9Digits) {
  struct Case {
    const char* name;
    double value;
  } const cases[] = {
      {"WIDTH", 42.0},     {"D", -0.123456789012}, {"#12.1", 1234567.891},     {"TINY", 3.3e-12},
      {"HUGE", -7.77e+35}, {"ZERO", 0.0},          {"PI2", 6.283185307179586}, {"UNSET", -1e18},
  };
  Init_Variables();
  for (const Case& c : cases) ASSERT_TRUE(yv::defineVariable(c.name, c.value)) << c.name;
  yv::test::clickInDialog(P::kOk);  // to a file
  yv::test::clickInDialog(P::kOk);  // VARIABLE.YVA as proposed
  yv::test::clickInDialog(P::kOk);  // a new file
  List_Variables(1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  ASSERT_FALSE(read(work() + "/VARIABLE.YVA").empty());

  // The next run: the table as at start-up.
  Init_Variables();
  yv::start::readVariableFile();
  for (const Case& c : cases) {
    int slot = 0, status = 0;
    Find_Variable(c.name, slot, status);
    ASSERT_EQ(status, 0) << c.name;
    ASSERT_LE(slot, Variable_Table.count) << c.name << " was not read back";
    double value = 0.0;
    Variable_Slot_Value(value, slot);
    EXPECT_TRUE(sameTo9Digits(value, c.value)) << c.name << ": " << value;
  }
  // PI and DTR of the start-up, the variables, and no limit name.
  EXPECT_EQ(Variable_Table.count, 2 + static_cast<int>(std::size(cases)));
  for (int k = 1; k <= Variable_Table.count; ++k)
    EXPECT_NE(yv::variableName(k).substr(0, 4), "LIM_") << k;
}

}  // namespace
