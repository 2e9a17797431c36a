// The attributes of one entity listed by name in the message window.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "attributes/attribute_control_file.h"
#include "attributes/attribute_values.h"
#include "attributes/nga_chain_walk.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/groups.h"

using namespace yv::attribute_file;

namespace {

constexpr int kFirstValueChars = 65, kFurtherValueChars = 70, kFurtherIndent = 10;
constexpr int kGroupNameChars = 8;

struct Listed {
  int attr;
  std::string value;
};

// The entity's attributes that have a value, in ascending attribute number;
// records of one number in chain order. With firstOnly the walk stops at the
// first one.
std::vector<Listed> listedAttributes(int kind, int number, bool firstOnly) {
  std::vector<Listed> out;
  yv::walkAttributeChain(kind, number, [&](int code, int value) {
    const int attr = yv::attributeNumberOf(code);
    std::string text = yv::recordValueText(code, value);
    if (code < yv::nga::kNumericCode && text.empty()) return true;
    if (attr == kGroupAttribute && code >= yv::nga::kNumericCode) {
      std::string group;
      Get_Group_Name(group, value);
      text = yv::usedText(yv::fixedField(group, kGroupNameChars));
    }
    out.push_back({attr, std::move(text)});
    return !firstOnly;
  });
  std::stable_sort(out.begin(), out.end(),
                   [](const Listed& a, const Listed& b) { return a.attr < b.attr; });
  return out;
}

void putLine(const std::string& line) {
  const std::string used = yv::usedText(line);
  Put_Message_Line(used, static_cast<int>(used.size()));
}

}  // namespace

void List_Entity_NGA(int kind, int number, int& flag) {
  flag = 1;
  if (kind < 0) {
    if (!listedAttributes(-kind, number, true).empty()) flag = 0;
    return;
  }
  for (const Listed& a : listedAttributes(kind, number, false)) {
    if (flag != 0) {
      Clear_Prompt_Line();
      flag = 0;
    }
    NGA_Attribute_Name(1, a.attr);
    const auto width = static_cast<std::size_t>(Attribute_Definition_State.nameWidth);
    const std::string name = yv::fixedField(Attribute_Definition_State.name.view(), width);
    putLine(" " + name + "=" + a.value.substr(0, kFirstValueChars));
    for (std::size_t at = kFirstValueChars; at < a.value.size(); at += kFurtherValueChars)
      putLine(std::string(kFurtherIndent, ' ') + a.value.substr(at, kFurtherValueChars));
  }
}
