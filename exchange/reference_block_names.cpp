// The names of referenced drawings in the export: the block a reference
// text gives, the part of the text that names the drawing, and the part
// file it stands for.
#include <cctype>
#include <string>

#include "base/fixed_text.h"
#include "exchange/dxf_output_state.h"
#include "exchange/reference_export.h"

namespace {

constexpr std::string_view kBlockPrefix = "??";
constexpr std::string_view kTransportMark = "$YV$";
constexpr std::string_view kPartExtension = ".DF3";

bool endsWithIgnoringCase(const std::string& s, std::string_view tail) {
  if (s.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
        std::toupper(static_cast<unsigned char>(tail[i])))
      return false;
  return true;
}

}  // namespace

void Reference_Block_Name(const std::string& name, std::string& blockName, int& length) {
  std::string n = yv::usedText(name);
  if (n.rfind(kBlockPrefix, 0) == 0) {
    n.erase(0, kBlockPrefix.size());
  } else if (const auto bar = n.find('|'); bar != std::string::npos) {
    if (bar + 1 == n.size())
      n.pop_back();  // a part file
    else
      n[bar] = '$';  // a store and its entry
    if (Dxf_Output_State.referenceTransport != 0) n += kTransportMark;
  }
  blockName = yv::usedText(n);
  length = static_cast<int>(blockName.size());
}

namespace yv::reference_export {

std::string baseNameOf(const std::string& name) {
  const std::string n = yv::usedText(name);
  // A separator inside the entry name ("PLAN 1/50") is part of the entry.
  const auto bar = n.find('|');
  const auto folder = n.find_last_of("\\/:", bar == std::string::npos ? std::string::npos : bar);
  return folder == std::string::npos ? n : n.substr(folder + 1);
}

std::string partFileOf(const std::string& name) {
  std::string n = yv::usedText(name);
  if (n.rfind(kBlockPrefix, 0) == 0) return {};
  if (!n.empty() && n.back() == '|') {
    n.pop_back();
    // A part file named with its own extension keeps it.
    const auto folder = n.find_last_of("\\/:");
    const auto dot = n.rfind('.');
    if (dot == std::string::npos || (folder != std::string::npos && dot < folder))
      n += kPartExtension;
    return n;
  }
  return endsWithIgnoringCase(n, kPartExtension) ? n : std::string();
}

}  // namespace yv::reference_export
