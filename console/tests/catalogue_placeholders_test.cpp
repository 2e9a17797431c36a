// The message catalogue holds the program's own texts, not stand-ins: no
// message reads as a placeholder ("Button 1", "Style flag 2", "Text setting
// A", "(unused)", "Display option"), but for those listed in
// open_catalogue_texts.txt, whose commands are not built yet; and that list
// names only messages that still are placeholders.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "gui/tests/placeholder_texts.h"

namespace {

// Maps message numbers to texts from lines of the form "number|text", skipping empty lines and
// those that begin with "#". If a number occurs twice, the later line wins.
std::map<int, std::string> catalogue() {
  std::map<int, std::string> texts;
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/data/catalogue/messages.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // Only the first bar separates, so "12|A|B" gives message 12 the text "A|B".
    const std::size_t bar = line.find('|');
    texts[std::stoi(line.substr(0, bar))] = line.substr(bar + 1);
  }
  return texts;
}

// A file that cannot be opened gives an empty set, not an error; the test that uses the list
// checks for that.
std::set<int> openTexts() {
  std::set<int> numbers;
  std::ifstream in(std::string(YV_TEST_DATA) + "/open_catalogue_texts.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    numbers.insert(std::stoi(line));
  }
  return numbers;
}

// Pins the recogniser itself, on which the next test rests. The false rows are near misses: "Light
// 2" ends in a number like "Button 2", yet is a real text.
TEST(CataloguePlaceholders, TheShapesOfAPlaceholderAreTold) {
  const struct {
    const char* text;
    bool placeholder;
  } cases[] = {
      {"Extra button 1", true},
      {"Button 2", true},
      {"Style flag 1", true},
      {"Text setting B", true},
      {"Further text setting 1", true},
      {"Print method 1 (list of 10)", true},
      {"Option 10 (modified load)", true},
      {"Import option (right-aligned label)", true},
      {"(unused)", true},
      {"Backup option", true},
      {"RD choice", true},
      {"Display option", true},
      {"Justification names", true},
      {"Drawing core error 6414", true},
      {"Scale X", false},
      {"Rotation about Z", false},
      {"Back up to slot 1", false},
      {"Light 2", false},
      {"First character centred on its point", false},
      {"Radius (R) or diameter (D)", false},
      {"Keep a picture of the drawing with the backup", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(guitest::looksLikePlaceholder(c.text), c.placeholder) << c.text;
}

TEST(CataloguePlaceholders, NoMessageIsAPlaceholderButTheOpenOnes) {
  const std::map<int, std::string> texts = catalogue();
  // Guards against a missing or cut-off catalogue, which would otherwise hold no placeholders and
  // pass.
  ASSERT_GT(texts.size(), 2000u);
  const std::set<int> open = openTexts();
  ASSERT_FALSE(open.empty());
  // Collects the offenders first, so that one failure lists all of them with number and text.
  std::ostringstream found;
  for (const auto& [n, text] : texts)
    if (guitest::looksLikePlaceholder(text) && !open.count(n)) found << "\n  " << n << "|" << text;
  EXPECT_TRUE(found.str().empty()) << "placeholder texts in the catalogue:" << found.str();
  // The reverse check: an open entry must still be a placeholder, so the list has to shrink as
  // texts are written. Presence is asserted first because at() throws for a number the catalogue
  // lacks.
  for (int n : open) {
    ASSERT_TRUE(texts.count(n)) << n << " is listed as open but is not in the catalogue";
    EXPECT_TRUE(guitest::looksLikePlaceholder(texts.at(n)))
        << n << "|" << texts.at(n) << " has its text: take it off the open list";
  }
}

}  // namespace
