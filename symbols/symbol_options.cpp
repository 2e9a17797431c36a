/*
 * Carries out the small symbol commands, from a pick to a stored and redrawn result.
 * Run_Symbol_Option chooses the command, which then usually repeats until a pick returns 0. The
 * commands work through the shared record Current.symbol: Load_Symbol fills it, the code changes
 * its words, and a put stores it, so a load of another symbol in between would redirect the
 * change. Shadows are packed into one word of the record and appear definitions into an attribute
 * text. The encoder and decoder of each must stay exact inverses, because stored drawings hold the
 * packed form.
 */
#include "symbols/symbol_options.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/engine_reset.h"
#include "commands/move_copy.h"
#include "console/option_lists.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/nga_store.h"
#include "database/records.h"
#include "database/symbol_exchange.h"
#include "database/symbol_record.h"
#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "console/conversions.h"
#include "display/appear_symbols.h"
#include "display/entity_drawing.h"
#include "console/prompt_line.h"
#include "symbols/duplicate_symbols.h"
#include "symbols/symbol_services.h"
#include "symbols/symbol_classes.h"
#include "symbols/tag_command.h"
#include "symbols/text_marker.h"

using namespace yv::symbol_options;

// The starting factor is close to the square root of 2, so enlarging a symbol twice about doubles
// its size.
YV_ENGINE_RECORD(Enlarge_Setting, Enlarge_Factor, 1.4142135);
YV_ENGINE_RECORD(Shadow_Dialog_State, Shadow_Defaults, 0.9, 0.07, -0.07);
YV_ENGINE_RECORD(Appear_Definition, Appear_Defaults);

namespace {

constexpr int kAnySymbol = 7, kSymbolStrings = 5;
constexpr int kBitmapKind = 4, kReferenceCode = 998;

// One pick of any symbol: its number, or 0 when the user ended the loop.
int pickSymbol(int prompt, int& key, int subKind = kAnySymbol) {
  Window_Message(prompt);
  int found = 0, confirmed = 0;
  double x = 0, y = 0, z = 0;
  key = 0;
  Pick_Symbol(found, x, y, z, key, confirmed, subKind);
  // Another key than the two buttons counts as the end, even if a symbol was found. A button press
  // that found nothing also gives 0, so callers cannot tell the two apart.
  if (key != yv::pick_loop::kLeftButton && key != yv::pick_loop::kMiddleButton) return 0;
  return found > 0 ? found : 0;
}

// The same, taking only a pick with the first button.
int pickFirstButton(int prompt, int subKind = kAnySymbol) {
  // The middle button gives 0 here as well, so in the commands built on this it ends the loop like
  // a cancelled pick.
  int key = 0;
  const int n = pickSymbol(prompt, key, subKind);
  return key == yv::pick_loop::kLeftButton ? n : 0;
}

// Rounds instead of truncating, since decimal fractions are inexact in binary: 0.29 * 100 comes
// out just below 29 and a plain cast would store 28.
int hundredths(double v) { return static_cast<int>(std::lround(v * 100.0)); }

// The head attribute record of symbol n as {code, value, next}.
std::array<int, 3> attributeHead(int n) {
  // Stays all zero when the symbol has no head record; Symbol_To_Top takes a zero code as "no
  // attributes".
  std::array<int, 3> head{0, 0, 0};
  const int record = Nga_Head_Record(yv::kSymbolClass, n);
  if (record != 0) Get_Nga_Record(record, head[0], head[1], head[2]);
  return head;
}

}  // namespace

// The defaults 0.9, 0.07, -0.07 give 91 * 1000000 + 507 * 1000 + 493 = 91507493. The 1 added to
// the factor keeps even factor 0 above 999999, and the 500 keeps offsets from -5.00 to 4.99 within
// three digits, 0 to 999. An offset outside that range would spill into its neighbour's digits.
// The largest factor the dialog takes, 9.99, still fits a 32-bit int.
int Encode_Shadow_Word(double factor, double dx, double dy) {
  return (hundredths(factor) + 1) * 1000000 + (hundredths(dx) + 500) * 1000 + hundredths(dy) + 500;
}

// Undoes the packing digit group by digit group: 91507493 gives 91 - 1 = 90 for the factor, 507 -
// 500 = 7 and 493 - 500 = -7, in hundredths. Outputs are zeroed first, so a word without a shadow
// leaves no stale values.
void Decode_Shadow_Word(int word, int& present, double& factor, double& dx, double& dy) {
  present = word > 999999 ? 1 : 0;
  factor = dx = dy = 0.0;
  if (present == 0) return;
  factor = (word / 1000000 - 1) * 0.01;
  dx = ((word % 1000000) / 1000 - 500) * 0.01;
  dy = (word % 1000 - 500) * 0.01;
}

// Leaves symbol n in Current. A caller that needs undo has to journal the change itself, as
// Define_Symbol_Shadow does.
void Set_Symbol_Shadow(int n, double factor, double dx, double dy) {
  Load_Symbol(n);
  Current.symbol.rec.w[kShadowWord] = Encode_Shadow_Word(factor, dx, dy);
  Put_Symbol(n);
}

void Swap_Symbol_Order_Command() {
  for (;;) {
    const int a = pickFirstButton(kFirstSymbolPrompt);
    if (a == 0) return;
    const int b = pickFirstButton(kSecondSymbolPrompt);
    if (b == 0) return;
    // Picking the same symbol twice starts again at the first prompt, before a journal step is
    // opened for an exchange that would change nothing.
    if (a == b) continue;
    Journal_Step(0);
    Exchange_Symbols_J(a, b);
    Redraw_Picture();
  }
}

// Copies the symbol onto its own insertion point, moves its attributes over and deletes the
// original. The number in n changes only if the copy succeeds; with a zero code or no copy it
// keeps its value and the original stays.
void Symbol_To_Top(int& n) {
  Load_Symbol(n);
  if (Current.symbol.rec.w[yv::symbol::kCode] == 0) return;
  // Each coordinate is a double filling two words of the record, hence the steps of 2. The values
  // are taken out before the copy, which gets them as its target point.
  const double at[3] = {Current.symbol.rec.dbl(yv::symbol::kPosition),
                        Current.symbol.rec.dbl(yv::symbol::kPosition + 2),
                        Current.symbol.rec.dbl(yv::symbol::kPosition + 4)};
  int copy = 0;
  Copy_Symbol_Transformed(n, at, copy, -1);
  if (copy == 0) return;
  // The attributes go with the symbol to its new number; each head is
  // journalled, so undo gives them back to the old one.
  const std::array<int, 3> head = attributeHead(n);
  // The copy receives the head before the old symbol loses it, and the old head is cleared before
  // the delete, so the deleted symbol no longer refers to attributes that now belong to the copy.
  if (head[0] != 0) {
    Put_NGA_Head(yv::kSymbolClass, copy, head.data());
    Put_NGA_Head(yv::kSymbolClass, n, nullptr);
  }
  Symbol_Operation(n, yv::entity_mode::kDeleteJournalled);
  n = copy;
}

void Symbol_To_Top_Command() {
  for (;;) {
    int n = pickFirstButton(kPickPrompt);
    if (n == 0) return;
    // One step for each pick, so that one undo takes back one symbol.
    Journal_Step(0);
    Symbol_To_Top(n);
    Redraw_Picture();
  }
}

// The record is put twice, with 2 while it still holds the old sizes and with 3 after the change.
// Moving a size change above the first put would lose the old value for undo.
void Scale_Symbol_Size(int n, double factor) {
  Load_Symbol(n);
  Put_Symbol_J(n, 2);
  Symbol_Record& r = Current.symbol.rec;
  // The sign is dropped so that a negative code is classed like its positive counterpart.
  const int code = std::abs(r.w[yv::symbol::kCode]);
  // A reference symbol scales its three sizes, a bitmap its width and
  // height, a text or symbol string its height.
  r.setDbl(yv::symbol::kHeight, r.dbl(yv::symbol::kHeight) * factor);
  // The width field holds a real width only for these two codes. For a text it is a ratio to the
  // height, so scaling it too would widen the text twice.
  if (code == kReferenceCode || code == yv::symbol::kBitmapCode)
    r.setDbl(yv::symbol::kWidthRatio, r.dbl(yv::symbol::kWidthRatio) * factor);
  if (code == kReferenceCode)
    r.setDbl(yv::symbol::kDouble20, r.dbl(yv::symbol::kDouble20) * factor);
  Put_Symbol_J(n, 3);
}

void Enlarge_Shrink_Symbols() {
  for (;;) {
    int key = 0;
    // Uses pickSymbol directly because both buttons have a meaning here; the key tells which one
    // was pressed.
    const int n = pickSymbol(kEnlargePrompt, key);
    if (n == 0) return;
    Journal_Step(0);
    // The first button enlarges, the second shrinks.
    Scale_Symbol_Size(
        n, key == yv::pick_loop::kLeftButton ? Enlarge_Factor.factor : 1.0 / Enlarge_Factor.factor);
    Redraw_Picture();
  }
}

void Shadow_Dialog(int kind, int present, int& remove, double& factor, double& dx, double& dy,
                   int& cancelled) {
  constexpr int kRemoveItem = 1, kCopyItem = 5, kItems = 5;
  // Shadow_Defaults doubles as the working values of the fields, so it is saved here and put back
  // on cancel. The caller's factor and offsets are written only on the way out with a result.
  const Shadow_Dialog_State before = Shadow_Defaults;
  const int keptRemove = remove;
  cancelled = 0;
  const bool bitmap = kind == kBitmapKind;
  if (present == 2) Shadow_Defaults = {factor, dx, dy};
  for (;;) {
    // Kind 0 leaves an item out, so the copy button appears only when present is 1. Results count
    // items from 1, in the order of these arrays.
    int kinds[kItems] = {-6, 3, 3, 3, present == 1 ? -6 : 0};
    const int labels[kItems] = {bitmap ? kBitmapShadowRemoveLabel : kShadowRemoveLabel,
                                kShadowFieldLabels, kShadowFieldLabels + 1, kShadowFieldLabels + 2,
                                kShadowCopyLabel};
    double values[kItems] = {0, Shadow_Defaults.factor, Shadow_Defaults.dx, Shadow_Defaults.dy, 0};
    std::string texts[kItems];
    // Each value is kept representable in the shadow word.
    const double ranges[2 * kItems] = {0, 0, 0, 9.99, -5.0, 4.99, -5.0, 4.99, 0, 0};
    int result = 0;
    Option_Dialog(bitmap ? kBitmapShadowTitle : kShadowTitle, kItems, kinds, labels, values, texts,
                  1, ranges, result);
    if (result < 0) {
      Shadow_Defaults = before;
      remove = keptRemove;
      cancelled = 1;
      return;
    }
    // Loads the symbol's own shadow into the fields and shows the dialog again. The reference
    // arguments are still unchanged at this point, so the button gives the same values however
    // often it is pressed.
    if (result == kCopyItem) {
      Shadow_Defaults = {factor, dx, dy};
      continue;
    }
    Shadow_Defaults = {values[1], values[2], values[3]};
    remove = result == kRemoveItem ? 1 : 0;
    factor = values[1];
    dx = values[2];
    dy = values[3];
    return;
  }
}

void Define_Symbol_Shadow() {
  for (;;) {
    Journal_Step(0);
    const int n = pickFirstButton(kPickPrompt);
    if (n == 0) return;
    Load_Symbol(n);
    int present = 0;
    double factor = 0, dx = 0, dy = 0;
    Decode_Shadow_Word(Current.symbol.rec.w[kShadowWord], present, factor, dx, dy);
    const int code = std::abs(Current.symbol.rec.w[yv::symbol::kCode]);
    int remove = 0, cancelled = 0;
    Shadow_Dialog(code == yv::symbol::kBitmapCode ? kBitmapKind : 0, present, remove, factor, dx,
                  dy, cancelled);
    // A cancelled dialog leaves the symbol untouched and goes on to the next pick; only a
    // cancelled pick ends the command.
    if (cancelled != 0) continue;
    Put_Symbol_J(n, 2);
    // Erased while the record still has its old shadow word, so that the picture removed is the
    // one that was drawn.
    Symbol_Operation(n, yv::entity_mode::kErase);
    // Loaded afresh so that the new word goes into symbol n's record, whatever the erase left in
    // Current.
    Load_Symbol(n);
    Current.symbol.rec.w[kShadowWord] = remove != 0 ? 0 : Encode_Shadow_Word(factor, dx, dy);
    Put_Symbol_J(n, 3);
    Draw_Symbol_Entity(n, 0);
    Redraw_Picture();
  }
}

// Exactly 512 characters are still accepted. On refusal the output string keeps its former
// content.
int Merged_Text(const std::string& first, const std::string& second, std::string& merged) {
  if (first.size() + second.size() > static_cast<std::size_t>(kLongestMerge)) return 1;
  merged = first + second;
  return 0;
}

void Merge_Symbol_Strings() {
  Window_Message(kMergePrompt);
  for (;;) {
    const int a = pickFirstButton(kFirstSymbolPrompt, kSymbolStrings);
    if (a == 0) return;
    int b = 0;
    // Repeats only the second pick while it names the first symbol again, since merging a symbol
    // with itself would end in deleting it.
    for (;;) {
      b = pickFirstButton(kSecondSymbolPrompt, kSymbolStrings);
      if (b != a) break;
      Prompt_Message(kSameSymbolMessage);
    }
    if (b == 0) return;
    // Both texts are read before anything is stored. The first symbol keeps its place and settings
    // and gains only text; the second symbol's own settings go with it.
    const std::string first = yv::symbolText(a), second = yv::symbolText(b);
    std::string merged;
    if (Merged_Text(first, second, merged) != 0) {
      Prompt_Message(kTooLongMessage);
      return;
    }
    Journal_Step(0);
    // The old text is stored with 1 before the erase and the merged text with 0 after it, so the
    // erase still works on the old wording.
    Store_Text_J(a, 1, first, static_cast<int>(first.size()));
    Symbol_Operation(a, yv::entity_mode::kErase);
    Store_Text_J(a, 0, merged, static_cast<int>(merged.size()));
    Symbol_Operation(b, yv::entity_mode::kMark);
    Symbol_Operation(b, yv::entity_mode::kDeleteJournalled);
    Draw_Symbol_Entity(a, 0);
  }
}

// Number 12, pen 3, f3 and f1 set give 300000 + 12000 + 4 + 1 = 312005. "No pen" is stored as 256
// because -1 would make the sum negative and spoil the digit groups. The number has two digits, so
// it must stay below 100.
int Encode_Appear_Code(const Appear_Definition& d) {
  const int pen = d.pen == kAppearNoPen ? yv::appear::kOwnPen : d.pen;
  return pen * 100000 + d.number * 1000 + d.f4 * 8 + d.f3 * 4 + d.f2 * 2 + d.f1;
}

// Splits 312005 into pen 3, number 12 and flags 5, which is f3 and f1. Scale and effect are not
// part of the code, so those members keep what they had.
void Decode_Appear_Code(int code, Appear_Definition& d) {
  const int pen = code / 100000;
  d.pen = pen == yv::appear::kOwnPen ? kAppearNoPen : pen;
  d.number = (code % 100000) / 1000;
  const int flags = code % 1000;
  d.f4 = flags / 8;
  d.f3 = (flags % 8) / 4;
  d.f2 = (flags % 4) / 2;
  d.f1 = flags % 2;
}

namespace {

// The converter reports the length separately, so the string is cut to it; a negative length
// counts as 0.
std::string intText(int value) {
  std::string text;
  int length = 0;
  Int_To_Text(value, text, length);
  return text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

std::string realText(double value) {
  std::string text;
  int length = 0;
  Real_To_Text(value, text, length);
  return text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

// The marker's eight characters and the shortest code the dialog can produce, 1000, already make
// twelve, so a text no longer than that cannot hold a scale and an effect.
constexpr std::size_t kShortestDefinition = 12;

}  // namespace

std::string Appear_Definition_Text(const Appear_Definition& d) {
  return std::string(yv::appear::kMarker) + intText(Encode_Appear_Code(d)) + "," +
         realText(d.scale) + "," + intText(d.effect);
}

// Writes to d only after the three values have been read. Define_Appear_Symbol relies on this: on
// false, its d still holds the defaults it was started with.
bool Read_Appear_Definition(int n, Appear_Definition& d) {
  const std::string text = yv::attributeText(yv::appear::kAttribute, n, yv::kSymbolClass);
  const std::string marker = yv::appear::kMarker;
  if (text.size() <= kShortestDefinition || text.compare(0, marker.size(), marker) != 0)
    return false;
  std::string values = text.substr(marker.size());
  // Commas become blanks so that stream extraction can separate the values.
  for (char& c : values)
    if (c == ',') c = ' ';
  std::istringstream in(values);
  int code = 0, effect = 0;
  double scale = 1.0;
  if (!(in >> code >> scale >> effect)) return false;
  Decode_Appear_Code(code, d);
  d.scale = scale;
  d.effect = effect;
  return true;
}

namespace {

enum Appear_Dialog_End { kAppearConfirmed, kAppearRemoved, kAppearCancelled };

// The appear dialog from d; the flags only for symbol strings, the note only
// while the symbol has a definition (pressing it hides it).
Appear_Dialog_End appearDialog(Appear_Definition& d, bool flagsOffered, bool defined) {
  constexpr int kItems = 10, kRemoveItem = 9, kNoteItem = 10;
  constexpr int kWhole = 2, kCheck = 1, kReal = 3, kButton = -6;
  bool note = defined;
  for (;;) {
    const int flagKind = flagsOffered ? kCheck : 0;
    int kinds[kItems] = {kWhole,   kWhole, flagKind, flagKind, flagKind,
                         flagKind, kReal,  kWhole,   kButton,  note ? kButton : 0};
    int labels[kItems];
    for (int i = 0; i < 8; ++i) labels[i] = kAppearFieldLabels + i;
    labels[kRemoveItem - 1] = kAppearRemoveLabel;
    labels[kNoteItem - 1] = kAppearNoteLabel;
    // Refilled from d on each round, so after the note button the fields show d again.
    double values[kItems] = {static_cast<double>(d.number),
                             static_cast<double>(d.pen),
                             static_cast<double>(flagsOffered ? d.f4 : 0),
                             static_cast<double>(flagsOffered ? d.f3 : 0),
                             static_cast<double>(flagsOffered ? d.f2 : 0),
                             static_cast<double>(flagsOffered ? d.f1 : 0),
                             d.scale,
                             static_cast<double>(d.effect),
                             0,
                             0};
    std::string texts[kItems];
    // Pairs of lowest and highest value, one pair for each item. They also protect the packed
    // code: number stays within 40 and pen within 63, well clear of the 256 that stands for no
    // pen.
    const double ranges[2 * kItems] = {1, 40, -1, 63,  0, 1, 0, 1, 0, 1,
                                       0, 1,  0,  100, 0, 9, 0, 0, 0, 0};
    int result = 0;
    Option_Dialog(kAppearTitle, kItems, kinds, labels, values, texts, 1, ranges, result);
    if (result < 0) return kAppearCancelled;
    if (result == kNoteItem) {
      note = false;
      continue;
    }
    if (result == kRemoveItem) return kAppearRemoved;
    auto whole = [&](int i) { return static_cast<int>(std::lround(values[i])); };
    // The order follows the members of Appear_Definition as well as the items above, so a change
    // to one needs the same change in the others. Flags that were not offered are stored as 0.
    d = {whole(0),
         whole(1),
         flagsOffered ? whole(2) : 0,
         flagsOffered ? whole(3) : 0,
         flagsOffered ? whole(4) : 0,
         flagsOffered ? whole(5) : 0,
         values[6],
         whole(7)};
    return kAppearConfirmed;
  }
}

}  // namespace

void Define_Appear_Symbol() {
  for (;;) {
    const int n = pickFirstButton(kPickPrompt);
    if (n == 0) return;
    Appear_Definition d = Appear_Defaults;
    const bool defined = Read_Appear_Definition(n, d);
    Load_Symbol(n);
    const bool flagsOffered = Symbol_Code_Kind(std::abs(Current.symbol.rec.w[yv::symbol::kCode])) ==
                              yv::symbol_kind::kString;
    const Appear_Definition before = Appear_Defaults;
    const Appear_Dialog_End end = appearDialog(d, flagsOffered, defined);
    if (end == kAppearCancelled) {
      Appear_Defaults = before;
      continue;
    }
    if (end == kAppearRemoved) {
      // Removal stores an empty text under the same attribute.
      Put_NGA(yv::kSymbolClass, n, yv::appear::kAttribute, "", 0);
      continue;
    }
    // Only a newly made definition becomes the next default; editing an existing one leaves the
    // defaults alone.
    if (!defined) Appear_Defaults = d;
    Appear_State.currentNumber = d.number;
    const std::string text = Appear_Definition_Text(d);
    Put_NGA(yv::kSymbolClass, n, yv::appear::kAttribute, text, static_cast<int>(text.size()));
  }
}

// A new option has to be added here and in Run_Symbol_Option, except for the tag options, which
// are accepted as a range.
bool Symbol_Option_Built(int option) {
  switch (option) {
    case kMerge:
    case kSwapOrder:
    case kToTop:
    case kToTopAlso:
    case kEnlargeShrink:
    case kDuplicates:
    case kShadow:
    case kAppear:
    case kToggleMarker: return true;
    default: return option >= yv::tag_command::kSetTags && option <= yv::tag_command::kIgnoreTags;
  }
}

void Run_Symbol_Option(int option) {
  switch (option) {
    case kMerge: return Merge_Symbol_Strings();
    case kSwapOrder: return Swap_Symbol_Order_Command();
    case kToTop:
    case kToTopAlso: return Symbol_To_Top_Command();
    case kEnlargeShrink: return Enlarge_Shrink_Symbols();
    case kDuplicates: return Delete_Duplicate_Symbols(1);
    case kShadow: return Define_Symbol_Shadow();
    case kAppear: return Define_Appear_Symbol();
    case kToggleMarker: return Toggle_Text_Marker();
    default:
      // The check keeps unknown numbers away from Tag_Command; they do nothing.
      if (Symbol_Option_Built(option)) Tag_Command(option);
      return;
  }
}
