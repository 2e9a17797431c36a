/*
 * Turns the answer from a numbered option list into a symbol file name from a fixed table, shows
 * that name in a message and passes it as a 256-character field to the symbol-file loader, which
 * reports through the same status.
 */
#include "symbols/standard_fonts.h"

#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "symbols/symbol_files.h"

namespace {
constexpr int kListTitle = 3937;
constexpr int kFirstEntry = 3938;
constexpr int kChosenMessage = 3926;
constexpr int kFromCaller = 99;

// The position is the number: list entry n takes element n - 1, so 19 gives ASCIISYM.SYM.
// Reordering changes which font a number loads.
constexpr std::array<std::string_view, yv::kStandardFonts> kNames = {
    "CENTURYS.SYM", "ISOCT.SYM",    "GOTHFILL.SYM", "ISOBSYM.SYM", "EUROSYM.SYM",  "ENVIRO.SYM",
    "HELVET.SYM",   "GOTHMED.SYM",  "OPTIMA.SYM",   "AVANT.SYM",   "SOUVENIR.SYM", "MONOTXT.SYM",
    "SANSERIF.SYM", "SIMPLEXQ.SYM", "VELMOFNT.SYM", "STENCIL.SYM", "FUTURLYT.SYM", "HOLOFSYM",
    "ASCIISYM.SYM", "CITYMED.SYM",  "DATA70SY.SYM"};
}  // namespace

namespace yv {
std::string_view standardFontName(int n) {
  return n >= 1 && n <= kStandardFonts ? kNames[static_cast<std::size_t>(n - 1)] : kNames[0];
}
}  // namespace yv

void Load_Standard_Font(int& status) {
  status = 0;
  int choice = 1, kind = 0;
  Choose_Option(choice, kFirstEntry, yv::kStandardFonts, kind, kListTitle);
  if (kind > 2) {
    status = 1;
    return;
  }
  // The sign of the answer is dropped before the lookup, so -4 and 4 name the same font.
  const std::string_view font = yv::standardFontName(std::abs(choice));
  Show_Message_Text(kChosenMessage, font, static_cast<int>(font.size()));
  std::string name = yv::fixedField(std::string(font), 256);
  Load_Or_Create_Symbol_File(kFromCaller, 1, name, status);
}
