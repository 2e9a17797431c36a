// Every message number a dialog of the program names for a title, caption,
// label or text is in the message catalogue the installation ships, so that
// no dialog shows an empty caption. The dialogs are found in the sources:
// each call of a dialog routine that takes a message number, with the
// number written out or named by a constant of the sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The routines and which argument (from 0) is the message number.
const std::map<std::string, int> kMessageArgument = {
    {"dlgCreateMsg", 0},        {"dlgMsgText", 0},       {"dlgLabelMsg", 1},
    {"dlgPushButtonMsg", 1},    {"dlgGroupBoxMsg", 1},   {"dlgCheckBoxMsg", 1},
    {"dlgRadioButtonMsg", 1},   {"dlgEditBoxMsg", 1},    {"yvDlgLabelMsg", 1},
    {"yvDlgPushButtonMsg", 1},  {"yvDlgGroupBoxMsg", 1}, {"yvDlgCheckBoxMsg", 1},
    {"yvDlgRadioButtonMsg", 1}, {"yvDlgEditBoxMsg", 1},  {"dlgSetTextMsg", 2},
    {"dlgSetButtonTextMsg", 2}, {"dlgSetLabelMsg", 2},   {"dlgSetCheckTextMsg", 2},
    {"yvDlgSetTextMsg", 2},     {"message", 0},  // the application dialogs' own short form of dlgMsgText
};

// Folders of the program whose dialogs are looked at.
const char* const kFolders[] = {"gui",        "shell",    "geometry", "graphics", "console",
                                "display",    "commands", "files",    "symbols",  "solids",
                                "attributes", "links",    "kirn",     "output",   "exchange"};

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<int> catalogueNumbers() {
  std::set<int> numbers;
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/data/catalogue/messages.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto bar = line.find('|');
    if (bar == std::string::npos || bar == 0) continue;
    const std::string text = line.substr(bar + 1);
    if (text.find_first_not_of(" \r") != std::string::npos) numbers.insert(std::stoi(line));
  }
  return numbers;
}

// The argument texts of one call whose name ends at from (a simple split at
// the commas of its own parentheses level).
std::vector<std::string> arguments(const std::string& text, std::size_t open) {
  std::vector<std::string> args(1);
  int depth = 0;
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == ')' && depth-- == 0) break;
    if (c == ',' && depth == 0) {
      args.emplace_back();
      continue;
    }
    args.back() += c;
  }
  for (std::string& a : args) {
    a.erase(0, a.find_first_not_of(" \n\t"));
    a.erase(a.find_last_not_of(" \n\t") + 1);
  }
  return args;
}

struct Use {
  std::string file;
  std::string call;
  std::string argument;
};

}  // namespace

TEST(DialogMessages, EveryMessageADialogNamesIsInTheCatalogue) {
  const fs::path root = YV_SOURCE_DIR;
  std::map<std::string, std::string> sources;
  for (const char* folder : kFolders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = e.path().extension().string();
      if (e.path().string().find("/tests/") != std::string::npos) continue;
      if (ext == ".cpp" || ext == ".h") sources[e.path().string()] = read(e.path());
    }
  }
  ASSERT_FALSE(sources.empty());

  // Constants of the sources: name = number.
  std::multimap<std::string, std::pair<std::string, int>> constants;
  const std::regex constant(R"(\b(k[A-Za-z0-9_]+)\s*=\s*(\d+)\b)");
  for (const auto& [file, text] : sources)
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
      // Message numbers are small: a long number (a distance, a limit) is
      // no message and may not fit an int.
      if ((*it)[2].length() > 9) continue;
      constants.insert({(*it)[1], {file, std::stoi((*it)[2])}});
    }
  // The value of a name: the one of the same file first.
  auto valueOf = [&](const std::string& file, const std::string& name, int& value) {
    auto [first, last] = constants.equal_range(name);
    if (first == last) return false;
    value = first->second.second;
    for (auto it = first; it != last; ++it)
      if (it->second.first == file) value = it->second.second;
    return true;
  };

  const std::set<int> catalogue = catalogueNumbers();
  ASSERT_GT(catalogue.size(), 1000u);
  const std::regex call(R"(\b([A-Za-z]+Msg|dlgMsgText|message)\s*\()");
  const std::regex number(R"(^\d+$)");
  const std::regex name(R"(^(?:[A-Za-z_][A-Za-z0-9_]*::)*(k[A-Za-z0-9_]+)$)");
  std::vector<Use> missing;
  int checked = 0;
  for (const auto& [file, text] : sources) {
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
      const auto routine = kMessageArgument.find((*it)[1]);
      if (routine == kMessageArgument.end()) continue;
      const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
      const std::vector<std::string> args = arguments(text, open);
      if (static_cast<int>(args.size()) <= routine->second) continue;
      const std::string& arg = args[static_cast<std::size_t>(routine->second)];
      int value = 0;
      std::smatch m;
      if (std::regex_match(arg, number)) {
        value = std::stoi(arg);
      } else if (std::regex_match(arg, m, name) && valueOf(file, m[1], value)) {
      } else {
        continue;  // a number the dialog computes or is given: its caller's
      }
      ++checked;
      if (!catalogue.count(value)) missing.push_back({file, routine->first, arg});
    }
  }
  EXPECT_GT(checked, 60) << "the dialogs' message numbers were not found in the sources";
  for (const Use& u : missing)
    ADD_FAILURE() << u.file << ": " << u.call << " names message " << u.argument
                  << ", which the catalogue does not have";
}
