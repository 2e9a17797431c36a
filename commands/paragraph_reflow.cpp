// The paragraph reflow of selected texts (tools item 11).
#include "commands/paragraph_reflow.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "commands/options_menu_commands.h"
#include "commands/paragraph_lines.h"
#include "commands/text_line_order.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/value_entry.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Paragraph_Reflow_Settings_Record, Paragraph_Reflow_Settings);

namespace {

namespace pg = yv::paragraph;
constexpr double kUnset = 1e-20;
constexpr double kPickDistance = -1.01;  // a negative answer picks two points
constexpr int kCancelKind = 3;
constexpr int kRightJustified = 1, kCentred = 2;  // the justification mod 3

// The stored text of symbol n, with its own length.
std::string storedText(int n) {
  Load_Symbol(n);
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(Current.symbol.rec.w[yv::symbol::kText], length, page, offset);
  Get_Stored_Text(length, page, offset);
  return std::string(Text_Buffers.text.view().substr(0, static_cast<std::size_t>(length)));
}

double extentOf(std::string_view text) {
  double w = 0, h = 0;
  Text_Extent(text, static_cast<int>(text.size()), w, h);
  return w;
}

double charWidth(char c) {
  double w = 0, w2 = 0;
  Char_Width(static_cast<unsigned char>(c), w, w2);
  return w;
}

// The width, spacing, alignment and indent, asked in turn; false at a
// cancel (or a width of 0), before anything in the drawing changed.
bool askLayout(const std::string& firstText, double height, double& spacing) {
  Paragraph_Reflow_Settings_Record& kept = Paragraph_Reflow_Settings;
  int status = 0;
  if (std::fabs(kept.width) < kUnset) kept.width = extentOf(firstText);
  Ask_Distance(kept.width, pg::kWidthQuestion, 0.0, 0.0, status);
  if (status != 0 || std::fabs(kept.width) < kUnset) return false;
  spacing = pg::kSpacingFactor * height;
  Ask_Distance(spacing, pg::kSpacingQuestion, kPickDistance, pg::kSpacingRange * height, status);
  if (status != 0) return false;
  int choice = kept.alignment, kind = 0;
  Choose_Option(choice, pg::kAlignmentItems, pg::kAlignmentCount, kind, pg::kAlignmentTitle);
  if (kind >= kCancelKind || choice < 1 || choice > pg::kAlignmentCount) return false;
  if (choice == pg::kRight) {
    kept.alignment = choice;
    kept.indent = 0.0;
    return true;
  }
  double indent = kept.indent;
  Ask_Distance(indent, pg::kIndentQuestion, kPickDistance, pg::kIndentRange * kept.width, status);
  if (status != 0) return false;
  kept.alignment = choice;
  kept.indent = indent;
  return true;
}

}  // namespace

void Place_Paragraph_Line(std::string_view line, int length, double x, double y, int alignment,
                          double width) {
  const std::string_view part = line.substr(0, static_cast<std::size_t>(length));
  const double w = extentOf(part);
  // x is where the line begins (right-aligned: where it must end, less its
  // width); its insertion point lies where the justification of new texts
  // puts it along the line, so that right- or centre-justified new texts
  // line up as left-justified ones do.
  const double start = alignment == pg::kRight ? x + width - w : x;
  const int horizontal = Text_Settings.wanted.justification % 3;
  const double along = horizontal == kRightJustified ? w : horizontal == kCentred ? 0.5 * w : 0.0;
  Text_Buffers.text.set(part);
  int n = 0;
  Add_Symbol_String(n, length, start + along, y, 0.0);
}

void Reflow_Text_Paragraph() {
  Prompt_Message(pg::kAlignMessage);
  int count = 0;
  yv::Extents_Block extents{};
  Collect_Text_Lines(count, extents);
  if (count == 0) return;
  std::vector<int> order;
  for (const Text_Line_Row& row : Text_Line_Order.rows) order.push_back(row.symbol);
  const std::string firstText = storedText(order.front());
  const Symbol_Record& first = Current.symbol.rec;
  const double x0 = first.dbl(yv::symbol::kPosition), y0 = first.dbl(yv::symbol::kPosition + 2);
  const double height = std::fabs(first.dbl(yv::symbol::kHeight));
  double spacing = 0.0;
  if (!askLayout(firstText, height, spacing)) return;
  const Paragraph_Reflow_Settings_Record kept = Paragraph_Reflow_Settings;
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    Symbol_Operation(*it, yv::entity_mode::kMark);
  // The new lines are measured in the settings they are placed with.
  Apply_Text_Style();
  Paragraph_Line_Breaker breaker;
  breaker.charWidth = charWidth;
  breaker.textWidth = [](const std::string& s) { return extentOf(s); };
  breaker.place = [&](const std::string& line, double offset, int k) {
    Place_Paragraph_Line(line, static_cast<int>(line.size()), x0 + offset, y0 - k * spacing,
                         kept.alignment, kept.width);
  };
  breaker.width = kept.width;
  breaker.indent = kept.alignment == pg::kRight ? 0.0 : kept.indent;
  breaker.longest = yv::symbol_string::kMaxStoredText;
  for (std::size_t j = 0; j < order.size(); ++j) {
    // The texts are joined by one blank and the last closed by one; the
    // whole of each text is taken.
    std::string sequence = (j == 0 ? "" : " ") + storedText(order[j]) + " ";
    for (char c : sequence) breaker.feed(c);
    Symbol_Operation(order[j], yv::entity_mode::kDeleteJournalled);
  }
  breaker.finish();
}
