/*
 * Keeps the index block of the thumbnail file in memory and moves it to and from record 1 on one
 * fixed unit. After a successful openIndex the unit stays open; the caller changes words in
 * memory, and writeIndex stores the whole block and closes the unit. A block read from disk
 * replaces the one in memory only once indexFitsFile has accepted it.
 */
#include "database/thumbnail_index.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/store_file.h"
#include "shell/path_services.h"

YV_ENGINE_RECORD(Thumbnail_File_Record, Thumbnail_File);

namespace yv::thumbnails {
namespace {
constexpr int kPathMessage = 623;
// "The thumbnail file is short or its index points outside it".
constexpr int kIndexOutsideMessage = 4066;
constexpr int kEndOfFile = -1;

void report(const char* where, const std::string& file, int status, bool outside) {
  const std::string w = std::string("(In ") + where + ")";
  Open_Message_Window();
  Show_Message_Text(yv::store::kIoErrorMessage, w, static_cast<int>(w.size()));
  if (outside) Show_Message(kIndexOutsideMessage);
  const std::string f = yv::usedText(file);
  if (!f.empty()) Show_Message_Text(kPathMessage, f, static_cast<int>(f.size()));
  Show_Message_Int(yv::store::kIoStatusMessage, status);
  Show_Messages_And_Wait();
}

// The -1 for an unknown size lies below one block, so indexFitsFile turns it into a rejected
// index.
long long fileBytes(const std::string& host) {
  std::error_code ec;
  const auto n = std::filesystem::file_size(host, ec);
  return ec ? -1 : static_cast<long long>(n);
}
}  // namespace

int& word(int w) { return Thumbnail_File.index[static_cast<std::size_t>(w)]; }

void resetIndex() {
  Thumbnail_File.index.fill(0);
  word(kHighestWord) = 1;
}

bool storeTypeStandard() { return yv::usedText(File_Name_Folders.storeExtension) == ".DTA"; }

// The name is completed twice: as a store, so that the path search looks for the store itself,
// then as the thumbnail kind. "PLAN.DTA|X" enters the first pass as "PLAN".
std::string nameForStore(const std::string& store) {
  std::string name(yv::usedText(store.substr(0, store.find('|'))));
  if (name.size() >= 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  name = yv::fixedField(name, yv::names::kNameChars);
  int length = 0;
  Full_File_Name(name, length, yv::names::kStoreKind);
  int code = 0;
  Resolve_File_Path(name, code);
  Full_File_Name(name, length, kFileKind);
  return name;
}

bool indexFitsFile(const std::array<int, kIndexWords + 1>& index, long long bytes) {
  if (bytes < kBlockBytes || bytes % kBlockBytes != 0) return false;
  const long long blocks = bytes / kBlockBytes;
  // A picture starts in a block of the file; the index itself is block 0.
  for (int w = 1; w <= kEntries + 1; ++w) {
    // Deleted pictures count by their magnitude: in a file of 5120 bytes (blocks 0 to 9) the word
    // -9 passes and -10 fails. Widening comes first because the lowest int has no positive int.
    const long long first = std::llabs(static_cast<long long>(index[static_cast<std::size_t>(w)]));
    if (first >= blocks) return false;
  }
  const int highest = index[kHighestWord];
  // A highest block of 1 passes even in a one-block file, since resetIndex starts there.
  return highest >= 0 && (highest < blocks || highest == 1);
}

void openIndex(const std::string& file, const char* where, int& failed) {
  failed = 1;
  Close_Unit(kUnit);
  int error = 0;
  Open_Unit_Direct(kUnit, yv::usedText(file), kBlockBytes, "UNFORMATTED", "OLD", "READWRITE", " ",
                   error);
  if (error != 0) {
    report(where, file, Unit_Io_Status, false);
    return;
  }
  std::array<int, kIndexWords + 1> read{};
  int status = 0;
  Unit_Read_Direct(kUnit, 1, read.data() + 1, kIndexWords * 4, status);
  const int io = Unit_Io_Status;
  if (status != 0 || !indexFitsFile(read, fileBytes(yv::unitHostPath(kUnit)))) {
    // A short file or one whose index leaves it is kept as it is: writing
    // an index back would lose every picture it still holds.
    report(where, file, status == kEndOfFile || status == 0 ? kEndOfFile : io, status == 0);
    Close_Unit(kUnit);
    return;
  }
  // Until this line the index in memory is the earlier one, whatever failed above.
  Thumbnail_File.index = read;
  failed = 0;
}

void writeIndex(const char* where, int& failed) {
  int status = 0;
  Unit_Write_Direct(kUnit, 1, Thumbnail_File.index.data() + 1, kIndexWords * 4, status);
  // Kept before the close, which may set the status anew; the report takes this value for a failed
  // write and the fresh one for a failed close.
  const int io = Unit_Io_Status;
  int closeError = 0;
  Close_Unit(kUnit, closeError);
  failed = (status != 0 || closeError != 0) ? 1 : 0;
  if (failed != 0) { report(where, Thumbnail_File.name, status != 0 ? io : Unit_Io_Status, false); }
}
}  // namespace yv::thumbnails
