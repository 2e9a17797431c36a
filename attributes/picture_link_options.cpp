// The options of a file link to a picture: the frame it is shown in, its
// sound and its text, written as a code before the name's extension.
#include <cctype>
#include <string>

#include "attributes/link_symbol_definition.h"
#include "console/option_lists.h"

namespace {

constexpr int kTitle = 3690, kFirstLabel = 3686, kFields = 4;
constexpr int kCheckBox = 1;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The position of the picture extension, or npos for other names.
std::size_t pictureExtension(const std::string& name) {
  const std::string u = upper(name);
  for (const char* ext : {".JPG", ".BMP", ".JPEG"}) {
    const std::string e(ext);
    if (u.size() > e.size() && u.compare(u.size() - e.size(), e.size(), e) == 0)
      return u.size() - e.size();
  }
  return std::string::npos;
}

}  // namespace

void Picture_Link_Options(std::string& name, int& show) {
  show = 0;
  const std::size_t dot = pictureExtension(name);
  if (dot == std::string::npos) return;
  int codes[kFields], prompts[kFields];
  double values[kFields], ranges[2 * kFields] = {};
  std::string texts[kFields];
  for (int i = 0; i < kFields; ++i) {
    codes[i] = 100 * (i + 1) + kCheckBox;
    prompts[i] = kFirstLabel + i;
    values[i] = Link_Definition_State.pictureFields[i];
  }
  int result = 0;
  Option_Dialog(kTitle, kFields, codes, prompts, values, texts, 1, ranges, result);
  if (result < 0) return;
  bool set[kFields];
  for (int i = 0; i < kFields; ++i) {
    set[i] = values[i] >= 0.5;
    Link_Definition_State.pictureFields[i] = set[i] ? 1 : 0;
  }
  std::string code = "??";
  code += static_cast<char>('0' + (set[0] ? 1 : 0) + (set[1] ? 2 : 0) + (set[2] ? 4 : 0));
  if (set[3]) {
    code[1] = '#';
    show = 1;
  }
  name.insert(dot, code);
}
