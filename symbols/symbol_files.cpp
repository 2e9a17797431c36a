#include "symbols/symbol_files.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "base/file_reading.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/safe_replace.h"
#include "base/units.h"
#include "base/word_records.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/file_name_forms.h"
#include "display/draw_switches.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/unit_files.h"
#include "display/display_state.h"
#include "files/confined_names.h"
#include "graphics/data_file_lookup.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_selection.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Symbol_File_Image_Record, Symbol_File_Image);

namespace {
namespace names = yv::names;
using namespace yv::symfile;

constexpr int kSymbolUnit = 15;
constexpr int kSaveCountMessage = 684;
constexpr int kLoadedMessage = 638;
constexpr int kAskSaveMessage = 779;
constexpr int kSavedMessage = 624;
constexpr std::string_view kExtension = ".SYM";
constexpr std::string_view kTtfSuffix = "_TTF";

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// The name with ".SYM" after it unless it already ends so (exact, upper case).
std::string withExtension(std::string_view name) {
  std::string n = trimmed(name);
  if (!n.ends_with(kExtension)) n += kExtension;
  return n;
}

std::string foundPath(std::string_view name) {
  int location = 0;
  return yv::findSymbolFilePath(name, location);
}

bool sameFile(std::string_view a, std::string_view b) {
  std::string sa(names::kNameChars, ' '), sb(names::kNameChars, ' ');
  Short_Symbol_File_Name(sa, yv::fixedField(trimmed(a), names::kNameChars));
  Short_Symbol_File_Name(sb, yv::fixedField(trimmed(b), names::kNameChars));
  return !trimmed(sa).empty() && trimmed(sa) == trimmed(sb);
}

int registered(std::string_view name) {
  int number = 0;
  Find_Or_Add_Symbol_File(number, yv::fixedField(trimmed(name), names::kNameChars));
  return number;
}

void markLoaded(int number, int flag) {
  if (number >= 1 && number <= yv::kSymbolFileSlots) Symbol_File_Settings.loaded[number] = flag;
}

// The text settings that follow the loaded file: its grid rows.
void applyLayout() { yv::setTextGridRows(Symbol_File_Image.layout % 256); }

// Opens a new unformatted file on the symbol unit whatever form the unit
// would choose: written beside the file and renamed over it at the close,
// so that a failed write keeps the file that was there.
int openUnformatted(const std::string& path) {
  const std::string host = yv::replaceTargetOf(yv::hostFileName(path));
  int error = 0;
  const std::string temp = yv::makeSiblingTemp(host, error);
  if (!temp.empty())
    Open_Unit_Checked(kSymbolUnit, temp, "UNFORMATTED", "REPLACE", "READWRITE", " ", error);
  if (temp.empty() || error != 0) {
    if (!temp.empty()) yv::discardTemp(temp);
    yv::store::showFileFailure(
        yv::store::kIoErrorMessage, path,
        yv::store::failureReason(Unit_Io_Status != 0 ? Unit_Io_Status : error));
    return 1;
  }
  yv::replaceOnClose(kSymbolUnit, host);
  Rewind_Unit(kSymbolUnit);
  return 0;
}

}  // namespace

namespace yv {

std::string findSymbolFilePath(std::string_view name, int& location) {
  std::string path = yv::fixedField(withExtension(name), names::kNameChars);
  int length = 0;
  Full_File_Name(path, length, names::kSymbolKind);
  location = 0;
  ufexsa(path, location);
  if (location == kDataFileMissing) return {};
  return trimmed(location == kFoundByName ? path : Found_File_Paths.fullPath);
}

void clearSymbolFileImage() {
  Symbol_File_Image = Symbol_File_Image_Record{};
  applyLayout();
}

int readSymbolFileInto(const std::string& hostPath, const std::string& shownName,
                       Symbol_File_Image_Record& image) {
  yv::ReadStream in(hostPath);
  std::vector<unsigned char> bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The file is read into a scratch image first: a refused file leaves the
  // image in use untouched.
  auto scratch = std::make_unique<Symbol_File_Image_Record>();
  const bool readable = in.good() || in.eof();
  if (!readable || readSymbolFile(bytes, *scratch) != SymbolFileFault::None) {
    const std::string name = trimmed(shownName);
    Show_Message_Text(kSymbolReadErrorMessage, name, static_cast<int>(name.size()));
    return 1;
  }
  scratch->unit = image.unit;
  image = *scratch;
  return 0;
}

int writeSymbolFile(const std::string& path, const Symbol_File_Image_Record& image,
                    Symbol_File_Form form) {
  int handle = 0;
  if (form == Symbol_File_Form::WordRecord) {
    const std::string n = trimmed(path);
    int opened = 0;
    sqOpen(n, static_cast<int>(n.size()), kWordRecordWrite, handle, opened);
    if (opened != 0) {
      int reported = 0;
      Report_Open_Error(reported, Unit_Io_Status != 0 ? Unit_Io_Status : opened, n);
      return 1;
    }
  } else if (form == Symbol_File_Form::Unformatted) {
    if (openUnformatted(trimmed(path)) != 0) return 1;
  } else {
    std::string name = "%" + trimmed(path);
    int result = 0;
    // Negative unit and kind: no file-name prompt and no replace question.
    Open_Unit_File(-kSymbolUnit, name, -names::kSymbolKind, result);
    if (result != 0) return 1;
    handle = Unit_Word_Record_Handle(kSymbolUnit);
  }
  const std::vector<std::int32_t> words = symbolFileWords(image);
  const auto* w = words.data();
  const int count = static_cast<int>(words.size()) - kHeadWords - kTailWords;
  int status = 0;
  if (handle != 0) {
    constexpr int kTable = 4 * kSymbols;
    sqWriteRecord(handle, status, 4, w, 4, w + 1, 4, w + 2, 4, w + 3, 4);
    if (status == 0)
      sqWriteRecord(handle, status, 4, w + 4, kTable, w + 4 + kSymbols, kTable,
                    w + 4 + 2 * kSymbols, kTable, w + 4 + 3 * kSymbols, kTable);
    const auto* tail = w + 4 + 4 * kSymbols;
    if (status == 0)
      sqWriteRecord(handle, status, 4, tail, kTable, tail + kSymbols, 4 * count,
                    tail + kSymbols + count, kTable, tail + 2 * kSymbols + count, 4);
  } else {
    Unit_Write_Record(kSymbolUnit, w, 4 * (kHeadWords + count), status);
    if (status == 0 && image.promptFlag != 0)
      Unit_Write_Record(kSymbolUnit, w + kHeadWords + count, 4 * kTailWords, status);
  }
  int closed = 0;
  if (handle != 0) {
    // The written file takes the place of the old one only at its close.
    Unit_Io_Status = 0;
    sqClose(handle, status != 0 ? 1 : 0);
    if (form != Symbol_File_Form::WordRecord) Set_Unit_Word_Record_Handle(kSymbolUnit, 0);
    closed = Unit_Io_Status != 0 ? 1 : 0;
    if (closed != 0)
      yv::store::showFileFailure(yv::store::kIoErrorMessage, trimmed(path),
                                 yv::store::failureReason(Unit_Io_Status));
  } else {
    Close_Unit_File(kSymbolUnit, trimmed(path), closed);
  }
  return status != 0 || closed != 0 ? 1 : 0;
}

}  // namespace yv

void Symbol_File_Name(int n, std::string& name) { Get_Symbol_File_Name(n, name); }

bool yv::isTrueTypeFaceName(std::string_view name) {
  if (name.size() < 5 || name[3] != '=') return false;
  return std::toupper(static_cast<unsigned char>(name[0])) == 'T' &&
         std::toupper(static_cast<unsigned char>(name[1])) == 'T' &&
         std::toupper(static_cast<unsigned char>(name[2])) == 'F';
}

bool Is_TTF_Name(std::string& name, int strip) {
  const std::string n = trimmed(name);
  if (n.size() <= kTtfSuffix.size() || !n.ends_with(kTtfSuffix)) return false;
  if (strip != 0)
    name.replace(n.size() - kTtfSuffix.size(), kTtfSuffix.size(), kTtfSuffix.size(), ' ');
  return true;
}

namespace {
// A registered file becomes the current font; the settings are kept unless
// the caller restores its own (mode 99).
// "NAME (Symbol File  n)" after the loaded-file message: the name's first
// 32 characters and the number in two columns.
void reportLoaded(const std::string& name, int number) {
  constexpr std::size_t kNameShown = 32;
  char field[16];
  std::snprintf(field, sizeof field, "%2d", number);
  const std::string text = name.substr(0, kNameShown) + " (Symbol File " + field + ")";
  Show_Message_Text(kLoadedMessage, text, static_cast<int>(text.size()));
}

void finishLoad(int mode, int number) {
  if (mode >= 0 && number != 0) Text_Settings.fontNumber = number;
  if (mode != yv::kLoadEverything) Select_Symbol_File(0);
}
}  // namespace

void Load_Symbol_File(const std::string& name, int mode, int& status, int& number) {
  status = 0;
  number = 0;
  std::string wanted = trimmed(name);
  if (mode <= 0 && sameFile(wanted, Symbol_File_Names.current.view())) {
    if (mode >= 0) number = registered(Symbol_File_Names.current.view());
    finishLoad(mode, number);
    return;
  }
  // A "_TTF" name names a TrueType face: while that display is on there are
  // no strokes to read.
  // So does a "TTF=" name while the direct TrueType mode draws it.
  if ((Session_Flags.trueTypeDisplay != 0 && Is_TTF_Name(wanted, 0)) ||
      (Draw_Switches.directTrueType == 1 && yv::isTrueTypeFaceName(wanted))) {
    Symbol_File_Names.current.set(wanted);
    if (mode >= 0) number = registered(wanted);
    finishLoad(mode, number);
    return;
  }
  const std::string before = trimmed(Symbol_File_Names.current.view());
  if (!sameFile(wanted, before)) Symbol_File_Names.current.set(wanted);
  // A file that is not found is replaced once by the default symbol file.
  std::string path = foundPath(trimmed(Symbol_File_Names.current.view()));
  if (path.empty()) {
    Symbol_File_Names.current.set(trimmed(Symbol_File_Names.defaultName.view()));
    path = foundPath(trimmed(Symbol_File_Names.current.view()));
  }
  // A file that a drawing named outside the folders it may name, and that
  // the user did not let it open, stays closed.
  if (path.empty() || yv::confine::wasRefused(yv::hostFileName(path))) {
    Symbol_File_Names.current.set(before);
    status = 1;
    return;
  }
  const std::string current = trimmed(Symbol_File_Names.current.view());
  if (yv::readSymbolFileInto(yv::hostFileName(path), current, Symbol_File_Image) != 0) {
    // The image keeps the file it held, and so does the current name.
    Symbol_File_Names.current.set(before);
    status = 1;
    markLoaded(yv::findSymbolFile(current), 0);
    return;
  }
  Symbol_File_Names.lastOpened.set(path);
  applyLayout();
  Compute_Symbol_Palette_Scale();
  Text_Settings.fileLoaded = 1;
  if (mode >= 0) {
    number = registered(current);
    if (Display_State.symbolFileReport != 0) reportLoaded(current, number);
  }
  markLoaded(number != 0 ? number : yv::findSymbolFile(current), 1);
  finishLoad(mode, number);
}

void Save_Symbol_File() {
  Show_Message_Int(kSaveCountMessage, Symbol_File_Image.count);
  if (Ask_Yes_No(kAskSaveMessage, 1) != 1) return;
  std::string path = trimmed(Symbol_File_Names.lastOpened.view());
  if (path.empty()) path = withExtension(Symbol_File_Names.current.view());
  if (yv::writeSymbolFile(path, Symbol_File_Image) != 0) return;
  int number = yv::findSymbolFile(trimmed(Symbol_File_Names.current.view()));
  Show_Message_Int(kSavedMessage, number);
}
