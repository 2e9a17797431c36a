// Statements of a macro symbol file: the normalised text, heads and lists,
// empty fields and the keep marker, conditional jumps, point names, and the
// statements beyond the evaluator's stores.
#include <cmath>
#include <string>

#include "attributes/tests/evaluator_fixture.h"

namespace {

using Statements = yv::test::EvaluatorTest;

// Heads and labels come back as fields of eight characters, so an expected name is padded the same
// way: "W" gets seven blanks, and no label at all is eight blanks.
std::string blank8(const std::string& name) { return yv::fixedField(name, 8); }

TEST_F(Statements, TheNormalisedText) {
  // The order of these definitions fixes the slot numbers expected below: #5.1 to #5.3 take slots
  // 1 to 3 and ABCDEF.1 takes slot 4, so P=#5 reads P=##1,##2,##3.
  define("#5.1", 1);
  define("#5.2", 2);
  define("#5.3", 3);
  define("ABCDEF.1", 4);
  // This name is what "ABCDEFG.1" leaves when cut to eight characters. With it defined, a lookup
  // by the cut name would succeed and ABCDEFG would be expanded, failing its case below.
  define("ABCDEFG.", 5);
  define("#6", 6);
  define("#6.1", 7);
  struct Case {
    const char* text;
    const char* normalised;
    // fieldCount includes the head: _=0,0,10,0 counts 5 for four values, and P=#5 counts 4 once
    // its point name has become three slots.
    int nameFlag, fieldCount;
  } cases[] = {
      {"w = 5", "W=5", 1, 2},
      {"_=0, 0,10,0", "_=0,0,10,0", 1, 5},
      {"a b c", "ABC", 0, 1},
      {"%if;w>=10;%%big", "%IF;W>=10;%%BIG", 1, 2},
      {"#5", "##1,##2,##3", 0, 3},  // a point name stands for its three values
      {"P=#5", "P=##1,##2,##3", 1, 4},
      {"#5,1", "##1,##2,##3,1", 0, 4},
      {"#5=1", "#5=1", 1, 2},  // the head is a name, never expanded
      {"ABCDEF", "##4", 0, 1},
      {"ABCDEFG", "ABCDEFG", 0, 1},  // seven characters are never expanded
      {"#6", "#6", 0, 1},            // a defined variable stays itself
      {"#5+1", "#5+1", 0, 1},        // an expression is no name
      {"2#5", "2#5", 0, 1},
      {"", "", 0, 1},
  };
  for (const auto& c : cases) {
    // No case expects these preset values, so an output that the call leaves untouched fails its
    // check, even for the empty text.
    std::string out = "?";
    int length = -1, status = 9;
    Normalise_Line(c.text, static_cast<int>(std::string(c.text).size()), out, length, status);
    EXPECT_EQ(status, 0) << c.text;
    EXPECT_EQ(out, c.normalised) << c.text;
    EXPECT_EQ(length, static_cast<int>(out.size())) << c.text;
    EXPECT_EQ(Expression_State.nameFlag, c.nameFlag) << c.text;
    EXPECT_EQ(Expression_State.fieldCount, c.fieldCount) << c.text;
  }
}

TEST_F(Statements, TheNormaliserRefuses) {
  struct Case {
    const char* text;
    int message;
    // The quoted text is taken after blanks are removed, so 2*-3 and 2 * - 3 both report "*-".
    const char* after;
  } cases[] = {
      {"%IF,A=B,%%L", 1176, "="},                        // "=" after a ","
      {"X+1=5", 1176, "="},                              // "=" after an operator
      {"=5", 1176, "="},                                 // "=" first
      {"A=2&3", 1176, "&"},       {"A=\t1", 1176, "?"},  // shown as "?"
      {"A=2*-3", 1179, "*-"},     {"A=2 * - 3", 1179, "*-"},
  };
  for (const auto& c : cases) {
    Open_Message_Window();
    const Statement s = run(c.text);
    EXPECT_EQ(s.status, 1) << c.text;
    EXPECT_TRUE(said(c.message, c.after)) << c.text;
    if (c.message == 1176) { EXPECT_TRUE(said(91)) << c.text; }
    Close_Message_Window();
  }
}

TEST_F(Statements, HeadsDefineVariables) {
  const Statement w = run("W=5");
  EXPECT_EQ(w.status, 0);
  // n counts the values without the head, unlike fieldCount, which is 2 for W=5.
  EXPECT_EQ(w.n, 1);
  EXPECT_EQ(w.head, blank8("W"));
  EXPECT_EQ(w.label, blank8(""));
  EXPECT_DOUBLE_EQ(variable("W"), 5);
  EXPECT_EQ(Expression_State.statement, "W=5");

  // Several values under one head become P.1 and P.2, and no plain P is defined. 2*W reads the 5
  // stored by the statement before, hence 10.
  const Statement p = run("p = 1, 2*W");
  EXPECT_EQ(p.n, 2);
  EXPECT_DOUBLE_EQ(variable("P.1"), 1);
  EXPECT_DOUBLE_EQ(variable("P.2"), 10);
  EXPECT_TRUE(std::isnan(variable("P")));

  const Statement again = run("W=W+1");  // define-or-overwrite
  EXPECT_DOUBLE_EQ(variable("W"), 6);
  // The second W reuses its slot, so the table still holds just W, P.1 and P.2.
  EXPECT_EQ(Variable_Table.count, 3);

  // A head with nothing after "=" is accepted and returned, but with n at 0 no variable A is added
  // and the count stays at 3.
  const Statement empty = run("A=");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.n, 0);
  EXPECT_EQ(empty.head, blank8("A"));
  EXPECT_EQ(Variable_Table.count, 3);

  const Statement longHead = run("WIDTHOFIT=2");
  EXPECT_EQ(longHead.head, "WIDTHOFI");
  EXPECT_DOUBLE_EQ(variable("WIDTHOFI"), 2);
}

TEST_F(Statements, HeadsThatOnlyFillTheList) {
  for (const char* text : {"_=1,2", "@=1,2", "#=1,2", "%PEN=1,2"}) {
    const Statement s = run(text);
    EXPECT_EQ(s.status, 0) << text;
    EXPECT_EQ(s.n, 2) << text;
    EXPECT_DOUBLE_EQ(s.values[1], 2) << text;
  }
  // The table is still empty after the four statements above, so their values went into the list
  // alone.
  EXPECT_EQ(Variable_Table.count, 0);
  EXPECT_EQ(run("%PEN=3").head, blank8("%PEN"));
  // A head that only begins with "_" names variables as any other.
  run("_L=4");
  EXPECT_DOUBLE_EQ(variable("_L"), 4);
}

TEST_F(Statements, EmptyFieldsKeepWhatTheListHeld) {
  const Macro_Value_List list = {1, 2, 3, 4, 5, 6, 7};
  // The second argument is the list as it stands before the statement. Fields 1 to 4 are empty and
  // keep 1 to 4, fields 5 and 6 become 50 and 60, and the 7 lies beyond the last field: it stays
  // but is not counted in n.
  const Statement s = run("_=,,,,50,60", list);
  EXPECT_EQ(s.n, 6);
  const double kept[] = {1, 2, 3, 4, 50, 60, 7};
  for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(s.values[static_cast<std::size_t>(k)], kept[k]);

  define("X", 10);
  define("Y", 20);
  const Statement trailing = run("X,Y,", list);
  EXPECT_EQ(trailing.n, 3);  // the trailing comma counts a third, kept value
  EXPECT_DOUBLE_EQ(trailing.values[0], 10);
  EXPECT_DOUBLE_EQ(trailing.values[1], 20);
  EXPECT_DOUBLE_EQ(trailing.values[2], 3);

  // A named head stores the kept value as its variable.
  run("Q=,9", list);
  EXPECT_DOUBLE_EQ(variable("Q.1"), 1);
  EXPECT_DOUBLE_EQ(variable("Q.2"), 9);
}

TEST_F(Statements, PointNamesAndSlotReferences) {
  define("#12.1", 3);
  define("#12.2", 4);
  define("#12.3", 5);
  const Statement s = run("P=#12");
  EXPECT_EQ(s.n, 3);
  EXPECT_DOUBLE_EQ(variable("P.1"), 3);
  EXPECT_DOUBLE_EQ(variable("P.3"), 5);
  // ##n and #?n both read slot n, here 3, 4 and 5 for slots 1 to 3. Slot numbers of zero or below
  // give 0 and do not stop the statement.
  const Statement refs = run("_=##2,#?3,#?1,##-12,##0");
  EXPECT_EQ(refs.status, 0);
  const double values[] = {4, 5, 3, 0, 0};
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(refs.values[static_cast<std::size_t>(k)], values[k]);
  // A slot reference that is no whole number stops the statement.
  EXPECT_EQ(run("_=##1.5").status, 1);
}

TEST_F(Statements, ConditionalJumps) {
  struct Case {
    const char* op;
    bool less, equal, greater;  // jumps when A is below, equal to, above B
  } cases[] = {
      {"=", false, true, false}, {"<>", true, false, true}, {">", false, false, true},
      {"<", true, false, false}, {">=", false, true, true}, {"<=", true, true, false},
      {"><", true, false, true}, {"=>", false, true, true}, {"=<", true, true, false},
  };
  define("B", 2);
  for (const auto& c : cases) {
    // B stays at 2, so A at 1, 2 and 3 runs each operator once below, once equal and once above.
    const std::pair<double, bool> runs[] = {{1, c.less}, {2, c.equal}, {3, c.greater}};
    for (const auto& [a, jumps] : runs) {
      define("A", a);
      const Statement s = run(std::string("%IF;A") + c.op + "B;%%L");
      EXPECT_EQ(s.status, 0) << c.op << " " << a;
      // The label alone tells whether to jump: it is filled when the comparison holds and blank
      // when it does not. Status is 0 either way, so a caller must not read a blank label as a
      // failure.
      EXPECT_EQ(s.label, blank8(jumps ? "%%L" : "")) << c.op << " " << a;
      EXPECT_EQ(s.n, 2);
    }
  }
  define("W", 12);
  EXPECT_EQ(run("%IF;W>=10;%%BIG").label, blank8("%%BIG"));
  // With W at 12 this compares 24 with 26 and jumps. The label is put in capitals and cut to eight
  // characters, the two percent signs included.
  EXPECT_EQ(run("%if;w*2<(w+1)*2;%%longerlabel").label, "%%LONGER");
  EXPECT_EQ(Variable_Table.count, 3);  // a comparison defines nothing
}

TEST_F(Statements, ConditionalJumpsWithoutAKnownOperator) {
  define("A", 1);
  // The three texts have a separator where the operator belongs, an operator outside the known
  // set, and no comparison at all; all end in message 1133.
  for (const char* text : {"%IF;A;1;%%L", "%IF;A==1;%%L", "%IF;A"}) {
    Open_Message_Window();
    const Statement s = run(text);
    EXPECT_EQ(s.status, 1) << text;
    EXPECT_TRUE(said(1133)) << text;
    Close_Message_Window();
  }
}

TEST_F(Statements, ANameOnItsOwnLineIsNoHead) {
  Open_Message_Window();
  const Statement s = run("5");
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.head, blank8(""));
  EXPECT_EQ(s.n, 1);
  EXPECT_DOUBLE_EQ(s.values[0], 5);
}

TEST_F(Statements, ValuesAlreadyStoredStayAfterAFailure) {
  // Values are stored from left to right as they are evaluated. The division by zero stops the
  // statement at the third, and the two variables already stored are not taken back.
  const Statement s = run("P=1,2,1/0,4");
  EXPECT_EQ(s.status, 1);
  EXPECT_TRUE(said(1173));
  EXPECT_DOUBLE_EQ(variable("P.1"), 1);
  EXPECT_DOUBLE_EQ(variable("P.2"), 2);
  EXPECT_TRUE(std::isnan(variable("P.3")));
}

TEST_F(Statements, BeyondTheStoresOfAStatement) {
  std::string fifteen = "_=1", sixteen;
  for (int k = 2; k <= 15; ++k) fifteen += "," + std::to_string(k);
  sixteen = fifteen + ",16";
  EXPECT_EQ(run(fifteen).n, 15);
  const Statement tooMany = run(sixteen);
  EXPECT_EQ(tooMany.status, 1);
  EXPECT_TRUE(said(1144));

  // A list named by a head becomes HEAD.1 to HEAD.9: no more values, no
  // longer head.
  EXPECT_EQ(run("P=1,2,3,4,5,6,7,8,9").status, 0);
  EXPECT_DOUBLE_EQ(variable("P.9"), 9);
  // Too many values for a head are refused before the first is stored, so Q.1 does not exist. This
  // differs from a value that fails to evaluate, which leaves the earlier ones in place.
  const Statement ten = run("Q=1,2,3,4,5,6,7,8,9,10");
  EXPECT_EQ(ten.status, 1);
  EXPECT_TRUE(said(1146, "Q"));
  EXPECT_TRUE(std::isnan(variable("Q.1")));
  // A variable name holds eight characters. SEVENCH.1 would need nine and is refused, while
  // SIXCHR.2 needs exactly eight and is stored. The check on "SEVENCH." makes sure that no cut
  // name was stored instead.
  const Statement longHead = run("SEVENCH=1,2");
  EXPECT_EQ(longHead.status, 1);
  EXPECT_TRUE(said(1145, "SEVENCH"));
  EXPECT_TRUE(std::isnan(variable("SEVENCH.")));
  EXPECT_EQ(run("SIXCHR=1,2").status, 0);
  EXPECT_DOUBLE_EQ(variable("SIXCHR.2"), 2);
  // One value under a long head is the head's own variable.
  EXPECT_EQ(run("SEVENCH=3").status, 0);
  EXPECT_DOUBLE_EQ(variable("SEVENCH"), 3);

  // The loop stops at exactly 300 characters and the last 1 makes 301. That digit also completes
  // the sum, so the length is the only ground for refusal.
  std::string longLine = "_=";
  while (longLine.size() < 300) longLine += "1+";
  longLine += "1";
  const Statement tooLong = run(longLine);
  EXPECT_EQ(tooLong.status, 1);
  EXPECT_TRUE(said(1163));
}

TEST_F(Statements, NextFieldStopsAtEverySeparator) {
  struct Case {
    const char* text;
    int remaining;
    const char* field;
  } cases[] = {{"AB,C", 4, "AB"}, {"A;B", 3, "A"},  {"W=5", 3, "W"}, {"A<B", 3, "A"},
               {"A>B", 3, "A"},   {"ABC", 2, "AB"}, {",X", 2, ""},   {"", 0, ""}};
  for (const auto& c : cases) {
    std::string field = "?";
    int length = -1;
    // The remaining count bounds the field as well as the separators do: ABC with 2 remaining
    // gives AB. A separator in first place gives an empty field of length 0.
    Next_Field(c.text, c.remaining, field, length);
    EXPECT_EQ(field, c.field) << c.text;
    EXPECT_EQ(length, static_cast<int>(field.size())) << c.text;
  }
}

}  // namespace
