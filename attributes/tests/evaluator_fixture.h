#pragma once
// The evaluator's tests: the installed messages, the message window
// collecting what the evaluator says, and the statements run as a macro
// symbol file's pass runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "attributes/expression_evaluator.h"
#include "attributes/variable_table.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/tests/console_fixture.h"

namespace yv::test {

class EvaluatorTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    Open_Message_Window();
  }

  struct Statement {
    int status = -1;
    int n = -1;
    Macro_Value_List values{};
    std::string head, label;
  };
  // The statement evaluated as a pass evaluates it, into the list given.
  static Statement run(const std::string& text, const Macro_Value_List& list = {}) {
    Statement s;
    s.values = list;
    Expression_State.statement = text;
    Evaluate_Line(s.n, s.values, s.head, s.label, s.status);
    return s;
  }
  // A typed value's result; status 1 gives NaN.
  static double typed(const std::string& text) {
    double v = 0.0;
    int status = 0;
    Evaluate_Value_Text(text, static_cast<int>(text.size()), v, status);
    return status == 0 ? v : std::nan("");
  }
  static void define(const std::string& name, double value) {
    ASSERT_TRUE(yv::defineVariable(name, value)) << name;
  }
  static double variable(const std::string& name) {
    double v = 0.0;
    return yv::variableValue(name, v) ? v : std::nan("");
  }
  // True when a collected line holds message n's text (and the text after
  // it, when given).
  static bool said(int n, const std::string& after = "") {
    const std::string message = yv::messageUsed(n);
    if (message.empty()) return false;
    const auto lines = windowLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      const std::size_t at = l.find(message);
      return at != std::string::npos && l.find(after, at + message.size()) != std::string::npos;
    });
  }
  static int linesSaid() { return Message_Window_State.count; }
};

}  // namespace yv::test
