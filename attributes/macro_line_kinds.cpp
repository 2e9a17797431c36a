/*
 * Sorts a macro line into its kind by trying a table of small tests in order; the first that holds
 * decides, and a line none claims is a statement. The tests keep no state and see only the line
 * and its place, so the row order carries the rules. Directives have a table of their own,
 * searched both to classify a line and to tell which flag it sets.
 */
#include "attributes/macro_line_kinds.h"

#include <cctype>

#include "attributes/macro_keywords.h"

namespace yv::macro {
namespace {

constexpr char kEndOfFileMark = 26;
constexpr std::size_t kKeywordColumns = 8;

bool startsWith(std::string_view line, std::string_view head) {
  return line.substr(0, head.size()) == head;
}

bool isNothing(std::string_view line, const Line_Place&) {
  // Must stay the first test: the later ones call front(), which needs a line that is not empty.
  return line.empty() || line.front() == kEndOfFileMark;
}
// Tested before the skip, so a label is still seen during a pending jump and can end it.
bool isLabel(std::string_view line, const Line_Place&) { return startsWith(line, "%%"); }
bool isSkipped(std::string_view, const Line_Place& place) { return place.jumpPending; }
bool isComment(std::string_view line, const Line_Place&) {
  return line.front() == ' ' || startsWith(line, "!!");
}
bool isTitle(std::string_view line, const Line_Place& place) {
  return place.number == 1 && line.front() == '!';
}
bool isDirective(std::string_view line, const Line_Place&) {
  return directiveOf(line) != Directive::none;
}
bool isMessage(std::string_view line, const Line_Place&) { return line.front() == '!'; }
bool isMode(std::string_view line, const Line_Place&) { return startsWith(line, "%XYZ"); }
bool isOutput(std::string_view line, const Line_Place&) {
  return isOutputKeyword(std::string(line));
}
bool isPick(std::string_view line, const Line_Place&) {
  // Lower case works here, while "%XYZ" and the directives are compared as typed.
  return startsWith(keywordForm(line), "%GET");
}

struct Kind_Row {
  Line_Kind kind;
  bool (*applies)(std::string_view, const Line_Place&);
};
// In the order the kinds are told apart; the statement takes the rest.
constexpr Kind_Row kKindRows[] = {
    {Line_Kind::nothing, isNothing}, {Line_Kind::label, isLabel},
    {Line_Kind::skipped, isSkipped}, {Line_Kind::comment, isComment},
    {Line_Kind::title, isTitle},     {Line_Kind::directive, isDirective},
    {Line_Kind::message, isMessage}, {Line_Kind::mode, isMode},
    {Line_Kind::output, isOutput},   {Line_Kind::pick, isPick},
};

struct Directive_Row {
  std::string_view text;
  Directive directive;
};
constexpr Directive_Row kDirectiveRows[] = {
    {"%NOPR_ANG", Directive::noAngle},
    {"%NOPR_LOC", Directive::noLocation},
    {"%NOPR_REP", Directive::noRepeat},
};

}  // namespace

Line_Kind classifyLine(std::string_view line, const Line_Place& place) {
  for (const Kind_Row& row : kKindRows)
    if (row.applies(line, place)) return row.kind;
  return Line_Kind::statement;
}

std::string keywordForm(std::string_view line) {
  std::string form(line);
  const std::size_t columns = std::min(form.size(), kKeywordColumns);
  // Only the first 8 characters are searched: "%get/abc=1" has its "/" at index 4, so upper-casing
  // starts at 5 and gives "%get/ABC=1".
  const std::size_t separator = form.substr(0, columns).find_last_of("/:");
  const std::size_t from = separator == std::string::npos ? 0 : separator + 1;
  for (std::size_t i = from; i < columns; ++i)
    form[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(form[i])));
  return form;
}

Directive directiveOf(std::string_view line) {
  for (const Directive_Row& row : kDirectiveRows)
    if (startsWith(line, row.text)) return row.directive;
  return Directive::none;
}

}  // namespace yv::macro
