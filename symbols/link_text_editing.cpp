/*
 * Edits, clears or replaces the text attribute of link symbols, with the link's action code
 * choosing the attribute. Picked links are handled one by one until a pick or the line editor is
 * cancelled, while search and replace walks the symbol numbers once. Both ways read a text without
 * its trailing blanks and take a journal step before they store anything.
 */
#include "symbols/link_text_editing.h"

#include <string>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "links/link_actions.h"
#include "symbols/text_editing.h"

using namespace yv::link_texts;

namespace {

constexpr int kFirstTargetCode = 101, kFirstReplacedCode = 99;

std::string linkText(int n, int attribute) {
  return std::string(yv::trimmedRight(yv::attributeText(attribute, n, yv::kSymbolClass)));
}

void storeLinkText(int n, int attribute, const std::string& text) {
  Put_NGA(yv::kSymbolClass, n, attribute, text, static_cast<int>(text.size()));
}

// The link text of n through the line editor; false when cancelled.
bool editLinkText(int n, int code) {
  const int attribute = Link_Text_Attribute(code);
  const std::string old = linkText(n, attribute);
  std::string answer;
  int status = 0;
  Ask_Text_2(kEditTitle, old, answer, kLongestLinkText, status);
  if (status != 0) return false;
  const std::string now(yv::trimmedRight(answer.substr(0, kLongestLinkText)));
  // Both sides are trimmed, so an answer that differs only in trailing blanks stores nothing.
  if (now != old) storeLinkText(n, attribute, now);
  return true;
}

void pickLinks(int mode) {
  for (;;) {
    int n = 0, key = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(n, x, y, z, key, confirmed, kLinkSymbols);
    if (key != yv::pick_loop::kLeftButton || n < 1) return;
    const int code = Link_Action_Code(n);
    // A symbol without a link action is passed over before the journal step, and the next pick
    // follows.
    if (code == yv::link_action::kNone) continue;
    // Each picked link gets its own step, whereas a replace run takes one step for all its links.
    Journal_Step(0);
    if (mode == kClearMode) {
      storeLinkText(n, Link_Text_Attribute(code), "");
      continue;
    }
    if (!editLinkText(n, code)) return;
  }
}

// The links whose code is 1 or from 99 on: their link texts searched.
void replaceInLinks() {
  Search_Replace_Request request;
  int status = 0;
  Ask_Search_Replace(request, status);
  if (status != 0) return;
  Journal_Step(0);
  int count = 0;
  const int highest = Drawing_Counts.highest(yv::kSymbolClass);
  for (int n = 1; n <= highest; ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
    const int code = Link_Action_Code(n);
    // Code 1 and codes from 101 on are searched in the target attribute, 99 and 100 in the action
    // attribute; a code such as 50 is skipped.
    if (code != yv::link_action::kDrawing && code < kFirstReplacedCode) continue;
    const int attribute = Link_Text_Attribute(code);
    const std::string old = linkText(n, attribute);
    std::string now;
    if (!Apply_Search_Replace(old, request, now)) continue;
    // A replacement can lengthen the text, so it is cut to the longest link text. The count is of
    // links, not of matches within them.
    storeLinkText(n, attribute, now.substr(0, kLongestLinkText));
    ++count;
  }
  Show_Message_Int(kCountMessage, count);
}

}  // namespace

int Link_Text_Attribute(int code) {
  return code == yv::link_action::kDrawing || code >= kFirstTargetCode
             ? yv::link_action::kTargetAttribute
             : yv::link_action::kActionAttribute;
}

void Edit_Link_Texts(int mode) {
  if (mode == kReplaceMode)
    replaceInLinks();
  else
    pickLinks(mode);
}
