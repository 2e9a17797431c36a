/*
 * Shortens a file name against the folder of the current drawing store. The two entry points
 * differ only in whether the name is upper-cased for comparing; both folders are upper case
 * already. The rule itself works on strings alone, and its wrapper fetches the folders and writes
 * the result back.
 */
#include "files/relative_paths.h"

#include <algorithm>
#include <cctype>

#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "links/current_drawing.h"
#include "base/text_case.h"

namespace {

constexpr char kSep = '\\';
// "C:\" ends at position 3 and is refused, so no name is made relative by climbing to a drive's
// root; "C:\A\" ends at 5 and is allowed.
constexpr std::size_t kLowestAncestorEnd = 4;  // 1-based position of the "\" that ends an ancestor

// An empty prefix matches nothing, so an unknown program folder leads to the search through the
// ancestors.
bool startsWith(const std::string& s, const std::string& prefix) {
  return !prefix.empty() && s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool isAbsolute(const std::string& name) {
  return (name.size() >= 3 && name[1] == ':' && name[2] == kSep) || startsWith(name, "\\\\");
}

bool isRelative(const std::string& name) { return !startsWith(name, "..") && !isAbsolute(name); }

std::string folderForm(std::string f) {
  f = yv::upperCase(std::string(yv::trimmedRight(f)));
  if (!f.empty() && f.back() != kSep) f += kSep;
  return f;
}

void relative(std::string& name, int& absolute, bool upperCompare) {
  std::string folder;
  int length = 0;
  Current_Drawing_Name(folder, length);
  const std::string f = folderForm(folder.substr(0, static_cast<std::size_t>(std::max(0, length))));
  const std::string p = folderForm(yv::names::installFolder());
  const std::string trimmed(yv::trimmedRight(name));
  const std::string result = yv::relativeTo(trimmed, f, p, upperCompare);
  // A changed name is padded to at least its old width; an unchanged one is not rewritten.
  if (result != trimmed) name = yv::fixedField(result, std::max(name.size(), result.size()));
  absolute = isAbsolute(result) ? 1 : 0;
}

}  // namespace

namespace yv {

std::string relativeTo(const std::string& name, const std::string& f, const std::string& p,
                       bool upperCompare) {
  // F must be known and have a parent folder.
  if (f.size() < 2 || f.find(kSep) == f.size() - 1) return name;
  if (name.empty() || name[0] == '*' || name[0] == '_' || name.find(kSep, 1) == std::string::npos)
    return name;
  const std::string compared = upperCompare ? yv::upperCase(name) : name;
  if (startsWith(f, p)) {
    if (f == p) return name;
    if (isRelative(compared)) {
      const std::string whole = p + compared;
      // With P "C:\P\" and F "C:\P\D\", the name "D\A.TXT" becomes "A.TXT". The cut is made from
      // the name as given, so its own case survives the upper-case comparison.
      if (startsWith(whole, f)) return (p + name).substr(f.size());
    }
    return name;
  }
  // F and its ancestors, deepest first.
  std::string ancestor = f;
  // With F "C:\A\B\", the name "C:\A\X.DAT" fails at level 0, matches "C:\A\" at level 1 and
  // becomes "..\X.DAT".
  for (int levels = 0;; ++levels) {
    if (startsWith(compared, ancestor)) {
      std::string out;
      for (int i = 0; i < levels; ++i) out += "..\\";
      return out + name.substr(ancestor.size());
    }
    // The search starts just before the closing "\", which would otherwise be found again and keep
    // the loop on the same folder.
    const std::size_t end = ancestor.rfind(kSep, ancestor.size() - 2);
    if (end == std::string::npos || end + 1 < kLowestAncestorEnd) return name;
    ancestor = ancestor.substr(0, end + 1);
  }
}

}  // namespace yv

void Relative_Path(std::string& name, int& absolute) { relative(name, absolute, false); }
void Relative_Path_Upper(std::string& name, int& absolute) { relative(name, absolute, true); }
