#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/file_reading.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/store_maintenance.h"
#include "symbols/symbol_file_compaction.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_files.h"

// Compacting a symbol file: the source is made current, its words packed
// from word 97 on and the result written to the target in the form the
// source was stored in. The source file itself is never changed.
namespace {
constexpr int kCopiedMessage = 545;
constexpr int kWordsMessage = 652;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// The form the file at the host path is stored in: word-record when it
// begins so, else the framed unformatted records.
yv::Symbol_File_Form storedForm(const std::string& host) {
  yv::ReadStream in(host);
  std::vector<unsigned char> head(4, 0);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return yv::isWordRecordSymbolFile(head) ? yv::Symbol_File_Form::WordRecord
                                          : yv::Symbol_File_Form::Unformatted;
}
}  // namespace

void Clean_Symbol_File(const std::string& source, const std::string& target) {
  const std::string name = trimmed(source);
  int status = 0, number = 0;
  Load_Symbol_File(yv::fixedField(name, yv::names::kNameChars), yv::kLoadEverything, status,
                   number);
  if (status != 0) return;
  // The loader falls back on the default symbol file when the named one is
  // missing: that file is not the one to compact.
  const std::string loaded = yv::hostFileName(trimmed(Symbol_File_Names.lastOpened.view()));
  if (loaded != yv::hostFileName(name)) {
    Show_Message_Text(yv::kSymbolReadErrorMessage, name, static_cast<int>(name.size()));
    return;
  }
  auto compacted = std::make_unique<Symbol_File_Image_Record>();
  yv::compactSymbolImage(Symbol_File_Image, *compacted);
  if (yv::writeSymbolFile(trimmed(target), *compacted, storedForm(loaded)) != 0) return;
  Show_Message(kCopiedMessage);
  Show_Message_Int(kWordsMessage, compacted->count);
}
