// The installed prompt file, as the build writes it from the catalogue
// source, read back through Message_Text for every number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <cctype>
#include <vector>
#include <set>
#include <string>

#include "base/fixed_text.h"
#include "console/messages.h"
#include "console_fixture.h"

namespace {

namespace fs = std::filesystem;

// Parses lines of the form number|text into a map keyed by number. The text is everything after
// the first bar, so "7|A|B" gives "A|B" for 7, and a repeated number keeps its last text. If the
// source cannot be opened the loop never runs and the map comes back empty, so callers need their
// own check against that.
std::map<int, std::string> catalogueSource() {
  std::map<int, std::string> messages;
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/data/catalogue/messages.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t bar = line.find('|');
    // std::stoi throws on a line whose start is not a number, which ends the calling test as a
    // failure.
    messages[std::stoi(line.substr(0, bar))] = line.substr(bar + 1);
  }
  return messages;
}

using PromptFile = yv::test::ConsoleTest;

TEST_F(PromptFile, EveryCatalogueTextReadsBack) {
  const auto messages = catalogueSource();
  // Without this check an empty map would skip the loop below and the test would pass with nothing
  // compared.
  ASSERT_GT(messages.size(), 2000u);
  for (const auto& [n, text] : messages) {
    // The source holds texts without padding while messageText returns the full 72-character
    // record, so the expected text is brought to that width first.
    ASSERT_EQ(yv::messageText(n), yv::fixedField(text, 72)) << "message " << n;
  }
}

TEST_F(PromptFile, TextsAreShortAndPrintable) {
  for (const auto& [n, text] : catalogueSource()) {
    EXPECT_LE(text.size(), 72u) << n;
    EXPECT_FALSE(yv::trimmedRight(text).empty()) << n;
  }
}

TEST_F(PromptFile, FixedWidthTablesKeepTheirLayout) {
  // unit names: 8 characters per unit
  const std::string units = yv::messageText(1093);
  // Unit n starts at offset 8 * (n - 1), so offset 16 below is the third unit.
  EXPECT_EQ(units.substr(0, 8), "mm      ");
  EXPECT_EQ(units.substr(16, 8), "inch    ");
  // snap menu items carry their key letter in the third column
  for (int n = 1958; n <= 1986; ++n) {
    const std::string item = yv::messageText(n);
    // The cast matters because std::isalnum is undefined for a negative char, which a byte above
    // 127 can be.
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(item[2]))) << n;
  }
  // printf-format messages hold their fields
  for (const int n : {2413, 2446, 2459, 2578, 2588, 2619, 2667, 2671, 2683, 2765, 2767, 2838, 2869,
                      2898, 2900, 2913, 3136, 3139}) {
    EXPECT_NE(yv::messageText(n).find('%'), std::string::npos) << n;
  }
}

// Literal numbers after a call name: "name(" spaces, an optional "-",
// digits, then "," or ")".
void literalArguments(const std::string& code, const std::string& name, std::vector<int>& numbers) {
  // Each search resumes one character after the previous hit, so a hit that is rejected does not
  // hide a later one.
  for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
    // The name must not be the tail of a longer identifier: Message_Text is also found inside
    // Prompt_Message_Text, where the underscore before it rules the hit out.
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_'))
      continue;
    std::size_t i = at + name.size();
    while (i < code.size() && code[i] == ' ') ++i;
    // This rules out the longer names on the other side: Show_Message followed by _Int has no
    // parenthesis here. A call is therefore counted only under its full name.
    if (i >= code.size() || code[i] != '(') continue;
    ++i;
    while (i < code.size() && code[i] == ' ') ++i;
    // The sign is stepped over and not kept, so Show_Message(-59) adds 59.
    if (i < code.size() && code[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < code.size() && std::isdigit(static_cast<unsigned char>(code[i]))) ++i;
    // No digits means the argument is a variable or an expression. The limit of six digits keeps
    // std::stoi within the range of int.
    if (i == digits || i - digits > 6) continue;
    while (i < code.size() && code[i] == ' ') ++i;
    // The literal must be the whole first argument: "(12)" and "(12, x)" count, while "(12 + n)"
    // stops at the plus sign and is dropped.
    if (i < code.size() && (code[i] == ',' || code[i] == ')'))
      numbers.push_back(std::stoi(code.substr(digits, i - digits)));
  }
}

// Message numbers named as constants: "constexpr int k...Message = n;".
void namedMessages(const std::string& code, std::vector<int>& numbers) {
  const std::string key = "constexpr int k";
  for (std::size_t at = code.find(key); at != std::string::npos; at = code.find(key, at + 1)) {
    std::size_t i = at + key.size();
    while (i < code.size() && (std::isalnum(static_cast<unsigned char>(code[i])) || code[i] == '_'))
      ++i;
    // The key already includes the k, so "constexpr int kSaveMessage = 59;" gives the name
    // SaveMessage and adds 59.
    const std::string name = code.substr(at + key.size(), i - at - key.size());
    // The length is tested first because size() - 7 is unsigned and would wrap round for a shorter
    // name, making compare throw.
    if (name.size() < 7 || name.compare(name.size() - 7, 7, "Message") != 0) continue;
    if (code.compare(i, 3, " = ") != 0) continue;
    i += 3;
    const std::size_t digits = i;
    while (i < code.size() && std::isdigit(static_cast<unsigned char>(code[i]))) ++i;
    // The semicolon must follow the digits directly, so a constant set from an expression is left
    // out.
    if (i > digits && i < code.size() && code[i] == ';')
      numbers.push_back(std::stoi(code.substr(digits, i - digits)));
  }
}

// Every number of the list of messages the program shows has a text in the
// installed file, not blanks.
TEST_F(PromptFile, EveryListedMessageNumberHasAText) {
  std::ifstream in(std::string(YV_TEST_DATA) + "/message_numbers.txt");
  ASSERT_TRUE(in.good());
  const auto messages = catalogueSource();
  std::string line, missing;
  int listed = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const int n = std::stoi(line);
    ++listed;
    // The buffer starts without blanks, so blanks found afterwards were written by Message_Text.
    std::string text(72, '?');
    Message_Text(n, text);
    // The number must be in the source as well as read back with some text. Failures are gathered
    // so that one run reports them all.
    if (messages.count(n) == 0 || text.find_first_not_of(' ') == std::string::npos)
      missing += " " + line;
  }
  EXPECT_GT(listed, 2000);
  EXPECT_TRUE(missing.empty()) << "listed numbers without a text:" << missing;
}

// Every number that the engine passes to the catalogue as a literal or as a
// named message constant has a text: the source tree is scanned.
TEST_F(PromptFile, EveryNumberTheEngineShowsHasAText) {
  const auto messages = catalogueSource();
  const char* const calls[] = {"Prompt_Message",
                               "Prompt_Message_Int",
                               "Prompt_Message_Real",
                               "Prompt_Message_Text",
                               "Prompt_Message_Append",
                               "Prompt_Two_Messages",
                               "Show_Message",
                               "Show_Message_Indented",
                               "Show_Message_Int",
                               "Show_Message_Two_Ints",
                               "Show_Message_Real",
                               "Show_Message_Point",
                               "Show_Message_Text",
                               "Show_Two_Messages",
                               "Message_Text",
                               "messageText",
                               "messageUsed",
                               "Ask_Yes_No",
                               "Ask_Int",
                               "Ask_Real",
                               "Ask_Text",
                               "Ask_Text_2",
                               "Ask_Text_Raw",
                               "Ask_Distance",
                               "Window_Message"};
  // A set reports a number once, in ascending order, however many files use it.
  std::set<int> missing;
  std::size_t seen = 0;
  for (const auto& entry : fs::recursive_directory_iterator(YV_SOURCE_DIR)) {
    const fs::path& p = entry.path();
    const std::string s = p.string();
    // Paths are filtered by substring, so copies of sources below a build directory are not
    // scanned.
    if (s.find("/build/") != std::string::npos || s.find("/.git") != std::string::npos) continue;
    if (s.find("/tests/") != std::string::npos ||
        (p.extension() != ".cpp" && p.extension() != ".h"))
      continue;
    std::ifstream in(p);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> numbers;
    for (const char* call : calls) literalArguments(code, call, numbers);
    namedMessages(code, numbers);
    seen += numbers.size();
    for (const int number : numbers) {
      const int n = std::abs(number);
      // Numbers outside 1 to 5000 are not looked up; the writer test below expects 5001 to be
      // refused as a catalogue number.
      if (n >= 1 && n <= 5000 && messages.count(n) == 0) missing.insert(n);
    }
  }
  // A scan that found hardly any calls, for instance from a wrong source directory, would
  // otherwise pass with nothing missing.
  EXPECT_GT(seen, 10u);
  std::string list;
  for (const int n : missing) list += " " + std::to_string(n);
  EXPECT_TRUE(missing.empty()) << "numbers without a text:" << list;
}

TEST(PromptFileWriter, RefusesBadSources) {
  // The process number keeps test runs at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("yv_writer_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string tool = std::string(YV_INSTALL_DIR) + "/write_prompt_file";
  const struct {
    std::string source;
    // The order matters: the size check after the loop relies on the source with message 5 being
    // the last good one.
    bool good;
  } cases[] = {{"1|One\n2|Two\n", true},
               {"# comment\n\n5|Five\n", true},
               {"1|" + std::string(73, 'x') + "\n", false},
               {"1|One\n1|Again\n", false},
               {"5001|Too high\n", false},
               {"x|Bad number\n", false},
               {"1|Tab\there\n", false}};
  for (const auto& c : cases) {
    {
      // The inner block closes the stream, so the text is on disk before the tool reads it.
      std::ofstream out(dir / "source.txt");
      out << c.source;
    }
    const std::string command = tool + " " + (dir / "source.txt").string() + " " +
                                (dir / "out.970").string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()) == 0, c.good) << c.source;
  }
  // Records are placed by number, so the single text 5 still makes 5 * 72 = 360 bytes. The refused
  // sources that ran afterwards have left that size as it was.
  EXPECT_EQ(fs::file_size(dir / "out.970"), 5u * 72u);  // the last good source, five records
  fs::remove_all(dir);
}

}  // namespace
