// The symbol-file loading command: load a file by name or create an empty
// one in the word-record form.
#include <memory>
#include <string>
#include <string_view>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/file_prompts.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/typed_input.h"
#include "database/file_name_forms.h"
#include "graphics/data_file_lookup.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_settings.h"

namespace {
namespace names = yv::names;
using namespace yv::symfile;

constexpr int kCommandMessage = 639;
constexpr int kPreviousNameMessages[2] = {522, 599};
constexpr int kAskNameMessage = 1060;
constexpr int kFoundInWorkMessage = 1420;
constexpr int kFoundInAlternateMessage = 1421;
constexpr int kAskCreateMessage = 747;
constexpr int kAskCountMessage = 975;
constexpr int kBadCountMessage = 127;
constexpr int kKeepPreviousName = 1;
constexpr int kNameFromCaller = 99;
constexpr int kAskLimit = 20;  // a count asked this often without a fit is a cancel
constexpr int kBlankCode = 0x20202020;

std::string g_previousName;
YV_ENGINE_RESET_HOOK([] { g_previousName.clear(); });

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

bool countAllowed(int n) { return n == 8 || n == 16 || n == 32 || n == 64 || n == 96; }

// The name without the symbol files' extension that the file-name prompt
// completes an answer with: a "_TTF" face name does not take it.
std::string withoutSymbolExtension(const std::string& name) {
  constexpr std::string_view kExtension = ".SYM";
  std::string bare = trimmed(name);
  if (bare.size() > kExtension.size()) {
    std::string tail = bare.substr(bare.size() - kExtension.size());
    Upper_Case(tail, static_cast<int>(tail.size()));
    if (tail == kExtension) bare.resize(bare.size() - kExtension.size());
  }
  return yv::fixedField(bare, names::kNameChars);
}

// Asks for the characters per font until the answer is 8, 16, 32, 64 or 96;
// 0 when cancelled.
int askCharacterCount() {
  for (int round = 0; round < kAskLimit; ++round) {
    int answer = kSymbols, status = 0;
    Ask_Int(kAskCountMessage, kSymbols, answer, 1, kSymbols, status);
    if (status > 2) return 0;
    if (countAllowed(answer)) return answer;
    Show_Message(kBadCountMessage);
  }
  return 0;
}

// Writes an empty symbol file of `characters` per font; the image takes it
// only when the file was written.
bool createEmptyFile(const std::string& path, int characters) {
  auto fresh = std::make_unique<Symbol_File_Image_Record>();
  fresh->layout = characters * 256 + yv::textGridRows();
  fresh->header1 = fresh->header2 = kBlankCode;
  fresh->count = kEmptyCount;
  if (yv::writeSymbolFile(path, *fresh, yv::Symbol_File_Form::WordRecord) != 0) return false;
  Symbol_File_Image = *fresh;
  return true;
}

}  // namespace

void Load_Or_Create_Symbol_File(int mode, int nameGiven, std::string& name, int& status) {
  status = 0;
  if (mode != kNameFromCaller) Show_Message(kCommandMessage);
  for (;;) {
    if (nameGiven == 0) {
      std::string start = mode != kKeepPreviousName ? g_previousName : trimmed(name);
      if (mode != kKeepPreviousName)
        for (const int m : kPreviousNameMessages) Show_Message(m);
      std::string answer(names::kNameChars, ' ');
      int length = 0, cancel = 0;
      Prompt_File_Name(0, kAskNameMessage, start, answer, names::kSymbolKind, length, cancel);
      if (cancel != 0) {
        status = 1;
        return;
      }
      name = yv::fixedField(trimmed(answer), names::kNameChars);
    }
    int length = 0;
    name = yv::fixedField(trimmed(name), names::kNameChars);
    // A "_TTF" name names a TrueType face while that display is on: there is
    // no file to find or create.
    std::string face = withoutSymbolExtension(name);
    if (Session_Flags.trueTypeDisplay != 0 && Is_TTF_Name(face, 0)) {
      name = face;
      int number = 0;
      Load_Symbol_File(name, -1, status, number);
      if (status != 0) return;
      break;
    }
    Full_File_Name(name, length, names::kSymbolKind);
    if (mode != kKeepPreviousName) g_previousName = trimmed(name);
    int location = 0;
    const std::string found = yv::findSymbolFilePath(name, location);
    if (!found.empty()) {
      if (location == kFoundByName) Show_Message(kFoundInWorkMessage);
      if (location == kFoundInAlternateFolder) Show_Message(kFoundInAlternateMessage);
      int number = 0;
      Load_Symbol_File(name, -1, status, number);
      if (status != 0) return;
      break;
    }
    const int create = Ask_Yes_No(kAskCreateMessage, 1);
    if (create < 0) {
      status = 1;
      return;
    }
    if (create != 1) {
      if (nameGiven != 0) {
        status = 1;
        return;
      }
      continue;
    }
    const int characters = askCharacterCount();
    if (characters == 0) {
      status = 1;
      return;
    }
    std::string path = trimmed(name);
    if (path.find(':') == std::string::npos && !path.starts_with("\\") && !path.starts_with("/"))
      path = names::workFolder() + path;
    if (!createEmptyFile(path, characters)) {
      status = 1;
      return;
    }
    Symbol_File_Names.lastOpened.set(path);
    break;
  }
  Symbol_File_Names.current.set(trimmed(name));
  int number = 0;
  Find_Or_Add_Symbol_File(number, name);
  if (number >= 1 && number <= yv::kSymbolFileSlots) {
    Symbol_File_Settings.loaded[number] = 1;
    Text_Settings.fontNumber = Text_Settings.wanted.font = number;
  }
  yv::setTextGridRows(Symbol_File_Image.layout % 256);
  Compute_Symbol_Palette_Scale();
  Text_Settings.fileLoaded = 1;
}
