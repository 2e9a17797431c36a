#pragma once
// The actions behind the keywords of a macro symbol file, shared by the
// keyword dispatch (macro_keywords.cpp) and the files that carry them out:
// pens and line ends, texts and values written, reference symbols, printing.
#include <string>
#include <string_view>

#include "attributes/macro_keywords.h"

namespace yv::macro {

// Whole numbers of a value: toward zero, and to the nearest (halves away
// from zero); both limited to the range of an int (NaN gives 0).
int wholeTowardZero(double v);
int wholeNearest(double v);

// The first 8 characters of a line with their letters upper-cased after
// the last "/" or ":" among them, blank-padded to 8: the form in which the
// keywords are compared.
std::string keywordColumns(std::string_view line);

// Pen, line type, thickness and line ends from the value list: the current
// value of the following lines and circles and its copy.
void setPenKeyword();
void setStyleKeyword();
void setThicknessKeyword();
void setTerminatorsKeyword();
// The line-end word of two kinds and sizes: kind + 16 * (size code - 1) for
// the start in the low byte, the same for the end in the high byte.
int terminatorWord(double startKind, double startSize, double endKind, double endSize);
// The size code of a line end of the kind and size, the size first limited
// to what the kind can draw.
int terminatorSizeCode(int kind, double size);

// The position of texts and reference symbols: "#0.1", "#0.2" (and "#0.3"
// in 3D; else z 0) placed like every point of the macro. false when one
// was asked for and not given.
bool textPosition(double& x, double& y, double& z);
// False when new symbol n was dropped again as the repeat of one that
// lies there already.
bool symbolKept(int n);
// Places the first `length` characters of `text` as a new text at the
// position "#0.1", "#0.2" (and "#0.3" in 3D), in the run's text settings
// turned by the placement angle, and draws it. failed when the position
// could not be read.
Keyword_Outcome placeText(const std::string& text, int length);
// The value texts of "%WRITEVALUE", "%WRITEINT" and "%WRITEPERCENT" of the
// value V1, placed.
enum class Value_Text { real, whole, percent };
std::string valueText(Value_Text kind, double v);
// "NaN", "Infinity" or "-Infinity": how a value that is no finite number is
// written and printed.
std::string nonFiniteText(double v);
Keyword_Outcome writeValue(Value_Text kind);
// "%WRITESYM" and "%WRITES%": the text after the "=" with its
// substitutions (typed texts, values of expressions), placed; a percent
// sign appended for the second.
Keyword_Outcome writeSymbolText(std::string_view text, bool percent);
// The text that `text` stands for: typed whole, or with its "#?", "#[...]"
// and "#<...>" substituted. cancelled when a typed answer was cancelled.
Keyword_Outcome substituteText(std::string_view text, std::string& result);

// "%SYMFILE": the named font file loaded and made the run's text font.
void loadTextFont(std::string_view name);
// "%WRITERSYM": a reference symbol of the run's drawing at the text
// position.
Keyword_Outcome placeReferenceSymbol();

// "%PRINT": the label (the statement up to its "=") and min(count, 2)
// values of the list, 16 columns each, added to the message window that
// collects them for the end of the pass.
std::string printedLine(std::string_view label, const double* values, int count);
void printValues(std::string_view label, int count);

}  // namespace yv::macro
