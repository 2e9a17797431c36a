// The table of the programs that open documents by extension, kept in
// ASSOCIAT.YVA: read at start-up, rewritten whole on every change.
#include <fstream>
#include <iterator>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/safe_replace.h"
#include "console/prompt_line.h"
#include "graphics/data_file_lookup.h"
#include "links/association_file.h"
#include "links/link_target_records.h"
#include "links/link_targets.h"
#include "shell/ini_access.h"

using namespace yv::link_targets;

namespace {

constexpr int kDamagedMessage = 4280;
// A file larger than any table of 30 entries is not a table.
constexpr std::size_t kMostBytes = 64 * 1024;

// Where ASSOCIAT.YVA is read from: under its name, INIFILES or the
// installation; empty when there is none.
std::string foundPath() { return yv::dataFilePath(kAssociationFile); }

void reportDamaged(const std::string& path) {
  Open_Message_Window();
  Show_Message_Text(kDamagedMessage, path, static_cast<int>(path.size()));
  Show_Message_Window();
}

}  // namespace

void Read_Associations() {
  Association_Table = Association_Table_Record{};
  const std::string path = foundPath();
  if (path.empty()) return;
  std::ifstream in(yv::hostFileName(path), std::ios::binary);
  if (!in) return reportDamaged(path);
  std::string text;
  char buffer[4096];
  while (text.size() <= kMostBytes && in.read(buffer, sizeof buffer))
    text.append(buffer, sizeof buffer);
  text.append(buffer, static_cast<std::size_t>(in.gcount()));
  const bool whole = text.size() <= kMostBytes && !in.bad();
  if (!parseAssociations(text, Association_Table) || !whole) reportDamaged(path);
}

void Write_Associations() {
  if (Get_Ini_Write_Off() != 0) return;
  // The file the program read is the one it keeps; a new one goes under
  // the work folder, where its name alone finds it.
  std::string path = foundPath();
  if (path.empty()) path = yv::workDir() + kAssociationFile;
  yv::writeWholeFile(path, associationText(Association_Table));
}

void Remove_Association(const std::string& extension) {
  const std::string wanted = yv::fixedField(extension, kExtensionChars);
  Association_Table_Record& t = Association_Table;
  for (int i = 0; i < t.count; ++i) {
    if (t.entries[static_cast<std::size_t>(i)].extension != wanted) continue;
    for (int j = i; j + 1 < t.count; ++j)
      t.entries[static_cast<std::size_t>(j)] = t.entries[static_cast<std::size_t>(j + 1)];
    t.entries[static_cast<std::size_t>(t.count - 1)] = Association_Entry{};
    --t.count;
    Write_Associations();
    return;
  }
}
