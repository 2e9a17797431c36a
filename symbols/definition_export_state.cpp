/*
 * Holds the shared export state and writes its text lines. The first failed write sets writeFailed
 * and shows the message; from then on both the line writer and the reporter return at once, until
 * the record is reset.
 */
#include "symbols/definition_export_state.h"

#include <string>

#include "base/engine_reset.h"
#include "base/units.h"
#include "console/prompt_line.h"

YV_ENGINE_RECORD(Definition_Export_Record, Definition_Export);

namespace {
constexpr int kWriteErrorMessage = 107;
// Index = code; 2 and 3 are the arc points, written with a blank letter.
constexpr char kLetters[] = " C  DMS-TPERUFZOVXYWNLH";
}  // namespace

char yv::definitionLetter(int code) {
  // sizeof counts the closing zero, so 22 is the last code with a letter: 17 gives X, 22 gives H,
  // 23 a blank.
  if (code < 1 || code >= static_cast<int>(sizeof kLetters) - 1) return ' ';
  return kLetters[code];
}

void yv::reportExportWriteError(std::string_view routine) {
  if (Definition_Export.writeFailed) return;
  Definition_Export.writeFailed = true;
  const std::string text(routine);
  Show_Message_Text(kWriteErrorMessage, text, static_cast<int>(text.size()));
}

void yv::writeDefinitionLine(int code, int x, int y, std::string_view routine) {
  if (Definition_Export.writeFailed) return;
  const std::string letter(1, definitionLetter(code));
  int status = 0;
  Unit_Write_Formatted(Definition_Export.unit, "(a1,2i6)", {letter, x, y}, status);
  if (status != 0) reportExportWriteError(routine);
}
