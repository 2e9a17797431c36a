#pragma once
// What the export of a symbol definition remembers while it writes: the
// unit and kind of output, the origin and scales that code coordinates, and
// the attribute values last written.
#include <string_view>

struct Definition_Export_Record {
  int unit = 4;             // 4: definition text, 12: compound-symbol records
  int mode = 1;             // 1 or -1: text lines, 2: compound-symbol records
  bool open = false;        // the output unit is open for this export
  bool penChanges = false;  // "L" lines for pen changes
  double originX = 0.0, originY = 0.0;
  double scaleX = 1.0, scaleY = 1.0;
  int lastPen = -999, lastStyle = -999, lastFill = -999;
  bool writeFailed = false;  // a write failed: the export ends
  bool rangeReported = false;
};
extern Definition_Export_Record Definition_Export;

namespace yv {
inline constexpr int kCompoundUnit = 12;
// Writes one "(a1,2i6)" line with the letter of `code`; on a failure the
// message names `routine` and the export is marked failed.
void writeDefinitionLine(int code, int x, int y, std::string_view routine);
// The letter written for a code of the letter table (1-22), blank for others.
char definitionLetter(int code);
// Message 107 with the routine, once per export.
void reportExportWriteError(std::string_view routine);
}  // namespace yv
