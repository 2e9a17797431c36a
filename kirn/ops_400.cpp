// Opcodes 400-409: reference symbols added, redisplayed and read, the
// interactive reference placement, the general file dialogs and their
// filter lists, the point markers and the attribute control file name.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "display/entity_drawing.h"
#include "display/view_commands.h"
#include "files/display_commands.h"
#include "gui/file_name_dialogs.h"
#include "kirn/cells.h"
#include "kirn/dialog_texts.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/reference_symbol_ops.h"
#include "kirn/symbol_numbers.h"
#include "symbols/add_reference_symbol.h"
#include "symbols/symbol_display_mode.h"
#include "symbols/symbol_record_store.h"

namespace {

using namespace yv::kirn;
namespace sym = yv::symbol;

constexpr int kReferenceCode = 998;
constexpr int kJournalNew = 1;
constexpr double kInteractive = -9999.0;
// Link-kind symbols (codes 991-999) and the marker categories of the
// redisplay: link symbols, and the others.
constexpr int kFirstLinkCode = 991, kLastLinkCode = 999;
constexpr int kLinkMarkers = 9999, kOtherMarkers = 10001;
constexpr int kImageOnly = 2, kChanged = 3;
constexpr int kPointMarkersItem = 2, kBackwards = 2;
constexpr std::size_t kTitleChars = 80, kExtensionChars = 3;

// The six size and angle reals in push order: width ratio, height, slant,
// angles 1 to 3.
struct Symbol_Reals {
  double v[6] = {};
};

bool linkCode(int code) { return code >= kFirstLinkCode && code <= kLastLinkCode; }

int interactivePlacement(const std::string& name, int aux, const Symbol_Reals& r) {
  Reference_Symbol_Preset_Record& p = Reference_Symbol_Preset;
  p = Reference_Symbol_Preset_Record{};
  p.marked = 1;
  p.aux = aux;
  p.widthRatio = r.v[0];
  p.height = r.v[1];
  p.slant = r.v[2];
  std::copy(r.v + 3, r.v + 6, p.angles);
  p.text = name;
  const int before = highestSymbol();
  runReferencePlacement();
  Reference_Symbol_Preset = Reference_Symbol_Preset_Record{};
  const int after = highestSymbol();
  return after > before ? after : -1;
}

// 400: placed at the point given, or where the user says when both x and
// y are -9999.
void addReference() {
  const int address = popInt();
  const int aux = popInt();
  Symbol_Reals r;
  for (int k = 5; k >= 0; --k) r.v[k] = popReal();
  const double z = popReal(), y = popReal(), x = popReal();
  const std::string name = referenceSymbolName(poolText(popInt()));
  if (x == kInteractive && y == kInteractive) {
    putInt(address, interactivePlacement(name, aux, r));
    return;
  }
  int n = 0;
  Store_Symbol_Record(n, name, x, y, z, r.v[0], r.v[1], r.v[2], r.v[3], r.v[4], r.v[5], aux,
                      kReferenceCode, kJournalNew, 0);
  if (n > 0) Draw_Symbol_Entity(n, 0);
  putInt(address, n > 0 ? n : -1);
}

void markSymbols(int category) {
  int none = 0;
  Mark_Symbols_Of_Kind(category, none);
}

// 401: one undo step; the display mode in v, the user's choice written back.
void redisplay() {
  const int address = popInt();
  const int n = popInt();
  Journal_Step(0);
  if (!linkCode(std::abs(Current.symbol.rec.w[sym::kCode]))) markSymbols(kOtherMarkers);
  if (!symbolExists(n)) return;
  const int code = std::abs(Current.symbol.rec.w[sym::kCode]);
  Put_Symbol_J(n, kImageOnly);
  Symbol_Operation(n, yv::entity_mode::kErase);
  int mode = getInt(address);
  Show_Symbol_In_Mode(n, mode);
  putInt(address, mode);
  if (linkCode(code)) {
    // Drawn again in its own colour: the operations' mode 2 would delete it.
    Symbol_Operation(n, yv::entity_mode::kShow);
    markSymbols(kLinkMarkers);
  } else {
    markSymbols(kOtherMarkers);
    Load_Symbol(n);
    Put_Symbol_J(n, kChanged);
  }
}

// 402: n's cell is not popped; it receives the flag.
void isReference() {
  const int n = getInt(Kirn_Machine.sp);
  const bool reference =
      symbolExists(n) && std::abs(Current.symbol.rec.w[sym::kCode]) == kReferenceCode;
  putInt(Kirn_Machine.sp, reference ? 1 : 0);
}

// 403: the text, the six reals and the aux code (-1 for other symbols).
void readSymbol() {
  int addresses[8];
  for (int k = 7; k >= 0; --k) addresses[k] = popInt();
  const int n = popInt();
  std::string text;
  double reals[6] = {};
  int aux = -1;
  if (symbolExists(n)) {
    const Symbol_Record r = Current.symbol.rec;
    text = yv::symbolText(n);
    reals[0] = r.dbl(sym::kWidthRatio);
    reals[1] = r.dbl(sym::kHeight);
    reals[2] = r.dbl(sym::kDouble20);
    for (int i = 0; i < 3; ++i) reals[3 + i] = r.dbl(sym::kAngles + 2 * i);
    if (std::abs(r.w[sym::kCode]) == kReferenceCode)
      aux = static_cast<int>(static_cast<unsigned>(r.w[sym::kStyle]) >> 16);
  }
  putInt(addresses[0], newPoolString(text));
  for (int i = 0; i < 6; ++i) putReal(addresses[1 + i], reals[i]);
  putInt(addresses[7], aux);
}

void placeReferences() {
  const int placedAddress = popInt();
  const int countAddress = popInt();
  const int before = highestSymbol();
  runReferencePlacement();
  const int after = highestSymbol();
  putInt(countAddress, after - before);
  putInt(placedAddress, after > before ? after : -1);
}

// 405 and 406: the dialog's outputs into the program's variables; a
// cancelled dialog gives an empty name and offsets 0.
void fileDialog(bool save) {
  const int errorAddress = popInt();
  const std::string extension = yv::usedText(poolText(popInt()).substr(0, kExtensionChars));
  const int extensionAddress = popInt();
  const int nameOffsetAddress = popInt();
  const int flagsAddress = popInt();
  const std::string folder = dialogText(popInt());
  const int nameAddress = popInt();
  const int indexAddress = popInt();
  const std::string title = dialogText(popInt()).substr(0, kTitleChars);
  std::vector<char> name(kAskedNameRoom + 1, '\0');
  const std::string start = dialogText(getInt(nameAddress)).substr(0, kAskedNameRoom);
  std::copy(start.begin(), start.end(), name.begin());
  int index = getInt(indexAddress), flags = getInt(flagsAddress);
  int length = 0, nameOffset = 0, extensionOffset = 0, error = 0;
  const auto dialog = save ? dlgSaveFileDialog : dlgOpenFileDialog;
  dialog(title.c_str(), index, name.data(), length, folder.c_str(), flags, nameOffset,
         extensionOffset, extension.c_str(), error);
  const std::string chosen =
      error == 0 ? std::string(name.data(), static_cast<std::size_t>(std::max(length, 0)))
                 : std::string();
  putInt(nameAddress, newPoolString(chosen));
  putInt(indexAddress, index);
  putInt(flagsAddress, flags);
  putInt(nameOffsetAddress, error == 0 ? nameOffset : 0);
  putInt(extensionAddress, error == 0 ? extensionOffset : 0);
  putInt(errorAddress, error);
}

void filterList() {
  const std::string pattern = dialogText(popInt());
  const std::string description = dialogText(popInt());
  const int lists = popInt();
  dlgFilterList(popInt(), lists, description.c_str(), pattern.c_str());
}

void pointMarkers() {
  int item = kPointMarkersItem, variant = kBackwards;
  Display_Command_Group(item, variant);
}

void controlFileName() {
  std::string name = yv::usedText(Session_Flags.controlFile.view());
  name.erase(0, std::min(name.size(), name.find_first_not_of(' ')));
  putInt(popInt(), newPoolString(name));
}

}  // namespace

void Kirn_Ops_400() {
  switch (Kirn_Machine.opcode) {
    case 400: addReference(); break;
    case 401: redisplay(); break;
    case 402: isReference(); break;
    case 403: readSymbol(); break;
    case 404: placeReferences(); break;
    case 405: fileDialog(false); break;
    case 406: fileDialog(true); break;
    case 407: filterList(); break;
    case 408: pointMarkers(); break;
    default: controlFileName(); break;
  }
}
