#include "kirn/prompt_definition_reader.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/fixed_text.h"
#include "base/units.h"

namespace yv::kirn {
namespace {

constexpr int kTypeChoicePair = 4, kTypeText = 5, kTypeButton = 6, kTypeList = 7;

// The keywords in file order; keyword k (from 1) missing gives -1000 - k.
enum Keyword { kTitle, kItems, kType, kPrompts, kDefault, kRange, kNc, kAlt, kCombo };
constexpr std::array<const char*, 9> kKeywords = {"TITLE", "ITEMS", "TYPE", "PROMPTS", "DEFAULT",
                                                  "RANGE", "NC",    "ALT",  "COMBO"};

// What ends the reading: a read that failed or met the end of the file
// (-1000), or a keyword that is not where it belongs (its own status).
struct Refused {
  int status = kDefinitionUnreadable;
};

class Reader {
 public:
  explicit Reader(int unit) : unit_(unit) {}
  std::string line(int width) {
    std::string field(static_cast<std::size_t>(width), ' ');
    int status = 0;
    Unit_Read_Line(unit_, field, status);
    if (status != 0) throw Refused{};
    return field;
  }
  // The keyword line: its first characters, as many as the keyword has, in
  // capitals, capitalised or in small letters; the rest is not looked at.
  void keyword(Keyword k) {
    const std::string field = line(kKeywordChars);
    const std::string word = kKeywords[static_cast<std::size_t>(k)];
    std::string capitalised = word, small = word;
    for (std::size_t c = 0; c < word.size(); ++c) {
      small[c] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[c])));
      if (c > 0) capitalised[c] = small[c];
    }
    const std::string head = field.substr(0, word.size() + 2);
    if (head != "##" + word && head != "##" + capitalised && head != "##" + small)
      throw Refused{kDefinitionUnreadable - 1 - static_cast<int>(k)};
  }
  int integer() {
    int v = 0, status = 0;
    Unit_Read_Formatted(unit_, "(i2)", {v}, status);
    if (status != 0) throw Refused{};
    return v;
  }
  double real() {
    double v = 0;
    int status = 0;
    Unit_Read_Formatted(unit_, "(d16.4)", {v}, status);
    if (status != 0) throw Refused{};
    return v;
  }
  void realPair(double& low, double& high) {
    int status = 0;
    Unit_Read_Formatted(unit_, "(2d16.4)", {low, high}, status);
    if (status != 0) throw Refused{};
  }

 private:
  int unit_;
};

// The definition unit, unless a file the program holds (a drawing store,
// a plot file) is open on it: then the first free unit after it, so that
// reading a definition never closes that file.
int freeUnit() {
  for (int unit = kDefinitionUnit; unit <= kLastUnit; ++unit)
    if (!yv::unitOpen(unit)) return unit;
  return 0;
}

// A count or a width outside what the records hold.
void limit(bool within) {
  if (!within) throw Refused{};
}

void readValues(Reader& r, Prompt_Definition& d, const std::vector<int>& textItems) {
  const std::size_t n = d.types.size();
  r.keyword(kDefault);
  d.defaults.assign(n, 0.0);
  for (double& v : d.defaults) v = r.real();
  r.keyword(kRange);
  d.ranges.assign(2 * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) r.realPair(d.ranges[2 * i], d.ranges[2 * i + 1]);
  if (!textItems.empty()) {
    r.keyword(kNc);
    d.textWidth = r.integer();
    limit(d.textWidth >= 1 && d.textWidth <= kMostTextWidth);
    r.keyword(kAlt);
    const std::size_t width = static_cast<std::size_t>(d.textWidth);
    for (int item : textItems) {
      const std::string alt = r.line(kKeywordChars);
      const std::size_t i = static_cast<std::size_t>(item);
      // A choice pair keeps its two characters whatever the width says.
      d.alternatives[i] = d.types[i] == kTypeText
                              ? alt.substr(0, width)
                              : yv::fixedField(alt.substr(0, 2), std::max<std::size_t>(width, 2));
    }
  }
  if (d.comboItems > 0) {
    r.keyword(kCombo);
    for (int c = 0; c < d.comboItems; ++c) d.comboCodes.push_back(r.line(2));
  }
}

void readFile(Reader& r, Prompt_Definition& d) {
  r.keyword(kTitle);
  d.title = r.line(kPromptLineChars);
  r.keyword(kItems);
  const int n = r.integer();
  limit(n >= 1 && n <= kMostPromptItems);
  r.keyword(kType);
  // Only the type values as written count: 4 and 5 for the texts, 7 for
  // the lists, 6 and -6 for items without values.
  std::vector<int> textItems;
  for (int i = 0; i < n; ++i) {
    const int type = r.integer();
    d.types.push_back(type);
    if (type == kTypeChoicePair || type == kTypeText) textItems.push_back(i);
    if (type == kTypeText) limit(i < kMostTextItem);
    if (type == kTypeList) ++d.comboItems;
    if (type != kTypeButton && type != -kTypeButton) d.hasValues = true;
  }
  limit(d.comboItems <= kMostComboItems);
  d.alternatives.assign(static_cast<std::size_t>(n), "  ");
  r.keyword(kPrompts);
  for (int i = 0; i < n; ++i) d.prompts.push_back(r.line(kPromptLineChars));
  if (d.hasValues) readValues(r, d, textItems);
}

}  // namespace

void Read_Prompt_Definition(const std::string& fileName, Prompt_Definition& d, int& status) {
  d = Prompt_Definition{};
  status = kDefinitionUnreadable;
  int exists = 0;
  File_Exists(fileName, exists);
  if (exists == 0) return;
  const int unit = freeUnit();
  if (unit == 0) return;
  int error = 0;
  Open_Unit_Checked(unit, fileName, "FORMATTED", "OLD", "READ", "", error);
  if (error != 0) return;
  Reader r(unit);
  try {
    readFile(r, d);
    status = 0;
  } catch (const Refused& refused) { status = refused.status; }
  Close_Unit(unit);
  if (status != 0) d = Prompt_Definition{};
}

}  // namespace yv::kirn
