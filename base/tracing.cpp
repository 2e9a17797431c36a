#include "base/tracing.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/file_reading.h"
#include "base/host_path.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/string_objects.h"
#include "base/string_table.h"
#include "base/system_hooks.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

// ---- trace file state ------------------------------------------------
constexpr std::size_t kTraceLineLimit = 256;
int traceMode = 0;
std::FILE* traceStream = nullptr;
int traceOn = 1;
int tracePause = 0;
int windowCounter = 0;
std::vector<std::string> windowLines;

std::string vformat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::string text(static_cast<std::size_t>(n), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

std::string cut(std::string text, std::size_t limit) {
  if (text.size() > limit - 1) text.resize(limit - 1);
  return text;
}

void addWindowLine(std::string text) {
  for (auto& c : text) {
    if (c == '\n') c = ' ';
  }
  windowLines.push_back(std::to_string(windowCounter++) + ": " + text);
  yv::above::debugWindowLineAdded();
}

void writeTrace(const std::string& text) {
  if (traceOn == 0 || traceMode == 0 || traceStream == nullptr) return;
  std::fputs(text.c_str(), traceStream);
  std::fflush(traceStream);
  if (traceMode == 2) addWindowLine(cut(text, kTraceLineLimit));
  if (tracePause != 0) trcAlert("<<>>", text.c_str());
}

// ---- elapsed time ----------------------------------------------------
std::int64_t elapsedStart = 0;
int elapsedReportFlag = 0;

// ---- C trace ---------------------------------------------------------
int ctraceLevel = 0;
int ctraceOn = 0;
int ctraceAllowed = 0;
std::FILE* ctraceStream = nullptr;

// ---- error log -------------------------------------------------------
int errEnabled = 0;
int errVerboseFlag = 0;
bool errOwnFile = false;
std::FILE* errStream = nullptr;  // standard error until changed
void (*errHook)(const char*) = nullptr;
int errCounter = 0;

// ---- trace viewer ----------------------------------------------------
std::vector<std::string> viewerBlocks;
constexpr std::size_t kViewerBlock = 1000;
// The blocks kept: the newest, so that a long session's traces (every KIRN
// fault report sends a block per call site) do not grow without end.
constexpr std::size_t kViewerBlocksKept = 10000;
YV_ENGINE_RESET_HOOK([] { viewerBlocks.clear(); });

// ---- performance counters --------------------------------------------
bool qpReady = false;
std::int64_t qpFrequency = 1;
std::int64_t qpStartValue[kPerformanceSlots];
int qpTotals[kPerformanceSlots];

bool validSlot(int slot) { return slot >= 0 && slot < kPerformanceSlots; }

// ---- KIRN ring -------------------------------------------------------
constexpr int kRingSize = 100;
int ring[kRingSize];
int ringNewest = 0;
int ringOldest = 0;
std::string mapFile;
std::string dumpFile;

}  // namespace

namespace yv {
void traceLine(const char* text) { trcPrintf("%s", text); }
}  // namespace yv

void trcInit(const char* variableName) {
  const char* value = variableName != nullptr ? std::getenv(variableName) : nullptr;
  traceMode = 0;
  if (value != nullptr && value[0] == '1') traceMode = 1;
  if (value != nullptr && value[0] == '2') traceMode = 2;
  if (traceMode == 0) return;
  if (traceMode == 2) yv::above::debugWindowOpen();
  if (traceStream != nullptr) std::fclose(traceStream);
  traceStream = std::fopen("trace", "w");
  windowLines.clear();
  windowCounter = 0;
  traceOn = 1;
  tracePause = 0;
  trcPrintf("Starting Trace>...\n");
}

void trcClose() {
  if (traceMode != 0 && traceStream != nullptr) {
    std::fclose(traceStream);
    traceStream = nullptr;
  }
  if (traceMode == 2) {
    yv::above::debugWindowClose();
    windowLines.clear();
  }
  traceMode = 0;
}

void trcPrintf(const char* format, ...) {
  if (format == nullptr || traceOn == 0 || traceMode == 0 || traceStream == nullptr) return;
  va_list args;
  va_start(args, format);
  const std::string text = vformat(format, args);
  va_end(args);
  writeTrace(text);
}

void trcEcho(const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  const std::string text = cut(vformat(format, args), kTraceLineLimit);
  va_end(args);
  trcPrintf("%s", text.c_str());
}

void trcAlert(const char* caption, const char* text) {
  if (traceMode == 0) return;
  yv::above::showBox(text != nullptr ? text : "", caption != nullptr ? caption : "",
                     yv::box::IconStop);
  if (traceStream != nullptr) {
    std::fprintf(traceStream, "%s %s\n", caption != nullptr ? caption : "",
                 text != nullptr ? text : "");
    std::fflush(traceStream);
  }
}

int trcGetMode() { return traceMode; }

void trcMenuCommand(int command) {
  switch (command) {
    case 100: traceOn = 1; break;
    case 101: traceOn = 0; break;
    case 102: tracePause = 1; break;
    case 103: tracePause = 0; break;
    default: break;
  }
}

const std::vector<std::string>& trcWindowLines() { return windowLines; }

bool trcDebugWindowOpen() { return yv::above::debugWindowIsOpen(); }

int elapsedMark(int flag) {
  const std::int64_t now = static_cast<std::int64_t>(pl::monotonicSeconds());
  if (flag == 0) {
    elapsedStart = now;
    return 0;
  }
  return static_cast<int>(now - elapsedStart);
}

int elapsedSetReport(int flag) {
  const int old = elapsedReportFlag;
  elapsedReportFlag = flag;
  return old;
}

void elapsedReport(std::FILE* stream, const char* label, int seconds) {
  if (elapsedReportFlag == 0) return;
  char text[256];
  std::snprintf(text, sizeof text, "Elapsed-time (%d)  %s >> %d:%d:%d", seconds,
                label != nullptr ? label : "", seconds / 3600, (seconds / 60) % 60, seconds % 60);
  if (stream != nullptr) std::fprintf(stream, "%s\n", text);
  yv::above::textWindowAdd(text);
}

int ctraceInit(char* pathBuffer, int size) {
  const int level = iniReadInt("miscellaneous", "ctrace", 0, yv::mainIniFile());
  if (level <= 2) {
    ctraceLevel = 0;
    ctraceOn = 0;
    ctraceAllowed = 0;
    return 0;
  }
  ctraceLevel = 3;
  ctraceOn = 1;
  ctraceAllowed = 1;
  const std::string path = yv::workDir() + "ctrace.txt";
  if (pathBuffer != nullptr && size > 0) {
    std::snprintf(pathBuffer, static_cast<std::size_t>(size), "%s", path.c_str());
  }
  if (ctraceStream != nullptr) std::fclose(ctraceStream);
  ctraceStream = std::fopen(yv::hostFileName(path).c_str(), "w");
  if (ctraceStream == nullptr) {
    ctraceOn = 0;
    ctraceAllowed = 0;
  }
  return ctraceLevel;
}

void ctracePrintf(const char* format, ...) {
  if (format == nullptr || ctraceOn == 0 || ctraceStream == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(ctraceStream, format, args);
  va_end(args);
  std::fflush(ctraceStream);
}

void ctracePause() {
  if (ctraceAllowed != 0) ctraceOn = 0;
}

void ctraceResume() {
  if (ctraceAllowed != 0) ctraceOn = 1;
}

int ctraceIsOn() { return ctraceOn; }

void ctraceClose() {
  if (ctraceStream != nullptr) {
    std::fclose(ctraceStream);
    ctraceStream = nullptr;
  }
  ctraceOn = 0;
  ctraceAllowed = 0;
}

void errEnable(int flag) { errEnabled = flag; }

int errVerbose(int flag) {
  const int old = errVerboseFlag;
  errVerboseFlag = flag;
  return old;
}

void errSetHook(void (*hook)(const char*)) { errHook = hook; }

bool errSetStream(std::FILE* stream) {
  if (stream == nullptr) return false;
  if (errOwnFile && errStream != nullptr) std::fclose(errStream);
  errOwnFile = false;
  errStream = stream;
  return true;
}

bool errOpenFile(const char* fileName) {
  if (fileName == nullptr) return false;
  std::FILE* file = std::fopen(pl::nativePath(fileName).c_str(), "w");
  if (file == nullptr) return false;
  if (errOwnFile && errStream != nullptr) std::fclose(errStream);
  errStream = file;
  errOwnFile = true;
  return true;
}

void errClose() {
  if (errOwnFile && errStream != nullptr) std::fclose(errStream);
  errStream = nullptr;
  errOwnFile = false;
  errCounter = 0;
  errEnabled = 0;
}

int errGetCount() { return errCounter; }
void errSetCount(int count) { errCounter = count; }

bool errLine(const char* text) {
  if (errEnabled == 0 || text == nullptr) return false;
  const char* rest = text;
  if (errVerboseFlag == 0) {
    if (const char* mark = std::strchr(text, '>')) rest = mark + 1;
  }
  ctracePrintf("%s\n", rest);
  if (errHook != nullptr) errHook(rest);
  return true;
}

bool errMsg(const char* text) { return errVerboseFlag != 0 && errLine(text); }

void errPrintf1(const char* format, long a) {
  if (errEnabled == 0 || format == nullptr) return;
  char text[132];
  std::snprintf(text, sizeof text, format, a);
  errLine(text);
}

void errPrintf2(const char* format, long a, long b) {
  if (errEnabled == 0 || format == nullptr) return;
  char text[132];
  std::snprintf(text, sizeof text, format, a, b);
  errLine(text);
}

void errPrintfS(const char* format, const char* text) {
  if (errEnabled == 0 || format == nullptr) return;
  const int n = std::snprintf(nullptr, 0, format, text != nullptr ? text : "");
  if (n < 1) {
    errLine("");
    return;
  }
  char* line = strAlloc(n);
  std::snprintf(line, static_cast<std::size_t>(n) + 1, format, text != nullptr ? text : "");
  errLine(line);
  strFree(line);
}

void errVector(const char* label, int count, const double* values) {
  if (errEnabled == 0) return;
  ctracePrintf("%s", label != nullptr ? label : "");
  for (int i = 0; values != nullptr && i < count; ++i) ctracePrintf("%e ", values[i]);
  ctracePrintf("\n");
}

void errBell() {
  ctracePrintf("errBell\n");
  pl::beep();
}

void errPrint(int boxFlag, int stringNumber) {
  const char* text = yv::stringTableText(stringNumber);
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "%s", text != nullptr ? text : "");
  ctracePrintf("errPrint> buffer = %s\n", buffer);
  if (boxFlag == 1) scErrorBox();
}

void viewerWindowSend(const char* text) {
  std::string block = text != nullptr ? text : "";
  if (block.size() > kViewerBlock - 1) block.resize(kViewerBlock - 1);
  if (viewerBlocks.size() >= kViewerBlocksKept)
    viewerBlocks.erase(viewerBlocks.begin(),
                       viewerBlocks.begin() + static_cast<std::ptrdiff_t>(kViewerBlocksKept / 2));
  viewerBlocks.push_back(block);
  if (!findViewerWindow()) return;
}

const std::vector<std::string>& viewerWindowSent() { return viewerBlocks; }

void qpInit() {
  qpFrequency = pl::highResFrequency();
  for (int i = 0; i < kPerformanceSlots; ++i) {
    qpStartValue[i] = 0;
    qpTotals[i] = 0;
  }
  qpReady = true;
}

void qpStart(int slot) {
  if (!qpReady) qpInit();
  if (validSlot(slot)) qpStartValue[slot] = pl::highResCounter();
}

void qpStop(int slot) {
  if (!qpReady) qpInit();
  if (!validSlot(slot)) return;
  const std::int64_t micro = (pl::highResCounter() - qpStartValue[slot]) * 1000000 / qpFrequency;
  qpTotals[slot] += static_cast<int>(std::llround(static_cast<double>(micro) / 10000.0));
}

void qpLap(int slot) {
  qpStop(slot - 1);
  qpStart(slot);
}

void qpNote(int startFlag, int slot) {
  if (slot < 60 || slot > 69) return;
  char text[64];
  std::snprintf(text, sizeof text, startFlag != 0 ? "qpstart   %d" : "qpstop    %d", slot);
  viewerWindowSend(text);
}

void qpReport() {
  for (int i = 0; i < kPerformanceSlots; ++i) {
    if (qpTotals[i] == 0) continue;
    char text[64];
    std::snprintf(text, sizeof text, "%d: %d", i, qpTotals[i]);
    viewerWindowSend(text);
  }
}

int qpTotal(int slot) { return validSlot(slot) ? qpTotals[slot] : 0; }

void ktrSetProgram(const char* programPath) {
  const std::string path = programPath != nullptr ? programPath : "";
  mapFile = path + ".MAP";
  const auto slash = path.find_last_of("\\/");
  dumpFile = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "ST.DUM";
  ringNewest = 0;
  ringOldest = 0;
}

void ktrPush(int position) {
  ringNewest = (ringNewest + 1) % kRingSize;
  ring[ringNewest] = position;
  if (ringNewest == ringOldest) ringOldest = (ringOldest + 1) % kRingSize;
}

void ktrPop() {
  if (ringNewest != ringOldest) ringNewest = (ringNewest + kRingSize - 1) % kRingSize;
}

namespace {
struct MapLine {
  long start;
  std::string name;
};

std::vector<MapLine> readMap(const std::string& file) {
  std::vector<MapLine> lines;
  yv::ReadStream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    long start = 0;
    int kind = 0;
    std::string name;
    if (!(words >> start >> kind >> name)) continue;
    if (kind != 0) continue;
    lines.push_back({start, name});
  }
  return lines;
}

void lookUp(const std::vector<MapLine>& map, long p, std::string& name, int& tenths) {
  long previousStart = 0;
  std::string previousName = "(undefined)";
  for (const auto& line : map) {
    if (previousStart <= p && p < line.start) {
      name = previousName;
      tenths =
          static_cast<int>(std::lround(static_cast<double>(p - previousStart) /
                                       static_cast<double>(line.start - previousStart) * 10.0));
      return;
    }
    previousStart = line.start;
    previousName = line.name;
  }
  name.clear();
  tenths = 0;
}
}  // namespace

void ktrDump() {
  std::FILE* dump = std::fopen(pl::nativePath(dumpFile.empty() ? "ST.DUM" : dumpFile).c_str(), "w");
  if (dump == nullptr) return;
  const auto map = readMap(mapFile);
  for (int i = ringNewest; i != ringOldest; i = (i + kRingSize - 1) % kRingSize) {
    std::string name;
    int tenths = 0;
    lookUp(map, ring[i], name, tenths);
    char text[400];
    std::snprintf(text, sizeof text, "%d %d %s", ring[i], tenths, name.c_str());
    std::fprintf(dump, "%s\n", text);
    viewerWindowSend(text);
  }
  std::fclose(dump);
}

const std::string& ktrMapFile() { return mapFile; }
const std::string& ktrDumpFile() { return dumpFile; }
