// Which keyword a macro symbol file line or statement head names, and the
// action each one takes.
#include "attributes/macro_keywords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "attributes/expression_evaluator.h"
#include "attributes/expression_state.h"
#include "attributes/macro_keyword_actions.h"
#include "attributes/macro_run_state.h"
#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/pen_settings.h"
#include "graphics/world_coordinates.h"
#include "symbols/file_name_case.h"

namespace yv::macro {

namespace {

constexpr std::size_t kKeywordColumns = 8;
// A write keyword's statement keeps its first 9 columns, a print's its
// first 6: the text between them and the "=" is a label.
constexpr std::size_t kWriteKept = 9, kPrintKept = 6;
constexpr int kHighestJustification = 8;
constexpr int kHighestDigit = 9;

Macro_Text_Settings& text() { return Macro_Run_State.text; }
double value(int k) { return Macro_Run_State.Value_List[static_cast<std::size_t>(k - 1)]; }

// Justification, boxed and underlined are digits of the text's code: a
// value beyond its digit would spill into the next one.
int digitWithin(double v, int highest) {
  const int d = wholeTowardZero(v);
  return d < 0 || d > highest ? 0 : d;
}

Keyword_Outcome setting(double& field, int k = 1) {
  field = value(k);
  return Keyword_Outcome::done;
}

Keyword_Outcome printFromStatement() {
  // Reached only by a statement that is not a "%PRINT" line (a blank in
  // front of it): its normalised form is all there is to print.
  const std::string& s = Expression_State.statement;
  printValues(std::string_view(s).substr(0, s.find('=') + 1), Macro_Run_State.valueCount);
  return Keyword_Outcome::done;
}

struct Value_Keyword {
  std::string_view head;
  Keyword_Outcome (*apply)();
};

// Heads are compared whole: the "exact" ones are shorter than 8
// characters, the others are the first 8 of the name as written.
const Value_Keyword kValueKeywords[] = {
    {"%DEFAULT", [] { return setting(Expression_State.Input_Default); }},
    {"%MINVAL", [] { return setting(Expression_State.Input_Lower_Limit); }},
    {"%MAXVAL", [] { return setting(Expression_State.Input_Upper_Limit); }},
    {"%SYMSIZE", [] { return setting(text().height); }},
    {"%SYMWDSC", [] { return setting(text().widthRatio); }},
    {"%SYMWIDT", [] { return setting(text().widthToFit); }},
    {"%SYMPAD", [] { return setting(text().spacing); }},
    {"%SYMSLAN", [] { return setting(text().slant); }},
    {"%SYMSINC",
     [] {
       setting(text().cosine, 1);
       return setting(text().sine, 2);
     }},
    {"%SYMJUST",
     [] {
       text().justification = digitWithin(value(1), kHighestJustification);
       return Keyword_Outcome::done;
     }},
    {"%SYMBOXE",
     [] {
       text().boxed = digitWithin(value(1), kHighestDigit);
       return Keyword_Outcome::done;
     }},
    {"%SYMUNDE",
     [] {
       text().underlined = digitWithin(value(1), kHighestDigit);
       return Keyword_Outcome::done;
     }},
    {"%SYMNUMC",
     [] {
       text().minimumChars = wholeTowardZero(value(1));
       return Keyword_Outcome::done;
     }},
    {"%RSYMSCA",
     [] {
       for (int k = 1; k <= 3; ++k) setting(Macro_Run_State.reference.scales[k - 1], k);
       return Keyword_Outcome::done;
     }},
    {"%RSYMANG",
     [] {
       for (int k = 1; k <= 3; ++k) setting(Macro_Run_State.reference.angles[k - 1], k);
       return Keyword_Outcome::done;
     }},
    {"%RSYMFLA",
     [] {
       Macro_Run_State.reference.flags = wholeTowardZero(value(1));
       return Keyword_Outcome::done;
     }},
    {"%PEN",
     [] {
       setPenKeyword();
       return Keyword_Outcome::done;
     }},
    {"%STYLE",
     [] {
       setStyleKeyword();
       return Keyword_Outcome::done;
     }},
    {"%THICKNE",
     [] {
       setThicknessKeyword();
       return Keyword_Outcome::done;
     }},
    {"%TERMINA",
     [] {
       setTerminatorsKeyword();
       return Keyword_Outcome::done;
     }},
    {"%WRITEVA", [] { return writeValue(Value_Text::real); }},
    {"%WRITE_V", [] { return writeValue(Value_Text::real); }},
    {"%WRITEIN", [] { return writeValue(Value_Text::whole); }},
    {"%WRITE_I", [] { return writeValue(Value_Text::whole); }},
    {"%WRITEPE", [] { return writeValue(Value_Text::percent); }},
    {"%WRITE_P", [] { return writeValue(Value_Text::percent); }},
    {"%PRINT", printFromStatement},
};

// The output keywords, compared in the first columns of the line.
enum class Output { print, real, whole, percent, font, drawing, reference, text, textPercent };
struct Output_Keyword {
  std::string_view columns;
  Output kind;
};
const Output_Keyword kOutputKeywords[] = {
    {"%PRINT", Output::print},       {"%WRITEVA", Output::real},  {"%WRITE_V", Output::real},
    {"%WRITEIN", Output::whole},     {"%WRITE_I", Output::whole}, {"%WRITEPE", Output::percent},
    {"%WRITE_P", Output::percent},   {"%SYMFILE", Output::font},  {"%RSYMFIL", Output::drawing},
    {"%WRITERS", Output::reference}, {"%WRITESY", Output::text},  {"%WRITES%", Output::textPercent},
};

const Output_Keyword* outputKeyword(std::string_view line) {
  const std::string columns = keywordColumns(line);
  for (const Output_Keyword& k : kOutputKeywords)
    if (std::string_view(columns).substr(0, k.columns.size()) == k.columns) return &k;
  return nullptr;
}

// The line with its keyword columns upper-cased.
std::string keywordLine(std::string_view line) {
  std::string s(line);
  const std::string columns = keywordColumns(line);
  s.replace(0, std::min(s.size(), kKeywordColumns), columns, 0,
            std::min(s.size(), kKeywordColumns));
  return s;
}

// The text after the first "=" without its trailing blanks; none without
// an "=".
std::string afterEquals(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return usedText(line.substr(equals + 1));
}

// Evaluates the statement of a write or print line into the value list,
// its label (the text from column kept + 1 up to the "=") left out. A line
// without "=" has no values.
Keyword_Outcome evaluateKeywordStatement(const std::string& line, std::size_t kept, int& count) {
  count = 0;
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return Keyword_Outcome::done;
  Expression_State.statement =
      equals > kept ? line.substr(0, kept) + line.substr(equals) : std::string(line);
  std::string head, label;
  int status = 0;
  Evaluate_Line(count, Macro_Run_State.Value_List, head, label, status);
  Macro_Run_State.head = head;
  Macro_Run_State.valueCount = count;
  return status != 0 ? Keyword_Outcome::failed : Keyword_Outcome::done;
}

Keyword_Outcome writeLine(const std::string& line, Value_Text kind) {
  int count = 0;
  const Keyword_Outcome evaluated = evaluateKeywordStatement(line, kWriteKept, count);
  if (evaluated != Keyword_Outcome::done || count < 1) return evaluated;
  return writeValue(kind);
}

Keyword_Outcome printLine(const std::string& line) {
  int count = 0;
  const Keyword_Outcome evaluated = evaluateKeywordStatement(line, kPrintKept, count);
  if (evaluated != Keyword_Outcome::done || count < 1) return evaluated;
  printValues(std::string_view(line).substr(0, line.find('=') + 1), count);
  return Keyword_Outcome::done;
}

}  // namespace

int wholeTowardZero(double v) {
  constexpr double kHighest = std::numeric_limits<int>::max();
  constexpr double kLowest = std::numeric_limits<int>::min();
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), kLowest, kHighest));
}

int wholeNearest(double v) { return Nearest_Int(v); }

std::string keywordColumns(std::string_view line) {
  std::string columns =
      fixedField(line.substr(0, std::min(line.size(), kKeywordColumns)), kKeywordColumns);
  Upcase_File_Name(columns, static_cast<int>(kKeywordColumns));
  return columns;
}

bool isOutputKeyword(const std::string& line) { return outputKeyword(line) != nullptr; }

Keyword_Outcome runOutputKeyword(const std::string& line) {
  const Output_Keyword* keyword = outputKeyword(line);
  if (keyword == nullptr) return Keyword_Outcome::done;
  const std::string raw = usedText(line);
  const std::string s = keywordLine(raw);
  switch (keyword->kind) {
    case Output::print: return printLine(s);
    case Output::real: return writeLine(s, Value_Text::real);
    case Output::whole: return writeLine(s, Value_Text::whole);
    case Output::percent: return writeLine(s, Value_Text::percent);
    case Output::font: loadTextFont(afterEquals(raw)); return Keyword_Outcome::done;
    case Output::drawing:
      Macro_Run_State.reference.drawingName = afterEquals(raw);
      return Keyword_Outcome::done;
    case Output::reference: return placeReferenceSymbol();
    case Output::text: return writeSymbolText(afterEquals(raw), false);
    case Output::textPercent: return writeSymbolText(afterEquals(raw), true);
  }
  return Keyword_Outcome::done;
}

Keyword_Outcome applyValueKeyword(const std::string& head, int count) {
  if (count < 1) return Keyword_Outcome::done;
  const std::string_view name = trimmedRight(head);
  for (const Value_Keyword& k : kValueKeywords)
    if (k.head == name) return k.apply();
  return Keyword_Outcome::done;
}

void startTextSettings() {
  Apply_Text_Style();
  Macro_Text_Settings& t = text();
  Get_Text_Settings(t.boxed, t.underlined, t.justification, t.cosine, t.sine, t.height,
                    t.widthRatio, t.slant, t.spacing);
  t.widthToFit = 0.0;
  t.minimumChars = 0;
}

}  // namespace yv::macro
