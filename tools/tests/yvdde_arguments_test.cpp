// yvdde's command line: each form, the service and line-end options, and
// the wrong uses that print the usage instead.
#include "tools/yvdde_arguments.h"

#include <gtest/gtest.h>

namespace {

using yvdde::Action;

// Passes argument lists, without a program name, to parseArguments and checks the fields it fills
// in or its refusal. The service stays Yorvane unless -s names another, and a poke's text gains a
// line end unless -n is given, so 42 becomes "42\r\n". After "--" a topic may begin with a dash.
// An execute has no item; its last argument becomes the text.
TEST(YvddeArguments, EachFormIsRead) {
  struct Case {
    std::vector<std::string> args;
    std::string service, topic;
    Action action;
    std::string item, text;
  } cases[] = {
      {{"PUMP", "request", "COST"}, "Yorvane", "PUMP", Action::request, "COST", ""},
      {{"PUMP", "poke", "COST", "42"}, "Yorvane", "PUMP", Action::poke, "COST", "42\r\n"},
      {{"-n", "PUMP", "poke", "COST", "42"}, "Yorvane", "PUMP", Action::poke, "COST", "42"},
      {{"-s", "Other", "command", "execute", "[redraw]"},
       "Other",
       "command",
       Action::execute,
       "",
       "[redraw]"},
      {{"PUMP", "advise", "DESCRPTN"}, "Yorvane", "PUMP", Action::advise, "DESCRPTN", ""},
      {{"--", "-odd", "request", "UNIT"}, "Yorvane", "-odd", Action::request, "UNIT", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto a = yvdde::parseArguments(c.args, error);
    ASSERT_TRUE(a) << c.args[0] << ": " << error;
    EXPECT_EQ(a->service, c.service);
    EXPECT_EQ(a->topic, c.topic);
    EXPECT_EQ(a->action, c.action);
    EXPECT_EQ(a->item, c.item);
    EXPECT_EQ(a->text, c.text);
  }
}

TEST(YvddeArguments, WrongUsesAreRefusedWithAReason) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"PUMP"},
      {"PUMP", "request"},
      {"PUMP", "request", "A", "B"},
      {"PUMP", "poke", "COST"},
      {"PUMP", "delete", "COST"},
      {"-x", "PUMP", "request", "COST"},
      {"-s"},
  };
  for (const auto& args : cases) {
    std::string error;
    // The first case is an empty list, so args[0] may be read only after the check.
    EXPECT_FALSE(yvdde::parseArguments(args, error)) << (args.empty() ? "" : args[0]);
    // The string is new for each case, so its text must come from this call.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
