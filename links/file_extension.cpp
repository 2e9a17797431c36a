// The extension of a link target's name: where its dot stands and the five
// characters from it, upper case.
#include <cctype>
#include <string>

#include "base/fixed_text.h"
#include "links/link_targets.h"

namespace {

constexpr std::size_t kShortest = 5;  // a shorter trimmed name has no extension

std::string upperFive(const std::string& used, std::size_t dot) {
  std::string extension = used.substr(dot, yv::link_targets::kExtensionChars);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  extension.resize(yv::link_targets::kExtensionChars, ' ');
  return extension;
}

}  // namespace

void Find_File_Extension(const std::string& name, std::string& extension, int& position) {
  extension.assign(yv::link_targets::kExtensionChars, ' ');
  position = 0;
  const std::string used(yv::trimmedRight(yv::usedText(name)));
  // A program comes first wherever it stands: its arguments may hold dots.
  std::size_t dot = used.find(".EXE");
  if (dot == std::string::npos) dot = used.find(".exe");
  if (dot == std::string::npos) {
    if (used.size() < kShortest) return;
    dot = used.find_last_of('.');
    // The dot is looked for back to the second character, never the first.
    if (dot == std::string::npos || dot < 1) return;
  }
  extension = upperFive(used, dot);
  position = static_cast<int>(dot) + 1;
}
