/*
 * Changes the text of symbols already in the drawing, either one picked symbol at a time or by
 * search and replace over a selection. Edit_Texts chooses the path, and both paths end in
 * storeNewText, which journals the old text, erases the drawing and stores the new text. Drawing
 * again is left to the callers: the line editor redraws its one symbol, the batch redraws the
 * whole picture at its end. A journal step is opened before any text is touched, per picked symbol
 * in one path and once for the whole batch in the other.
 */
#include "symbols/text_editing.h"

#include <cctype>
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/entity_drawing.h"
#include "symbols/symbol_classes.h"
#include "symbols/text_replace.h"

using namespace yv::text_editing;

namespace {

constexpr int kAnySymbol = 7, kOrdinarySymbols = 5;
constexpr int kPlainKind = 1, kReferenceKind = 3;
constexpr int kSymbolsAlone = 25;  // the selection of symbols only

std::string upper(std::string s) {
  // The cast to unsigned char matters: toupper is undefined for the negative values that a signed
  // char gives to codes above 127.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Whether symbol n (loaded) is one of the kind the command edits.
bool ofKind(int kind, int n) {
  const int k = Symbol_Kind(n);
  return kind == kReferenceNames ? k == kReferenceKind : k == kPlainKind;
}

// The old text of n journalled, its drawing erased, the new text stored and
// journalled.
void storeNewText(int n, const std::string& old, const std::string& now) {
  // The erase has to come before the second call, while the symbol still holds the text that is on
  // the screen.
  Store_Text_J(n, 1, old, static_cast<int>(old.size()));
  Symbol_Operation(n, yv::entity_mode::kErase);
  Store_Text_J(n, 0, now, static_cast<int>(now.size()));
}

void editPicked(int kind) {
  for (;;) {
    int n = 0, key = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(n, x, y, z, key, confirmed,
                kind == kReferenceNames ? kAnySymbol : kOrdinarySymbols);
    if (key != yv::pick_loop::kLeftButton || n < 1) return;
    // A symbol of the other kind is passed over and picking goes on; a cancelled edit further down
    // ends the command.
    if (!ofKind(kind, n)) continue;
    Journal_Step(0);
    int status = 0;
    Edit_Symbol_Text(n, status);
    if (status != 0) return;
  }
}

void replaceInSelection(int kind) {
  Search_Replace_Request request;
  int status = 0;
  Ask_Search_Replace(request, status);
  if (status != 0) return;
  int active = 0, selected = 0;
  Begin_Selection(active, selected, 0, kSymbolsAlone, kSelectionOwner);
  // Begin_Selection has run by now, so End_Highlight is called on this early way out as well as at
  // the normal end.
  if (selected != 1) {
    End_Highlight(active);
    return;
  }
  Journal_Step(0);
  int count = 0;
  const int highest = Drawing_Counts.highest(yv::kSymbolClass);
  for (int n = 1; n <= highest; ++n) {
    if (!ofKind(kind, n)) continue;
    if (Entity_Passes_Filter(kind * 10 + yv::kSymbolClass, n) != 0) continue;
    count += Replace_In_Symbol_Text(n, request);
  }
  End_Highlight(active);
  Show_Message_Int(kCountMessage, count);
  Redraw_Picture();
}

}  // namespace

void Ask_Search_Replace(Search_Replace_Request& request, int& status) {
  status = 0;
  int kinds[kOptions] = {1, 1, 1, 1};
  const int labels[kOptions] = {kOptionLabels, kOptionLabels + 1, kOptionLabels + 2,
                                kOptionLabels + 3};
  double values[kOptions] = {
      static_cast<double>(request.matchCase), static_cast<double>(request.wholeWords),
      static_cast<double>(request.allOccurrences), static_cast<double>(request.skipSingle)};
  std::string texts[kOptions];
  const double ranges[2 * kOptions] = {};
  int result = 0;
  Option_Dialog(kReplaceTitle, kOptions, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) {
    status = 1;
    return;
  }
  // The options are stored before the prompts, so a cancel at a prompt leaves them changed in
  // request although status is non-zero.
  request.matchCase = values[0] != 0.0 ? 1 : 0;
  request.wholeWords = values[1] != 0.0 ? 1 : 0;
  request.allOccurrences = values[2] != 0.0 ? 1 : 0;
  request.skipSingle = values[3] != 0.0 ? 1 : 0;
  std::string answer;
  for (;;) {
    Ask_Text_2(kSearchPrompt, "", answer, kLongestText, status);
    if (status != 0) return;
    request.search = std::string(yv::trimmedRight(answer));
    if (!request.search.empty()) break;
    Prompt_Message(kEmptySearch);
  }
  Ask_Text_2(kReplacePrompt, "", answer, kLongestText, status);
  if (status != 0) return;
  request.replacement = std::string(yv::trimmedRight(answer));
  // Without match case the inserted text comes out in capitals too: replacing "pump" by "Valve"
  // puts in "VALVE".
  if (request.matchCase == 0) {
    request.search = upper(request.search);
    request.replacement = upper(request.replacement);
  }
}

bool Apply_Search_Replace(const std::string& text, const Search_Replace_Request& request,
                          std::string& result) {
  // This way out leaves result unwritten, so callers may use it only after true.
  if (request.skipSingle != 0 && text.size() == 1) return false;
  int changed = 0, length = 0;
  Replace_In_Text(changed, text, static_cast<int>(text.size()), result, length, request.search,
                  static_cast<int>(request.search.size()), request.replacement,
                  static_cast<int>(request.replacement.size()), request.matchCase,
                  request.wholeWords, request.allOccurrences);
  return changed != 0;
}

// Returns 1 per changed symbol however many matches it held, so the total shown to the user counts
// texts, not replacements. Nothing is drawn here.
int Replace_In_Symbol_Text(int n, const Search_Replace_Request& request) {
  const std::string old = yv::symbolText(n);
  std::string now;
  if (!Apply_Search_Replace(old, request, now)) return 0;
  storeNewText(n, old, now);
  return 1;
}

void Edit_Symbol_Text(int n, int& status) {
  const std::string old = yv::symbolText(n);
  std::string answer;
  status = 0;
  Ask_Text_2(kEditPrompt, old, answer, kLongestText, status);
  if (status != 0) {
    status = 1;
    return;
  }
  std::string now(yv::trimmedRight(answer.substr(0, kLongestText)));
  // The blank is put in before the comparison, so emptying a text that is already one blank counts
  // as no change and is not journalled.
  if (now.empty()) now = " ";
  if (now == old) return;
  storeNewText(n, old, now);
  Draw_Symbol_Entity(n, 0);
}

void Edit_Texts(int kindCode, int mode) {
  // The hundreds are dropped: a kindCode of 102 gives kind 2.
  const int kind = kindCode % 100;
  if (mode < 0) {
    const int answer = Ask_Yes_No(kReplaceTitle, 0);
    if (answer < 0) return;
    mode = answer == 1 ? kReplaceMode : kPickMode;
  }
  if (mode == kReplaceMode)
    replaceInSelection(kind);
  else
    editPicked(kind);
}
