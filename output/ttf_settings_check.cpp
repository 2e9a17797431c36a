// The settings file of the TrueType text is read through the profile
// functions, which pass over what they cannot take. So that a damaged file
// does not silently map fonts wrongly, its lines are looked at once when it
// is named, and each line that cannot be read is reported with the file's
// name and the line's number.
#include <fstream>
#include <sstream>

#include "attributes/truetype_mapping.h"
#include "base/file_reading.h"
#include "base/host_path.h"
#include "console/prompt_line.h"
#include "output/font_matching.h"

namespace {

// The longest line looked at; a longer one is a fault in itself.
constexpr std::size_t kLongestLine = 1024;
// Larger files are not settings files; only their start is looked at.
constexpr std::streamsize kLargestFile = 1 << 20;
constexpr int kMostReports = 8;

bool blank(const std::string& s) { return s.find_first_not_of(" \t\r") == std::string::npos; }

std::string faultOf(const std::string& line) {
  if (line.size() > kLongestLine) return "line too long";
  for (const unsigned char c : line)
    if (c < 32 && c != '\t' && c != '\r') return "control character";
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const char c = line[first];
  if (c == ';' || c == '#') return {};
  if (c == '[') return line.find(']', first) == std::string::npos ? "section head without ]" : "";
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return "no = in the line";
  if (blank(line.substr(0, equals))) return "no key before =";
  if (equals > static_cast<std::size_t>(yv::ttf::kKeyChars)) return "key too long";
  if (line.size() - equals - 1 > static_cast<std::size_t>(yv::ttf::kKeyChars))
    return "value too long";
  return {};
}

}  // namespace

namespace yv::ttf {

std::vector<Settings_Fault> checkSettingsText(const std::string& text) {
  std::vector<Settings_Fault> faults;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
    if (std::string what = faultOf(line); !what.empty())
      faults.push_back({number, std::move(what)});
  return faults;
}

}  // namespace yv::ttf

void Set_TrueType_Map_File(const std::string& name) {
  const std::string used(yv::usedFileName(name));
  Font_Match_Table.iniPath = used;
  Forget_TrueType_Map_Reads();
  if (used.empty()) return;
  yv::ReadStream in(yv::hostFileName(used));
  if (!in) return;
  std::string text(static_cast<std::size_t>(kLargestFile), '\0');
  in.read(text.data(), kLargestFile);
  text.resize(static_cast<std::size_t>(in.gcount()));
  // The name without its folder, so that the line number fits the message.
  const std::size_t slash = used.find_last_of("\\/");
  const std::string shortName = slash == std::string::npos ? used : used.substr(slash + 1);
  int reported = 0;
  for (const auto& fault : yv::ttf::checkSettingsText(text)) {
    if (reported++ == kMostReports) break;
    const std::string where = shortName + " line " + std::to_string(fault.line) + ": " + fault.what;
    Show_Message_Text(yv::ttf::kBadSettingsLineMessage, where, static_cast<int>(where.size()));
  }
}
