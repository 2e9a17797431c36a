/*
 * Finds data files by trying a name in a fixed order of folders and reports a missing one without
 * repeating the message for the same name. The ufexsa routines share one search, which covers the
 * work directory, the drawing's folder, the alternate folder, the ini files and the installation;
 * they also record the paths found. Find_Data_File and dataFilePath use a shorter, silent search
 * without the drawing and alternate folders. The status argument of the ufexsa routines carries a
 * request in and a result code out.
 */
#include "graphics/data_file_lookup.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "bridge/bridge.h"
#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/engine_trace.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/units.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "database/file_name_forms.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "links/current_drawing.h"

YV_ENGINE_RECORD(Found_File_Paths_Record, Found_File_Paths);

namespace {

constexpr int kPathWidth = 256;
constexpr int kMissingMessage = 728;

// The name last reported missing by one lookup routine (empty: none).
struct MissingMemory {
  std::string name;
  int result = 0;
};
// Kept apart so that an ordinary lookup does not make the link lookup forget its reported name, or
// the other way round.
MissingMemory g_missing, g_missingLink;

bool exists(const std::string& path) {
  int found = 0;
  File_Exists(path, found);
  return found != 0;
}

// The name completed by the work directory as Prefix_Directory does it.
std::string underWork(const std::string& bare) {
  std::string own = yv::fixedField(bare, kPathWidth);
  Prefix_Directory(own, 0);
  return std::string(yv::trimmedRight(own));
}

// The text is put straight in front of the file name with no separator added, so it has to end in
// one.
struct Folder {
  std::string text;
  int code;
};

// The search folders after the name itself, in their order.
std::vector<Folder> searchFolders() {
  // The order of this list is the order of preference, as the search stops at its first hit. A
  // folder that is not set stays in the list as empty text and is skipped there.
  std::string drawing;
  int drawingLength = 0;
  Current_Drawing_Name(drawing, drawingLength);
  int alternateLength = 0;
  const std::string alternate = yv::alternateFolder(alternateLength);
  return {{drawing.substr(0, static_cast<std::size_t>(drawingLength)), kFoundInDrawingFolder},
          {alternate.substr(0, static_cast<std::size_t>(alternateLength)), kFoundInAlternateFolder},
          {yv::iniFilesDir(), kFoundInInifiles},
          {yv::installDir(), kFoundInInstallation}};
}

bool endsWithDta(std::string_view path) {
  if (path.size() < 4) return false;
  std::string tail(path.substr(path.size() - 4));
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tail == ".DTA";
}

// Trace line, message 728 and the memory of the name reported.
void reportMissing(MissingMemory& memory, const char* label, const std::string& name) {
  const std::string_view l(label);
  Trace_Text_Text(l, static_cast<int>(l.size()), name, static_cast<int>(name.size()));
  memory.name = name;
  memory.result = kDataFileMissing;
  Prompt_Message_Text(kMissingMessage, name, static_cast<int>(name.size()));
}

// A name that is not absolute and carries no folder prefix of its own ("*"
// installation, "_" or "-" alternate folder).
bool plainRelative(const std::string& n) {
  if (n.empty() || n[0] == '\\' || n[0] == '/' || n[0] == '*' || n[0] == '_' || n[0] == '-')
    return false;
  // A colon in second place marks a drive, so "C:part.dta" is not plain, while "sub\part.dta" is.
  return !(n.size() >= 2 && n[1] == ':');
}

// The search the routines share; `found` is the full path of a hit. With a
// drawing folder given, a relative name is looked for there first.
int search(const std::string& bare, std::string& found, std::string& folderHit,
           const std::string& drawingFolder = {}) {
  // Tried even before the work directory, so a file beside the drawing wins over one of the same
  // name there.
  if (!drawingFolder.empty() && plainRelative(bare)) {
    const std::string candidate = drawingFolder + bare;
    if (exists(candidate)) {
      found = folderHit = candidate;
      return kFoundInDrawingFolder;
    }
  }
  const std::string own = underWork(bare);
  if (exists(own)) {
    // folderHit stays empty for a hit in the work directory; lookUp then leaves Found_File_Paths
    // as it was.
    found = own;
    return kFoundByName;
  }
  for (const Folder& f : searchFolders()) {
    if (f.text.empty()) continue;
    const std::string candidate = f.text + bare;
    if (exists(candidate)) {
      found = folderHit = candidate;
      return f.code;
    }
  }
  return kDataFileMissing;
}

// Whether this report would repeat the last one for the same name.
bool repeated(const MissingMemory& memory, const std::string& name) {
  // An empty memory matches no name, so the first missing name counts as new.
  return !memory.name.empty() && memory.name == name;
}

}  // namespace

namespace {
// On entry a status of 1 asks for a message if the file is missing; on return it holds the result
// code. Blank names give kDataFileMissing without a message and without touching the memory.
void lookUp(std::string& name, int& status, bool fromDrawing) {
  const std::string_view used = yv::usedFileName(name);
  const auto first = used.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    status = kDataFileMissing;
    return;
  }
  std::string bare(used.substr(first));
  // The quotes are stripped in a blank-padded field of 256 characters, so the padding has to be
  // trimmed off again.
  if (bare.size() >= 2 && bare.front() == '"') {
    std::string field = yv::fixedField(bare, kPathWidth);
    Strip_Quotes(field, kPathWidth);
    bare = std::string(yv::trimmedRight(field));
  }
  const bool wasReported = repeated(g_missing, bare);
  // Has to be saved here, because the search result overwrites status.
  const int report = status;
  // Another name ends the silence: if A, B and A are missing in turn, each with status 1, all
  // three are reported, but A twice in a row only once.
  if (!wasReported) g_missing = MissingMemory();
  std::string found, folderHit;
  status = search(bare, found, folderHit, fromDrawing ? yv::drawingOwnFolder() : std::string());
  if (!folderHit.empty()) {
    yv::assignPadded(Found_File_Paths.fullPath, folderHit);
    std::string shortForm(kPathWidth, ' ');
    Short_Path_Name(shortForm, yv::fixedField(folderHit, kPathWidth));
    yv::assignPadded(Found_File_Paths.shortPath, yv::trimmedRight(shortForm));
    // Only a hit ending in .DTA, in either case, replaces the store's short path; other files
    // leave the earlier one standing.
    if (endsWithDta(folderHit))
      yv::assignPadded(Found_File_Paths.storeShortPath, yv::trimmedRight(shortForm));
  }
  if (status != kDataFileMissing) {
    // Forgetting the name on a hit means that it is reported again should the file go missing
    // later.
    g_missing = MissingMemory();
    return;
  }
  // A missing name looked up without a request is not remembered, so a later call with status 1
  // still reports it.
  if (report == 1 && !wasReported) reportMissing(g_missing, "728 in ufexsa, drfnam=", bare);
}
}  // namespace

void ufexsa(std::string& name, int& status) { lookUp(name, status, false); }

void ufexsa_in_drawing(std::string& name, int& status) { lookUp(name, status, true); }

// An open store's path takes precedence; the current drawing's name supplies the folder only when
// no store is open.
std::string yv::drawingOwnFolder() {
  if (yv::store::storeOpen()) return yv::composition::folderOf(yv::store::currentStorePath());
  std::string folder;
  int length = 0;
  Current_Drawing_Name(folder, length);
  return folder.substr(0, static_cast<std::size_t>(length));
}

// Unlike lookUp, keeps leading blanks and quotes as part of the name, and records the full path of
// every hit, the work directory's included.
void ufexsa_link(std::string& name, int& status) {
  const std::string whole(yv::usedFileName(name));
  if (whole.find_first_not_of(' ') == std::string::npos) {
    status = kDataFileMissing;
    return;
  }
  const bool wasReported = repeated(g_missingLink, whole);
  const int report = status;
  if (!wasReported) g_missingLink = MissingMemory();
  std::string found, folderHit;
  status = search(whole, found, folderHit, yv::drawingOwnFolder());
  if (status != kDataFileMissing) {
    yv::assignPadded(Found_File_Paths.linkTargetPath, found);
    g_missingLink = MissingMemory();
    return;
  }
  if (report == 1 && !wasReported)
    reportMissing(g_missingLink, "728 in ufexsa_link, drfnam=", whole);
}

// Rebuilds the path from the folder code; a file not found gives an empty string, which callers
// must check for.
std::string yv::dataFilePath(const std::string& name) {
  int code = kDataFileMissing;
  Find_Data_File(name, code);
  switch (code) {
    case kFoundByName: return yv::workDir() + name;
    case kFoundInInifiles: return yv::iniFilesDir() + name;
    case kFoundInInstallation: return yv::installDir() + name;
    default: return std::string();
  }
}

// The work directory comes first, then the ini files, then the installation. An unset folder is
// passed over, as the bare name alone would otherwise be tested.
void Find_Data_File(const std::string& name, int& code) {
  const std::string_view used = yv::usedFileName(name);
  const auto first = used.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    code = kDataFileMissing;
    return;
  }
  const std::string bare(used.substr(first));
  if (exists(underWork(bare)))
    code = kFoundByName;
  else if (!yv::iniFilesDir().empty() && exists(yv::iniFilesDir() + bare))
    code = kFoundInInifiles;
  else if (!yv::installDir().empty() && exists(yv::installDir() + bare))
    code = kFoundInInstallation;
  else
    code = kDataFileMissing;
}

// Looks in the work directory only: 0 when the file exists, 1 when it does not or the name is
// blank.
void Check_Data_File(const std::string& name, int& result) {
  const std::string_view used = yv::usedFileName(name);
  const auto first = used.find_first_not_of(' ');
  result =
      first != std::string_view::npos && exists(underWork(std::string(used.substr(first)))) ? 0 : 1;
}

// After a reset, a name already reported missing can be reported afresh by either lookup.
void yv::resetDataFileLookup() {
  g_missing = MissingMemory();
  g_missingLink = MissingMemory();
}
YV_ENGINE_RESET_HOOK(yv::resetDataFileLookup);
