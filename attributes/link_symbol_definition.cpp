// The link-symbol definition (the attach command's mode -99): symbols
// picked one after another become links. For each, the link action dialog
// gives the action and the option fields, and the action writes the link
// attributes 117 (option), 118 (keyword) and 119 (target). Every cancel
// goes one level back: a dialog to the pick, the pick to the end.
#include <array>
#include <cstdlib>
#include <string>

#include "attributes/attach_steps.h"
#include "attributes/attribute_display.h"
#include "attributes/link_symbol_definition.h"
#include "attributes/nga.h"
#include "attributes/symbol_text.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/drawing_store_name.h"
#include "console/file_prompts.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/journal.h"
#include "database/layer_command.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_file_display.h"
#include "graphics/toolbox_hiding.h"
#include "links/drawing_name_slots.h"
#include "links/hot_link_mode.h"
#include "links/link_actions.h"
#include "shell/path_services.h"

YV_ENGINE_RECORD(Link_Definition_State_Record, Link_Definition_State);

namespace {

using namespace yv::link_definition;
namespace la = yv::link_action;

constexpr int kPicked = 1;
constexpr int kHelpMessage = 1081, kUncoverQuestion = 3571, kAppearQuestion = 3834;
constexpr int kFileMessage = 623;
constexpr int kMostAppear = 40;
constexpr int kKeepFirstSlot = 1, kRestoreFirstSlot = 3, kToolboxesShown = 1;
constexpr int kPickLayer = 46;
constexpr int kTextFileKind = 5, kTextUnit = 3, kFileType = 0;
constexpr int kBitmapKind = 4, kRefsymKind = 3, kSecondRefKind = 2, kTextKind = 1;
constexpr std::size_t kTextNameChars = 24;

// What one run of the definition carries from symbol to symbol.
struct Run {
  int symbol = 0;
  int kind = 0;  // Symbol_Kind of the picked symbol
  bool stop = false;
};

void put(int n, int attribute, const std::string& value) {
  std::string v = value;
  if (!v.empty() && v.front() == '_') v.erase(0, 1);
  // A keyword after an increment appear follows its prefix directly.
  const std::string& prefix = Attach_NGA_State.prefix;
  if (attribute == la::kActionAttribute && !prefix.empty() && !v.empty()) v = prefix + v;
  v = std::string(yv::trimmedRight(v));
  Journal_Step(0);
  Put_NGA(yv::kSymbolClass, n, attribute, v, static_cast<int>(v.size()));
}

void erase(int n, int attribute) { Put_NGA(yv::kSymbolClass, n, attribute, std::string(), 0); }

void restoreAfterPick() {
  Keep_Drawing_Name(kRestoreFirstSlot);
  int code = kToolboxesShown;
  toolbox_hiding_restore(code);
  Set_File_Prompt_Option(0);
}

std::string trimmed(const std::string& s) { return std::string(yv::trimmedRight(s)); }

// The layers chosen one after another until a blank name comes back.
std::string chosenLayers(std::size_t limit) {
  std::string list;
  for (;;) {
    std::string name(32, ' ');
    Layer_Command(kPickLayer, name);
    if (trimmed(name).empty() || !addLayerName(list, name, limit)) break;
  }
  return list;
}

// Room left in attribute 118 for a list behind the keyword (and the
// increment-appear prefix before it).
std::size_t listRoom(const std::string& keyword) {
  const std::size_t used = keyword.size() + Attach_NGA_State.prefix.size();
  return used >= kListChars ? 0 : kListChars - used;
}

void writeLayerList(int n, int action) {
  const std::string toggle = keywordOf(kToggleLayers);
  const std::string list = chosenLayers(listRoom(toggle));
  if (list.empty()) return;
  if (action == kToggleLayers) {
    put(n, la::kActionAttribute, toggle + list);
    return;
  }
  const int answer = Ask_Yes_No(kUncoverQuestion, Link_Definition_State.uncoverOnly);
  if (answer < 0) return;
  Link_Definition_State.uncoverOnly = answer;
  put(n, la::kActionAttribute,
      std::string(answer == 1 ? "UNCOVER_LAY00:-" : "UNCOVER_LAYER:-") + list);
}

// The name a document or file link starts from: the picture or reference
// symbol's file, a text's first characters, else the previous name.
std::string startingName(const Run& r) {
  std::string text(256, ' ');
  if (r.kind == kBitmapKind || r.kind == kRefsymKind || r.kind == kSecondRefKind) {
    Symbol_Text(r.symbol, text, 1);
    return trimmed(text);
  }
  if (r.kind == kTextKind) {
    Symbol_Text(r.symbol, text, 2);
    return trimmed(text.substr(0, kTextNameChars));
  }
  return Link_Definition_State.lastFile;
}

// The name as attribute 119 keeps it: the known folder removed.
std::string shortForm(const std::string& name) {
  std::string s;
  Short_Symbol_File_Name(s, name);
  return trimmed(s);
}

// A document: completed, given .TXT, shown first; false when it cannot be.
bool writeDocument(Run& r) {
  std::string name = startingName(r);
  int code = 0;
  Resolve_File_Path(name, code);
  int length = static_cast<int>(name.size());
  Full_File_Name(name, length, kTextFileKind);
  std::string shown = name;
  shown.resize(256, ' ');
  int result = 0;
  Show_Text_File(kTextUnit, shown, yv::text_file::kAskThenEditor, result);
  if (result != 0) return false;
  Link_Definition_State.lastFile = trimmed(name);
  put(r.symbol, la::kTargetAttribute, shortForm(name));
  return true;
}

std::string withoutExtension(const std::string& name) {
  const std::size_t dot = name.find_last_of('.');
  const std::size_t slash = name.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
  return name.substr(0, dot);
}

// A file: its name asked for, a picture's options coded into it.
bool writeFile(Run& r) {
  std::string answer(256, ' ');
  int length = 0, cancel = 0;
  Prompt_File_Name(0, kFileMessage, withoutExtension(startingName(r)), answer, kFileType, length,
                   cancel);
  if (cancel != 0) return true;
  std::string name = trimmed(answer.substr(
      answer.find_first_not_of(' ') == std::string::npos ? 0 : answer.find_first_not_of(' ')));
  if (name.empty()) return true;
  int show = 0;
  Picture_Link_Options(name, show);
  if (show != 0) {
    std::string shown = name;
    shown.resize(256, ' ');
    int result = 0;
    Show_Text_File(kTextUnit, shown, yv::text_file::kEditorUnasked, result);
    if (result != 0) return false;
  }
  put(r.symbol, la::kTargetAttribute, shortForm(name));
  return true;
}

// Asks for the appear number and writes the prefix at once; false when
// cancelled.
bool startIncrementAppear(int n) {
  int answer = 0, status = 0;
  Ask_Int(kAppearQuestion, Link_Definition_State.lastAppear, answer, 1, kMostAppear, status);
  if (status != 0) return false;
  Link_Definition_State.lastAppear = answer;
  Attach_NGA_State.prefix.clear();
  const std::string prefix = incrementAppearPrefix(answer);
  put(n, la::kActionAttribute, prefix);
  Attach_NGA_State.prefix = prefix;
  return true;
}

// The action's attributes; false when a document or file could not be
// shown (the next pick follows, or the end during a slide show).
bool writeAction(Run& r, int action) {
  const int n = r.symbol;
  switch (action) {
    case kDrawing: {
      if (Attach_NGA_State.firstTime != 0) {
        Show_Message(kHelpMessage);
        Attach_NGA_State.firstTime = 0;
      }
      std::string target;
      int status = 0;
      Choose_Link_Drawing(0, target, status);
      if (status != 0) return true;
      if (Attach_NGA_State.prefix.empty()) erase(n, la::kActionAttribute);
      put(n, la::kTargetAttribute, target);
      return true;
    }
    case kDocument: return writeDocument(r);
    case kFile: return writeFile(r);
    case kUncoverLayers:
    case kToggleLayers: writeLayerList(n, action); return true;
    case kCurrentFolder: put(n, la::kTargetAttribute, "YSH_CURDIR.TXT"); return true;
    default: put(n, la::kActionAttribute, keywordOf(action)); return true;
  }
}

// The symbol's kind by its code word, as the symbols' own classification
// gives it: 4 a bitmap (994), 3 a reference symbol (998), 2 the second
// reference kind (999), 0 another code of 990 to 999, 1 a symbol or text.
int symbolKind(int n) {
  Load_Symbol(n);
  const int code = std::abs(Current.symbol.rec.w[yv::symbol::kCode]);
  if (code == 994) return kBitmapKind;
  if (code == 998) return kRefsymKind;
  if (code == 999) return kSecondRefKind;
  return code >= 990 && code <= 999 ? 0 : kTextKind;
}

// One picked symbol: the dialog (twice after an increment appear) and its
// action.
void defineOne(Run& r) {
  r.kind = symbolKind(r.symbol);
  const int offerRefsym = r.kind == kRefsymKind || r.kind == kSecondRefKind ? 1 : 0;
  std::array<double, 3> fields = {1, 1, 1};
  int action = 0, status = 0;
  Link_Action_Dialog(offerRefsym, 0, action, fields, status);
  if (status != 0) return;
  const Link_Option option = optionOfFields(fields[0], fields[1], fields[2]);
  Presentation_State.lastLinkTransition = option.effect;
  if (option.value >= 2)
    put(r.symbol, la::kOptionAttribute, std::to_string(option.value));
  else
    erase(r.symbol, la::kOptionAttribute);
  if (action == 0) return;
  Keep_Drawing_Name(kKeepFirstSlot);
  int code = kToolboxesShown;
  toolbox_hiding_restore(code);
  Set_File_Prompt_Option(1);
  if (action == kIncrementAppear) {
    if (!startIncrementAppear(r.symbol)) return;
    Link_Action_Dialog(offerRefsym, 1, action, fields, status);
    if (status != 0 || action == 0) return;
  }
  if (!writeAction(r, action) && Is_Slideshow_Running() != 0) r.stop = true;
}

}  // namespace

namespace yv::attach {

void defineLinkSymbol(int& /*flag*/) {
  Run r;
  for (;;) {
    int status = 0;
    Attach_NGA_State.prefix.clear();
    Pick_NGA_Entity(yv::kSymbolClass, r.symbol, status);
    if (status > kPicked) return;
    Rubber_Band_Off();
    defineOne(r);
    restoreAfterPick();
    if (r.stop) return;
  }
}

}  // namespace yv::attach
