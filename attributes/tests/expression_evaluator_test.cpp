// Expressions of the macro language as typed values and statements give
// them: precedence, signs, powers, degrees:minutes:seconds, the functions,
// and the messages of what they refuse.
#include <cmath>
#include <string>

#include "attributes/tests/evaluator_fixture.h"

namespace {

using Expressions = yv::test::EvaluatorTest;

// Tables of expression texts are run through the fixture's typed(), which gives the value or NaN
// when the evaluator refuses, and said() then looks for the message in the window. Tests that
// expect a particular message for each text open and close a window inside the loop, so one text's
// message is not taken for another's. A few tests call the evaluator's helpers for numbers,
// functions and parentheses directly. Variables and the quiet flag are state shared with the
// evaluator and are set before the expressions that use them.
struct ValueCase {
  const char* text;
  double value;
};

// Powers group from the left, so 2^3^2 is 8^2 = 64 and not 2^9. A plus belongs to the number only
// directly after the exponent letter: 1E+2 is 100, but 1E2+1 is 101. The letter d marks an
// exponent too.
TEST_F(Expressions, PrecedenceAndSigns) {
  const ValueCase cases[] = {
      {"2+3*4", 14},  {"2*3^2", 18},    {"2^3^2", 64},  // powers from the left
      {"-2^2", 4},                                      // the sign belongs to the 2
      {"2*(-3)", -6}, {"10-2-3", 5},    {"8/2/2", 2},
      {"+5", 5},      {"(2+3)*4", 20},  {"((1+1)*(2+2))/4", 2},
      {"1E2+1", 101}, {"2.5d-1", 0.25}, {"1E+2", 100},
      {" 7 ", 7},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(typed(c.text), c.value) << c.text;
}

// A sign after another operator needs parentheses: 2*(-3) is -6, but 2*-3 is refused, and a blank
// between the two does not help. The message names the pair of operators.
TEST_F(Expressions, TwoOperatorsInARowAreRefused) {
  for (const char* text : {"2*-3", "2* -3", "1+/2"}) {
    EXPECT_TRUE(std::isnan(typed(text))) << text;
  }
  EXPECT_TRUE(said(1179, "*-"));
  EXPECT_TRUE(said(1179, "+/"));
}

// The message is given by number, and the text in after has to follow it on the same line.
struct RefusalCase {
  const char* text;
  int message;
  const char* after;  // what the message line shows after the message
};

// A negative base takes whole exponents only, so (-2)^(-1) is -0.5 while (-8)^(1/3) is refused.
// Zero to a negative power gets the same message as a division by zero, and 0^0 has its own.
TEST_F(Expressions, PowersOfNegativesAndZeros) {
  const ValueCase values[] = {
      {"(-2)^3", -8}, {"(-2)^2", 4}, {"2^(-1)", 0.5}, {"(-2)^(-1)", -0.5}, {"0^2", 0}, {"4^0.5", 2},
  };
  for (const auto& c : values) EXPECT_DOUBLE_EQ(typed(c.text), c.value) << c.text;
  const RefusalCase refused[] = {
      {"(-8)^(1/3)", 1175, ""}, {"0^0", 1174, ""},     {"0^(-1)", 1173, ""},
      {"1/0", 1173, ""},        {"5/(1-1)", 1173, ""},
  };
  for (const auto& c : refused) {
    Open_Message_Window();
    EXPECT_TRUE(std::isnan(typed(c.text))) << c.text;
    EXPECT_TRUE(said(c.message)) << c.text;
    Close_Message_Window();
  }
}

TEST_F(Expressions, DegreesMinutesSeconds) {
  // 10:30:36 is 10 + 30/60 + 36/3600 = 10.51. In -0:30 the sign must be kept apart from the
  // degrees, because minus zero alone would lose it and give +0.5.
  const ValueCase cases[] = {
      {"10:30", 10.5},
      {"-10:30", -10.5},
      {"10:30:36", 10.51},
      {"0:30", 0.5},
      {"-0:30", -0.5},
      {"10:", 10},
      {"1:0:59.5", 1 + 59.5 / 3600},
      {"2*10:30", 21},  // a number among the others
  };
  for (const auto& c : cases) EXPECT_NEAR(typed(c.text), c.value, 1e-12) << c.text;
  // Minutes and seconds must stay below 60, the degrees may not be missing, only the seconds may
  // have a fraction, and a fourth part is refused.
  for (const char* text : {"10:60", "10:0:60", ":30", "1234567890:1", "10:3.5", "1:2:3:4"}) {
    Open_Message_Window();
    EXPECT_TRUE(std::isnan(typed(text))) << text;
    EXPECT_TRUE(said(1177, text)) << text;
    Close_Message_Window();
  }
}

TEST_F(Expressions, ReadNumberSetsTheDegreesFlag) {
  struct Case {
    const char* text;
    double value;
    int degrees, status;
  } cases[] = {
      {"12.5", 12.5, 0, 0}, {"-3E2", -300, 0, 0},
      {"1:30", 1.5, 1, 0},  {"", 0, 0, 0},  // nothing to read is 0
      {"1.2.3", 0, 0, 1},   {"E5", 0, 0, 1},
      {"1E", 0, 0, 1},      {"1E999", 0, 0, 1},
  };
  for (const auto& c : cases) {
    double v = 0.0;
    // Starting from 9, a value none of the cases expects, shows that the call really writes both
    // results.
    int degrees = 9, status = 9;
    // The range is given by 1-based first and last positions. Value and degrees flag are compared
    // only when the status is 0.
    Read_Number(c.text, 1, static_cast<int>(std::string(c.text).size()), v, degrees, status);
    EXPECT_EQ(status, c.status) << c.text;
    if (c.status == 0) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
      EXPECT_EQ(degrees, c.degrees) << c.text;
    }
  }
}

TEST_F(Expressions, TheEighteenFunctions) {
  const double pi = 3.141592653589793;
  // INT cuts towards zero, so -2.7 gives -2, while NINT rounds. DEG and RAD are expected with the
  // rounded factor 0.017453292519943, which is one reason the results are compared within 1e-12.
  const ValueCase cases[] = {
      {"ABS(-2)", 2},
      {"ACOS(0)", pi / 2},
      {"ASIN(1)", pi / 2},
      {"ATAN(1)", pi / 4},
      {"COS(0)", 1},
      {"COSH(0)", 1},
      {"DEG(1)", 1 / 0.017453292519943},
      {"EXP(1)", std::exp(1.0)},
      {"INT(-2.7)", -2},
      {"LOG(EXP(2))", 2},
      {"LOG10(1000)", 3},
      {"NINT(2.5)", 3},
      {"NINT(-2.5)", -3},  // halves away from zero
      {"RAD(180)", 180 * 0.017453292519943},
      {"SIN(RAD(30))", 0.5},
      {"SINH(0)", 0},
      {"SQRT(16)", 4},
      {"SQRT(0)", 0},  // only a negative value is refused
      {"TAN(RAD(45))", 1},
      {"TANH(0)", 0},
      {"sqrt(9)+abs(-1)", 4},  // names in any case
      {"-SQRT(4)", -2},
      {"2*SIN(0)", 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(typed(c.text), c.value, 1e-12) << c.text;
}

TEST_F(Expressions, FunctionsRefuseValuesOutsideTheirDomain) {
  // The limits are tighter than those of the C library: exp(701) would still fit a double, and the
  // tangent of RAD(90) would come out as a huge finite number, yet both are refused. SINE shows
  // that a name must match as a whole and not by its beginning SIN.
  const RefusalCase cases[] = {
      {"ACOS(2)", 1181, ""},      {"ASIN(-1.5)", 1181, ""},  {"LOG(0)", 1181, ""},
      {"LOG10(-1)", 1181, ""},    {"EXP(701)", 1181, ""},    {"COSH(-800)", 1181, ""},
      {"TAN(RAD(90))", 1181, ""}, {"SIN(1E19)", 1181, ""},   {"SQRT(-1)", 1175, ""},
      {"FOO(1)", 1180, "FOO"},    {"SINE(1)", 1180, "SINE"},
  };
  for (const auto& c : cases) {
    Open_Message_Window();
    EXPECT_TRUE(std::isnan(typed(c.text))) << c.text;
    EXPECT_TRUE(said(c.message, c.after)) << c.text;
    Close_Message_Window();
  }
}

TEST_F(Expressions, FindFunctionKnowsTheSortedTable) {
  const char* names[] = {"ABS", "ACOS",  "ASIN", "ATAN", "COS", "COSH", "DEG",  "EXP", "INT",
                         "LOG", "LOG10", "NINT", "RAD",  "SIN", "SINH", "SQRT", "TAN", "TANH"};
  for (int k = 0; k < 18; ++k) {
    int number = 0, status = 9;
    Find_Function(names[k], number, status);
    EXPECT_EQ(status, 0) << names[k];
    // A function's number is its 1-based place in the alphabetical list, so ABS is 1 and TANH is
    // 18; a name inserted in the middle would shift all those after it.
    EXPECT_EQ(number, k + 1) << names[k];
  }
  for (const char* name : {"", "AB", "ZZZ", "LOG100", "SQRTXYZ"}) {
    int number = 9, status = 0;
    Find_Function(name, number, status);
    EXPECT_EQ(status, 1) << name;
  }
}

TEST_F(Expressions, VariablesByNameAndBySlot) {
  // The order of the definitions matters, because ##1 and ##2 reach the first and second variable
  // by slot. #3.1 is an ordinary name although it looks like a number.
  define("SPAN", 150);
  define("DROP", -2.5);
  define("#3.1", 7);
  const ValueCase cases[] = {
      {"SPAN", 150},
      {"span/2", 75},
      {"SPAN+DROP", 147.5},
      {"1E2*SPAN", 15000},
      {"SPAN*-1", std::nan("")},  // two operators
      {"##1", 150},
      {"##2", -2.5},
      {"#3.1*2", 14},
      {"-DROP", 2.5},
      {"(SPAN-50)/DROP", -40},
  };
  for (const auto& c : cases) {
    // NaN marks a refusal in the table and needs its own test, since NaN never compares equal, not
    // even to itself.
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(typed(c.text))) << c.text;
    else
      EXPECT_DOUBLE_EQ(typed(c.text), c.value) << c.text;
  }
  // Only whole names: SPANNER is a variable of its own, asked for.
  yv::test::answerInDialog("1");
  EXPECT_DOUBLE_EQ(typed("SPANNER+2.5d-1"), 1.25);
  EXPECT_DOUBLE_EQ(variable("SPANNER"), 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(Expressions, CharactersNoValueHolds) {
  const struct {
    const char* text;
    const char* character;
  } cases[] = {{"2&3", "&"}, {"2$", "$"}, {"4!", "!"}, {"3'", "'"}, {"=5", "="}};
  for (const auto& c : cases) {
    Open_Message_Window();
    EXPECT_TRUE(std::isnan(typed(c.text))) << c.text;
    // Two messages are expected: one naming the character, and one showing the whole text.
    EXPECT_TRUE(said(1176, c.character)) << c.text;
    EXPECT_TRUE(said(91, c.text)) << c.text;
    Close_Message_Window();
  }
}

TEST_F(Expressions, ParenthesesThatDoNotMatch) {
  // Unequal counts give 1171, an empty pair 1172 and a missing operand 1178. In )2( the counts
  // agree, so it is refused for the stray parenthesis instead.
  const RefusalCase cases[] = {
      {"(2+3", 1171, ""}, {"2+3)", 1171, ""}, {"()", 1172, ""},
      {"2*()", 1172, ""}, {")2(", 1176, ")"},  // balanced, but no pair
      {"2*", 1178, ""},   {"*2", 1178, ""},
  };
  for (const auto& c : cases) {
    Open_Message_Window();
    EXPECT_TRUE(std::isnan(typed(c.text))) << c.text;
    EXPECT_TRUE(said(c.message, c.after)) << c.text;
    Close_Message_Window();
  }
}

// The pair is the first closing parenthesis and the nearest opening one before it, in 1-based
// positions. For ((1)+(2)) that is 2 and 4, with 3 of each counted. Position 0 means none: )(
// gives close 1 without an open, and (1 gives neither.
TEST_F(Expressions, FindParenthesesGivesTheInnermostPair) {
  struct Case {
    const char* text;
    int opens, closes, open, close;
  } cases[] = {
      {"1+2", 0, 0, 0, 0},          {"(1)", 1, 1, 1, 3}, {"((1)+(2))", 3, 3, 2, 4},
      {"2*(3+(4-1))", 2, 2, 6, 10}, {")(", 1, 1, 0, 1},  {"(1", 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    int opens = 9, closes = 9, open = 9, close = 9;
    Find_Parentheses(c.text, static_cast<int>(std::string(c.text).size()), opens, closes, open,
                     close);
    EXPECT_EQ(opens, c.opens) << c.text;
    EXPECT_EQ(closes, c.closes) << c.text;
    EXPECT_EQ(open, c.open) << c.text;
    EXPECT_EQ(close, c.close) << c.text;
  }
}

TEST_F(Expressions, QuietEvaluationNeitherAsksNorSaysWhatItMayKeepQuiet) {
  Expression_State.Quiet_Evaluation = 1;
  const char* quiet[] = {"UNKNOWN+1", "(1", "()", "2*"};
  for (const char* text : quiet) EXPECT_TRUE(std::isnan(typed(text))) << text;
  // This count has to be taken before the division by zero below, which does add a line.
  EXPECT_EQ(linesSaid(), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // Refusals of the arithmetic itself are still told.
  EXPECT_TRUE(std::isnan(typed("1/0")));
  EXPECT_TRUE(said(1173));
}

TEST_F(Expressions, CapacitiesOfAnExpression) {
  std::string twenty = "1", twentyOne;
  // The text starts with one number and gains 19 more, so it holds exactly the 20 allowed; one
  // further number is refused with 1142. The groups below are built the same way, and the 21st
  // pair of parentheses is refused with 1143.
  for (int k = 1; k < 20; ++k) twenty += "+1";
  twentyOne = twenty + "+1";
  EXPECT_DOUBLE_EQ(typed(twenty), 20);
  EXPECT_TRUE(std::isnan(typed(twentyOne)));
  EXPECT_TRUE(said(1142));
  std::string groups = "(1)", moreGroups;
  for (int k = 1; k < 20; ++k) groups += "*(1)";
  moreGroups = groups + "*(1)";
  EXPECT_DOUBLE_EQ(typed(groups), 1);
  EXPECT_TRUE(std::isnan(typed(moreGroups)));
  EXPECT_TRUE(said(1143));
  // Values too large for a real are refused, not carried on as infinities.
  EXPECT_TRUE(std::isnan(typed("1E300*1E300")));
  EXPECT_TRUE(std::isnan(typed("10^400")));
  EXPECT_TRUE(said(1164));
}

}  // namespace
