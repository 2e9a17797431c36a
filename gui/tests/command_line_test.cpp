// Splitting of the command line into at most 20 arguments.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/command_line.h"

namespace {
// Copies the arguments into strings of its own, so the result stays valid after the next split.
// The list must end in a null pointer after its n entries, like argv.
std::vector<std::string> split(const std::string& text) {
  char** list = nullptr;
  int n = gxSplitCommandLine(text, list);
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.emplace_back(list[i]);
  EXPECT_EQ(list[n], nullptr);
  return out;
}
}  // namespace

TEST(CommandLine, SplitsWordsAndQuotedGroups) {
  // The program name always comes first, even for empty text. An empty quoted group yields no
  // argument, a quote inside a word is an ordinary character, and an unclosed quote drops
  // everything from the quote on.
  struct Case {
    std::string text;
    std::vector<std::string> args;
    int problems;
  } cases[] = {
      {"", {"main.exe"}, 0},
      {"a \"b c\" d", {"main.exe", "a", "b c", "d"}, 0},
      {"a \"\" d", {"main.exe", "a", "d"}, 0},
      {"   x    y   ", {"main.exe", "x", "y"}, 0},
      {"\"C:\\My Drawings\\plan.dta\"", {"main.exe", "C:\\My Drawings\\plan.dta"}, 0},
      {"a\"b", {"main.exe", "a\"b"}, 0},
      {"word \"never closed more", {"main.exe", "word"}, kCommandLineUnclosedQuote},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split(c.text), c.args) << c.text;
    EXPECT_EQ(gxCommandLineProblems(), c.problems) << c.text;
  }
  // The last case left "main.exe" and "word".
  EXPECT_EQ(gxArgumentCount(), 2);
  gxFreeCommandLine();
  EXPECT_EQ(gxArgumentCount(), 0);
}

TEST(CommandLine, AtMostTwentyArgumentsAndTheOverflowIsReported) {
  std::string text;
  // The limit of 20 includes the program name, so w0 to w18 fit and w19 onwards are dropped.
  for (int i = 0; i < 30; ++i) text += "w" + std::to_string(i) + " ";
  std::vector<std::string> args = split(text);
  // An ASSERT, because front() and back() need a vector that is not empty.
  ASSERT_EQ(args.size(), 20u);
  EXPECT_EQ(args.front(), "main.exe");
  EXPECT_EQ(args.back(), "w18");
  EXPECT_EQ(gxCommandLineProblems(), kCommandLineTooManyWords);
  EXPECT_NE(gxCommandLineProblemText().find("20"), std::string::npos);

  std::string nineteen;
  for (int i = 0; i < 19; ++i) nineteen += "v ";
  EXPECT_EQ(split(nineteen).size(), 20u);  // exactly 20 fit: nothing to report
  EXPECT_EQ(gxCommandLineProblems(), 0);
}

TEST(CommandLine, TextBeyondTheBufferIsCutAndReported) {
  std::vector<std::string> args = split(std::string(600, 'x'));
  ASSERT_EQ(args.size(), 2u);
  // One place goes to the terminating zero and nine to "main.exe" with the blank after it; the
  // rest is left for the word.
  EXPECT_EQ(args[1].size(), static_cast<std::size_t>(kCommandLineBuffer - 1 - 9));
  EXPECT_EQ(gxCommandLineProblems(), kCommandLineTooLong);
  std::vector<std::string> fits = split(std::string(kCommandLineBuffer - 1 - 9, 'y'));
  EXPECT_EQ(gxCommandLineProblems(), 0);
  EXPECT_EQ(fits[1].size(), static_cast<std::size_t>(kCommandLineBuffer - 1 - 9));
}
