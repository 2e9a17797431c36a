// Opening the drawing a reference symbol names: a parts-library block, an
// entry of a drawing store or a part file, each first looked up among the
// held drawings so that a drawing with a display list is not opened at all.
#include <algorithm>
#include <cctype>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "database/file_name_forms.h"
#include "database/parts_file.h"
#include "database/parts_files.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/unit_files.h"
#include "geometry/drawing_scale.h"
#include "symbols/explode_mode.h"
#include "symbols/held_drawing_table.h"
#include "symbols/instance_sources.h"
#include "symbols/symbol_instances.h"

namespace {

using namespace yv::instance;
constexpr int kReadStart = 999;
constexpr int kNameWords = 8, kEntryChars = 32;
constexpr int kRefusedSource = 2;

struct Opened {
  std::string key;  // the nesting key of the source opened
  std::string heldSuffix;
};
Opened g_opened;

// A relative file name not found from the current folder is looked for in
// the work folder: the drawings kept there (an import's store among them)
// name the files beside them relative to it, whatever folder the program
// was started in. Last comes the installation, which ships the drawings
// that pages of every drawing show (the album's frames and link symbols).
std::string locatedFile(const std::string& path) {
  const bool absolute =
      !path.empty() && (path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':'));
  if (absolute || path.empty() || fileExists(path.c_str())) return path;
  for (const std::string& folder : {yv::workDir(), yv::installDir()}) {
    const std::string inFolder = folder + path;
    if (fileExists(inFolder.c_str())) return inFolder;
  }
  return path;
}

// The reference text: the first 256 characters of the text buffer.
std::string referenceText() {
  const std::string_view t = Text_Buffers.text.view();
  return yv::usedText(t.substr(0, std::min<std::size_t>(t.size(), 256)));
}

bool heldCopyOff() { return Instance_Draw_State.heldCopyOff != 0; }

// The held-copy short cut: the key registered, and true when the held
// drawing's display list stands in for the source (nothing is opened).
bool heldShortCut(const std::string& key, int printing) {
  if (heldCopyOff()) return false;
  int index = 0;
  const std::string held = (key + g_opened.heldSuffix).substr(0, 256);
  Find_Held_Drawing(held, index, 1);
  if (Held_Drawing_Current.state != yv::held_state::kFoundWithList) return false;
  const auto& s = Instance_Draw_State;
  const bool mustRead = Explode_Mode.on != 0 || s.snapPoints != 0 || s.importRunning != 0 ||
                        s.nested != 0 || Drawing_Scale_Common.fastDraw != 0 || printing != 0 ||
                        s.placing != 0 || s.collectingBlocks != 0;
  return !mustRead;
}

void blankLastKey() { Held_Drawing_Current.lastKey.set(""); }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void raisePartVersion() {
  int& v = Instance_Draw_State.partFileVersion;
  if (v < 2) v = 3;
}

// found 1 when the working parts file holds the part (marked parts too:
// they are drawn); the chain reader is then set at its first record there.
void findWorkingPart(const std::string& name, int& found) {
  const int first = Find_Work_Part(upper(name), 1);
  found = first != 0 ? 1 : 0;
  if (found == 0) return;
  Store_File_State.unit = yv::parts::kWorkingUnit;
  Reset_Store_Writer_At(kReadStart, first);
}

void Open_Reference_Block(const std::string& name, int printing, int& status) {
  status = 0;
  auto& s = Instance_Draw_State;
  if (s.collectingBlocks != 0) {
    s.sourceFound = 1;
    yv::parts::noteUsedPart(name);
  }
  raisePartVersion();
  g_opened.key = sourceKey(Reference_Form::block, "", name);
  if (!mayEnter(g_opened.key)) {
    status = kRefusedSource;
    return;
  }
  if (heldShortCut(name, printing)) return;
  int found = 0;
  findWorkingPart(name, found);
  if (found == 0 && s.importRunning != 0) {
    int state = 0, key = 0;
    do {
      Append_Dxfin_Block_to_Temp(state, name, key);
      if (state != 2) break;
      findWorkingPart(name, found);
    } while (found == 0);
  }
  if (found == 0) {
    if (s.importRunning == 0 && yv::usedText(s.lastMissingBlock.view()) != name) {
      Prompt_Message(kBlockMissingPrompt);
      Show_Message_Text(kBlockNameMessage, name, static_cast<int>(name.size()));
      s.lastMissingBlock.set(name);
    }
    status = 1;
  }
}

void Open_Reference_Entry(const std::string& file, const std::string& entry, int printing,
                          int& status) {
  status = 0;
  std::string path = yv::fixedField(file, 256);
  int length = 0;
  Full_File_Name(path, length, kStoreKind);
  path = locatedFile(yv::usedText(path));
  const std::string name = upper(entry);
  g_opened.key = sourceKey(Reference_Form::storeEntry, path, name);
  if (!mayEnter(g_opened.key)) {
    status = kRefusedSource;
    return;
  }
  if (heldShortCut(referenceText(), printing)) return;
  Store_File_State.unit = yv::store::kUnit;
  const std::string field = yv::fixedField(name, kEntryChars);
  int words[kNameWords];
  for (int i = 0; i < kNameWords; ++i)
    words[i] =
        yv::store::textWord(std::string_view(field).substr(static_cast<std::size_t>(4 * i), 4));
  Store_File_State.writeIntent = 0;
  int first = 0;
  Find_Store_Entry(path, words, first, status);
  if (status != 0 || first <= 0) {
    blankLastKey();
    if (yv::store::storeOpen()) Close_Store(0);
    status = 1;
    return;
  }
  Set_Store_Record(first);
}

void Open_Reference_Part_File(const std::string& file, int printing, int& status) {
  status = 0;
  raisePartVersion();
  std::string path = yv::fixedField(file, 256);
  int length = 0;
  Full_File_Name(path, length, Instance_Draw_State.partFileVersion + kPartKindOffset);
  path = yv::fixedField(locatedFile(yv::usedText(path)), 256);
  g_opened.key = sourceKey(Reference_Form::partFile, yv::usedText(path), "");
  if (!mayEnter(g_opened.key)) {
    status = kRefusedSource;
    return;
  }
  if (heldShortCut(yv::usedText(file), printing)) return;
  // The part file is read on the store unit, as the part-file reader of
  // the File menu reads it.
  Store_File_State.unit = yv::store::kUnit;
  if (yv::store::storeOpen()) Close_Store(0);
  Close_Unit(yv::store::kUnit);
  int result = 0;
  Open_Named_File(yv::store::kUnit, path, -(Instance_Draw_State.partFileVersion + kPartKindOffset),
                  result);
  if (result != 0) {
    blankLastKey();
    status = 1;
    return;
  }
  Reset_Store_Writer(kReadStart);
}

}  // namespace

namespace yv::instance {
std::string openedSourceKey() { return g_opened.key; }

std::string referenceKeyOf(std::string_view text) {
  std::string file, entry;
  const Reference_Form form = referenceForm(text, file, entry);
  if (form == Reference_Form::none || form == Reference_Form::block)
    return sourceKey(form, file, entry);
  std::string path = yv::fixedField(file, 256);
  int length = 0;
  const int kind = form == Reference_Form::storeEntry
                       ? kStoreKind
                       : Instance_Draw_State.partFileVersion + kPartKindOffset;
  Full_File_Name(path, length, kind);
  return sourceKey(form, locatedFile(yv::usedText(path)), entry);
}
void setHeldKeySuffix(const std::string& suffix) { g_opened.heldSuffix = suffix; }
}  // namespace yv::instance

void Resolve_Reference_Source(int /*n*/, int& mode, int printing, int& status) {
  status = 0;
  g_opened.key.clear();
  const std::string text = referenceText();
  std::string file, entry;
  const Reference_Form form = referenceForm(text, file, entry);
  if (form != Reference_Form::block && Instance_Draw_State.collectingBlocks != 0 &&
      Instance_Draw_State.sourceFound == 0) {
    status = 1;
    return;
  }
  switch (form) {
    case Reference_Form::block: Open_Reference_Block(entry, printing, status); break;
    case Reference_Form::storeEntry: Open_Reference_Entry(file, entry, printing, status); break;
    case Reference_Form::partFile: Open_Reference_Part_File(file, printing, status); break;
    case Reference_Form::none: status = 1; break;
  }
  if (status == 0) mode = -mode;
}
