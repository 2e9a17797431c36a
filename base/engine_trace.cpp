#include "base/engine_trace.h"

#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "base/directories.h"
#include "base/settings.h"
#include "base/units.h"

namespace {
int engineTraceLevel = 0;
constexpr std::size_t kTraceNameChars = 256;
constexpr std::size_t kScratchWidth = 256;
constexpr std::size_t kLabelLimit = 38;
constexpr std::size_t kFirstLineColumns = 72;
constexpr std::size_t kContinuationColumns = 70;

// The used part of a text given with its length, as the scratch field holds
// it: at most 256 characters, trailing blanks cut.
std::string used(std::string_view text, int length) {
  const std::size_t n =
      std::min({static_cast<std::size_t>(std::max(length, 0)), text.size(), kScratchWidth});
  return std::string(yv::trimmedRight(text.substr(0, n)));
}

bool tracing() { return yv::ftraceLevel() > 0; }
}  // namespace

void Trace_Text(std::string_view text, int length) {
  if (!tracing()) return;
  int status = 0;
  Unit_Write_Formatted(yv::kEngineTraceUnit, "(a)", {used(text, length)}, status);
  if (status != 0) return;
  // Reading the line back leaves it on the disk and the file after it.
  std::string scratch(kScratchWidth, ' ');
  Backspace_Unit(yv::kEngineTraceUnit, status);
  if (status == 0) Unit_Read_Line(yv::kEngineTraceUnit, scratch, status);
}

void Trace_Text_Pair(std::string_view label, int labelLength, std::string_view text,
                     int textLength) {
  if (!tracing()) return;
  std::string head = used(label, labelLength);
  if (head.size() > kLabelLimit) head.resize(kLabelLimit);
  const std::string body = used(text, textLength);
  int status = 0;
  std::size_t take = std::min(body.size(), kFirstLineColumns - head.size());
  Unit_Write_Formatted(yv::kEngineTraceUnit, "(a,' ',a)", {head, body.substr(0, take)}, status);
  for (std::size_t at = take; at < body.size() && status == 0; at += take) {
    take = std::min(body.size() - at, kContinuationColumns);
    Unit_Write_Formatted(yv::kEngineTraceUnit, "(a,' ',a)",
                         {std::string("$"), body.substr(at, take)}, status);
  }
}

namespace yv {
int ftraceLevel() { return engineTraceLevel; }
}  // namespace yv

void Init_Ftrace() {
  int printTrace = 0;
  readTraceSwitches(engineTraceLevel, printTrace);
  if (engineTraceLevel == 0) return;
  // In the directory for writable files; while none is set, in the work
  // directory (never the root of a drive).
  std::string folder = yv::secondDir().empty() ? yv::workDir() : yv::secondDir();
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  std::string name = folder + "ftrace.txt";
  if (name.size() > kTraceNameChars) name.resize(kTraceNameChars);
  int error = 0;
  Open_Unit(yv::kEngineTraceUnit, name, error);
}
