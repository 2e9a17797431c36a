/*
 * Converts file names between full paths and short forms, where a leading "*" stands for the
 * installation folder and "_" for the alternate folder. The short forms share one routine steered
 * by a rule, and expansion turns the prefixes back into folders before an extension is added.
 * Folder texts come from the File_Name_Folders record first and from the configured directories
 * when the record has none. Most results go into blank-padded fields, so names are trimmed before
 * they are examined. The symbol file table uses the short form as its key, and the last functions
 * split paths and create folders.
 */
#include "database/file_name_forms.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "attributes/truetype_mapping.h"
#include "base/directories.h"
#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "base/fixed_text.h"
#include "base/text_case.h"

using namespace yv::names;

YV_ENGINE_RECORD(File_Name_Folders_Record, File_Name_Folders);
YV_ENGINE_RECORD(Symbol_File_Table_Record, Symbol_File_Table);

namespace {

// Indexed by file kind, with an empty entry for 0, so the order is fixed by the kind numbers. The
// blank in ".NC " is trimmed when Full_File_Name appends it.
constexpr const char* kExtensions[kFileKinds + 1] = {
    "",     ".DTA", ".SYM", ".SUP", ".YVA", ".TXT", ".XYZ", ".MSY", ".Y2X", ".DAT", ".MEM",
    ".TLE", ".CAM", ".TMP", ".BDA", ".UDA", ".CDA", ".NC ", ".MAC", ".MEX", ".SYL", ".DXF",
    ".RAS", ".MEL", ".MSL", ".MLN", ".MLL", ".DTL", ".DF2", ".DF3", ".DF4", ".DWG", ".PLT",
    ".KXW", ".FAC", ".ZK4", ".BMP", ".TBE", ".DFL", ".LNS", ".SHA", ".PTA", ".TMP", ".TTA",
    ".CLF", ".SYC", ".EXE", ".JPG", ".Y3B", ".KYM", ".XXX", ".XXX", ".XXX", ".XXX", ".XXX"};

std::string orConfigured(const std::string& own, const std::string& configured) {
  return own.empty() ? configured : own;
}

// Puts text into a caller's name field: its width is kept (at least 256).
void putName(std::string& field, const std::string& text) {
  if (field.size() < static_cast<std::size_t>(kNameChars)) field.resize(kNameChars, ' ');
  yv::assignPadded(field, text);
}

// Ignores case. An empty folder must not match, or it would end the search in shortForm before the
// real folder is tried.
bool startsWithUpper(const std::string& name, const std::string& folder) {
  if (folder.empty() || name.size() < folder.size()) return false;
  return yv::upperCase(name.substr(0, folder.size())) == yv::upperCase(folder);
}

enum class Folder { Store, Alternate, Work, Install, InstallStar, IniFiles };

// The folders are tried in the order listed and only the first match is removed, so the order
// decides when one folder lies inside another.
struct ShortRule {
  bool dropPercent;
  bool upperCase;
  std::initializer_list<Folder> folders;
  int symExtension;  // 0 kept, 1 ".SYM" removed, 2 ".SYM" or ".sym" removed
  bool blankStaysBlank;
  bool keepStar = false;  // a "*" name stays as it is (it names the installation folder)
};

std::string folderText(Folder f) {
  switch (f) {
    case Folder::Store: return File_Name_Folders.currentStore;
    // An alternate folder shorter than kMinAlternateLength is treated as absent and so never
    // matches.
    case Folder::Alternate: {
      const std::string a = alternateFolder();
      return a.size() >= static_cast<std::size_t>(kMinAlternateLength) ? a : std::string{};
    }
    case Folder::Work: return workFolder();
    case Folder::Install:
    case Folder::InstallStar: return installFolder();
    case Folder::IniFiles: return iniFilesFolder();
  }
  return {};
}

// Works in a fixed order: percent signs, case, prefix, folder, extension. Upper-casing must come
// before the extension test, because mode 1 recognises only ".SYM" in capitals.
std::string shortForm(const std::string& nameIn, const ShortRule& rule) {
  std::string name = yv::usedText(nameIn);
  if (rule.blankStaysBlank && name.empty()) return {};
  if (rule.dropPercent) {
    if (name.rfind("%%", 0) == 0)
      name.erase(0, 2);
    else if (name.rfind("%", 0) == 0)
      name.erase(0, 1);
  }
  if (rule.upperCase) name = yv::upperCase(name);
  bool done = false;
  // A "*" name is already relative to the installation folder, so the folder search is skipped for
  // it.
  if (!name.empty() && name[0] == '*') {
    if (!rule.keepStar) name.erase(0, 1);
    done = true;
  } else if (!name.empty() && name[0] == '_') {
    // Expanded to a full path so that the search below can strip whichever listed folder matches;
    // if none does, the full path is the result. Folder texts must end in their own separator, as
    // none is added here.
    name = alternateFolder() + name.substr(1);
  }
  if (!done) {
    for (Folder f : rule.folders) {
      const std::string folder = folderText(f);
      if (!startsWithUpper(name, folder)) continue;
      // InstallStar leaves a "*" in place of the folder, which Expand_Folder_Prefix can turn back
      // into the full path.
      name = (f == Folder::InstallStar ? "*" : "") + name.substr(folder.size());
      break;
    }
  }
  if (rule.symExtension != 0 && name.size() >= 4) {
    const std::string tail = name.substr(name.size() - 4);
    // Mode 2 compares an upper-cased tail, so a mixed ".Sym" is removed as well. "BOLT.SYM"
    // becomes "BOLT".
    if (tail == ".SYM" || (rule.symExtension == 2 && yv::upperCase(tail) == ".SYM"))
      name.resize(name.size() - 4);
  }
  return name;
}

// "-" is accepted like "_" for the alternate folder. With star false a "*" name stays unchanged,
// as does a name without a prefix.
void expandPrefix(std::string& name, bool star) {
  const std::string n = yv::usedText(name);
  if (n.empty()) return;
  std::string folder;
  if (star && n[0] == '*')
    folder = installFolder();
  else if (n[0] == '_' || n[0] == '-')
    folder = alternateFolder();
  else
    return;
  putName(name, folder + n.substr(1));
}

}  // namespace

namespace yv::names {
std::string installFolder() { return orConfigured(File_Name_Folders.install, yv::installDir()); }
std::string alternateFolder() {
  return orConfigured(File_Name_Folders.alternate, yv::alternateDir());
}
std::string workFolder() { return orConfigured(File_Name_Folders.work, yv::workDir()); }
std::string iniFilesFolder() { return orConfigured(File_Name_Folders.iniFiles, yv::iniFilesDir()); }
}  // namespace yv::names

// Three kinds take their extension from the record, so it can differ from the table; a kind
// outside 1 to kFileKinds gives an empty text.
std::string Prompt_File_Type_Extension(int kind) {
  if (kind == kStoreKind) return File_Name_Folders.storeExtension;
  if (kind == kSymbolKind) return File_Name_Folders.symbolExtension;
  if (kind == kTextFileKind) return File_Name_Folders.textFileExtension;
  if (kind < 1 || kind > kFileKinds) return "";
  return kExtensions[kind];
}

// True only for a name with a separator that starts neither with one nor with a drive: "SUB/A"
// passes, while "A.DTA", "/SUB/A" and "C:SUB/A" do not. Only the first 255 characters are looked
// at.
bool Is_Relative_Folder_Path(std::string_view name) {
  constexpr std::size_t kSearched = 255;
  const auto separator = [](char c) { return c == '/' || c == '\\'; };
  const std::string_view head = name.substr(0, kSearched);
  if (head.empty() || separator(head[0]) || (head.size() >= 2 && head[1] == ':')) return false;
  return std::any_of(head.begin(), head.end(), separator);
}

void Expand_Folder_Prefix(std::string& name) { expandPrefix(name, true); }
void Expand_Alternate_Prefix(std::string& name) { expandPrefix(name, false); }

// A name starting with "!" is left alone and reported with length 1. A kind of 0 or less expands
// the prefix but adds no extension.
void Full_File_Name(std::string& name, int& length, int kind) {
  if (!name.empty() && name[0] == '!') {
    length = 1;
    return;
  }
  Expand_Folder_Prefix(name);
  std::string n = yv::usedText(name);
  length = static_cast<int>(n.size());
  if (n.empty() || kind <= 0) return;
  const std::string e = Prompt_File_Type_Extension(kind);
  const std::string et = yv::usedText(e);
  const int E = static_cast<int>(et.size());
  int L = length;
  // An old extension is replaced only if it is as long as the new one: with ".DTA", "PART.TXT" (L
  // = 8, E = 4, dot at index 4) becomes "PART.DTA", but "PART.JPEG" becomes "PART.JPEG.DTA".
  if (E < L && n[static_cast<std::size_t>(L - E)] == '.') L -= E;
  n = n.substr(0, static_cast<std::size_t>(L)) + et;
  putName(name, n);
  length = L + E;
}

// Unlike the Short_ functions, this assigns the bare upper-case text, without padding the result
// to a field width.
void Relative_File_Name(std::string& result, const std::string& name) {
  std::string n = yv::upperCase(yv::usedText(name));
  if (!n.empty() && n[0] == '*') {
    n.erase(0, 1);
  } else {
    if (!n.empty() && n[0] == '_') n = yv::upperCase(yv::names::alternateFolder()) + n.substr(1);
    for (const std::string& folder :
         {yv::names::installFolder(), yv::names::alternateFolder(), yv::names::workFolder()}) {
      const std::string f = yv::upperCase(folder);
      if (!f.empty() && n.compare(0, f.size(), f) == 0) {
        n.erase(0, f.size());
        break;
      }
    }
  }
  const std::string sym = ".SYM";
  // The name must be longer than the extension, so a bare ".SYM" is kept instead of becoming
  // empty.
  if (n.size() > sym.size() && n.compare(n.size() - sym.size(), sym.size(), sym) == 0)
    n.resize(n.size() - sym.size());
  result = n;
}

void Short_File_Name(std::string& s, const std::string& name) {
  putName(s, shortForm(name, {true,
                              true,
                              {Folder::Store, Folder::Alternate, Folder::Work, Folder::InstallStar},
                              0,
                              false,
                              true}));
}
void Short_Path_Name(std::string& s, const std::string& name) {
  putName(s, shortForm(name, {false, true, {Folder::Work, Folder::InstallStar}, 0, false}));
}
void Strip_Work_Or_Install_Folder(std::string& s, const std::string& name) {
  putName(s, shortForm(name, {true, true, {Folder::Work, Folder::Install}, 0, false}));
}
// Its output is the key that Find_Or_Add_Symbol_File compares, so changing this rule would stop
// names already in the table from matching.
void Short_Symbol_File_Name(std::string& s, const std::string& name) {
  putName(s, shortForm(name, {false,
                              true,
                              {Folder::Store, Folder::IniFiles, Folder::Work, Folder::Install,
                               Folder::Alternate},
                              1,
                              true}));
}
// Keeps the letters as typed, which is why it needs mode 2 to recognise a lower-case extension.
void Short_Symbol_File_Name_Keep_Case(std::string& s, const std::string& name) {
  putName(s, shortForm(name, {false,
                              false,
                              {Folder::Store, Folder::IniFiles, Folder::Work, Folder::Install,
                               Folder::Alternate},
                              2,
                              true}));
}
void Short_Symbol_List_Name(std::string& s, const std::string& name) {
  putName(s, shortForm(name, {false,
                              true,
                              {Folder::IniFiles, Folder::Work, Folder::Install, Folder::Alternate},
                              1,
                              false}));
}

// Entry numbers are slots from 1 up, and a name already listed keeps its slot and load state. If
// the table is full, a message is shown and entry is left as the caller had it.
void Find_Or_Add_Symbol_File(int& entry, const std::string& name) {
  auto& T = Symbol_File_Table;
  // A count out of range falls back to 1, so slot 1 is always compared and the first name added
  // after that goes into slot 2.
  if (T.count < 1 || T.count > kMaxSymbolFiles) T.count = 1;
  std::string s(kNameChars, ' ');
  Short_Symbol_File_Name(s, name);
  for (int i = 1; i <= T.count; ++i) {
    if (yv::fixedField(T.names[i], kNameChars) == s) {
      entry = i;
      return;
    }
  }
  if (T.count >= kMaxSymbolFiles) {
    Show_Message_Int(kSymbolTableFullMessage, kMaxSymbolFiles);
    return;
  }
  ++T.count;
  T.names[T.count] = s;
  T.loadState[T.count] = kNewSymbolFileState;
  // A new font of the entry: its TrueType face is looked up afresh.
  Reset_TrueType_Font(T.count);
  entry = T.count;
}

// An entry outside the table gives a blank name. The bound is the table size, not the current
// count.
void Get_Symbol_File_Name(int entry, std::string& name) {
  putName(name, entry >= 1 && entry <= kMaxSymbolFiles
                    ? yv::usedText(Symbol_File_Table.names[entry])
                    : std::string{});
}

// Searches from the end for the last separator, which stays with the folder: "C:\W\A.SYM" gives
// folder "C:\W\", length 5 and name "A.SYM". An underscore counts only as the first character,
// since elsewhere it is part of the name. Without a separator the name is untouched and the folder
// blank.
void Split_Path_Name(std::string& name, std::string& folder, int& folderLength) {
  const std::string n = yv::usedText(name);
  std::size_t cut = std::string::npos;
  for (std::size_t i = n.size(); i-- > 0;) {
    const char c = n[i];
    if (c == ':' || c == '\\' || c == '/' || c == '*' || (c == '_' && i == 0)) {
      cut = i;
      break;
    }
  }
  if (folder.size() < static_cast<std::size_t>(kNameChars)) folder.resize(kNameChars, ' ');
  if (cut == std::string::npos) {
    yv::assignPadded(folder, "");
    folderLength = 0;
    return;
  }
  yv::assignPadded(folder, n.substr(0, cut + 1));
  folderLength = static_cast<int>(cut + 1);
  putName(name, n.substr(cut + 1));
}

void Strip_Folder(std::string& name) {
  std::string folder;
  int length = 0;
  Split_Path_Name(name, folder, length);
}

void Strip_Extension(std::string& name, int& length) {
  const std::string n = yv::usedText(name);
  const int L = static_cast<int>(n.size());
  length = L;
  // Looks for a dot four, then five characters from the end, so ".DTA" and ".JPEG" go but ".NC"
  // stays. The characters are blanked in place, which keeps the field width.
  for (int cut : {4, 5}) {
    if (L >= cut && n[static_cast<std::size_t>(L - cut)] == '.') {
      std::fill(name.begin() + (L - cut), name.begin() + L, ' ');
      length = L - cut;
      return;
    }
  }
}

// Accepts a path with a drive and root, or one starting with a backslash, which gets the start
// drive; anything else returns without creating a folder.
void Make_Folders(const std::string& folderIn) {
  std::string f = yv::usedText(folderIn);
  if (!(f.size() >= 3 && f[1] == ':' && f[2] == '\\')) {
    if (f.empty() || f[0] != '\\') return;
    f = File_Name_Folders.startDrive.substr(0, 2) + f;
  }
  // Starts past the root "C:\" and creates one level at each backslash, parents first. A last part
  // without a closing backslash is not created: "C:\A\B" makes only "C:\A\".
  for (std::size_t i = 3; i < f.size(); ++i) {
    if (f[i] != '\\') continue;
    int status = 0;
    makeDirectory(f.substr(0, i + 1).c_str(), status);
    if (status != 0) return;
  }
}

void Make_Parent_Folders(const std::string& path) {
  const std::string p = yv::usedText(path);
  const std::size_t last = p.find_last_of('\\');
  if (last == std::string::npos) return;
  // The last backslash is kept in the text, because Make_Folders creates only levels that end in
  // one.
  Make_Folders(p.substr(0, last + 1));
}
