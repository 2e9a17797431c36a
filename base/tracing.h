#pragma once
// Trace channels of the system layers, none of which the user sees in normal
// use:
//  - the trace file "trace" in the current directory (and the debug window),
//    switched on at start-up by an environment variable (trcInit("_YVDEB"));
//  - the C trace ctrace.txt in the work directory, switched on by
//    [miscellaneous] ctrace above 2 in the main INI file;
//  - the error log, written through the C trace and an optional hook;
//  - the outside trace viewer window (KIRN fault trace, performance counters);
//  - performance counters and the ring of recent KIRN program positions.
#include <cstdio>
#include <string>
#include <vector>

#define YV_PRINTF_LIKE(f, a) __attribute__((format(printf, f, a)))

// ---- trace file and debug window --------------------------------------

// Mode 1 when the variable's first character is '1', 2 when '2' (file and
// debug window), else 0. In modes 1 and 2 creates "trace" in the current
// directory and writes "Starting Trace>...\n".
void trcInit(const char* variableName);
void trcClose();
void trcPrintf(const char* format, ...) YV_PRINTF_LIKE(1, 2);
// Formats into 256 characters and writes the result as plain text.
void trcEcho(const char* format, ...) YV_PRINTF_LIKE(1, 2);
// In modes 1 and 2: a stop box with the text and caption, then "%s %s\n".
void trcAlert(const char* caption, const char* text);
int trcGetMode();
// The debug window's menu commands 100 "Trace On!", 101 "Trace Off!",
// 102 "Pause On!", 103 "Pause Off!".
void trcMenuCommand(int command);
// True while the debug window of mode 2 is open.
bool trcDebugWindowOpen();
// Lines the debug window lists (mode 2), "%d: %s" each.
const std::vector<std::string>& trcWindowLines();

// Elapsed-time marks (seconds on the monotonic clock).
int elapsedMark(int flag);
int elapsedSetReport(int flag);
void elapsedReport(std::FILE* stream, const char* label, int seconds);

// ---- C trace ------------------------------------------------------------

// Reads [miscellaneous] ctrace of the main INI file; above 2 creates
// ctrace.txt in the work directory and puts its path (drive form) into the
// buffer (size characters with the terminator). Gives the level (0 or 3).
int ctraceInit(char* pathBuffer, int size);
void ctracePrintf(const char* format, ...) YV_PRINTF_LIKE(1, 2);
void ctracePause();
void ctraceResume();
int ctraceIsOn();
// Closes ctrace.txt (the close-down and the fatal exits).
void ctraceClose();

// ---- error log ----------------------------------------------------------

void errEnable(int flag);
int errVerbose(int flag);
void errSetHook(void (*hook)(const char* line));
// Uses the stream (closing the log's own file); a null stream is refused.
bool errSetStream(std::FILE* stream);
bool errOpenFile(const char* fileName);
void errClose();
int errGetCount();
void errSetCount(int count);
// Unless verbose, the text up to and including its first ">" is left out;
// the rest and a line feed go to the C trace and the hook. True when written.
bool errLine(const char* text);
bool errMsg(const char* text);
void errPrintf1(const char* format, long a);
void errPrintf2(const char* format, long a, long b);
void errPrintfS(const char* format, const char* text);
void errVector(const char* label, int count, const double* values);
void errBell();
// String n of the program's string table to the C trace; flag 1 also shows
// scErrorBox.
void errPrint(int boxFlag, int stringNumber);

// ---- trace viewer window ----------------------------------------------

// Starts the trace viewer program from the viewer folder beside the given
// program's folder, else from the versioned build folder, else from the
// viewer folder under the work folder; waits (at most 5 s) until its window
// is there, then 100 ms more. The path is cut to 259 characters and its
// trailing blanks.
void startTraceViewer(const char* programPath);
// True when a top-level window titled exactly "Yorvane Trace Window" is
// there, of this program or any other on the display.
bool findViewerWindow();
void viewerWindowSend(const char* text);
// Blocks the viewer was sent, the newest 5000 to 10000 (for tests and until
// the viewer exists).
const std::vector<std::string>& viewerWindowSent();

// ---- performance counters -----------------------------------------------

constexpr int kPerformanceSlots = 200;
void qpInit();
void qpStart(int slot);
void qpStop(int slot);
void qpLap(int slot);
void qpNote(int startFlag, int slot);
void qpReport();
// The total of a slot in hundredths of a second.
int qpTotal(int slot);

// ---- KIRN fault trace ---------------------------------------------------

void ktrSetProgram(const char* programPath);
void ktrPush(int position);
void ktrPop();
void ktrDump();
// Map and dump file names set by ktrSetProgram.
const std::string& ktrMapFile();
const std::string& ktrDumpFile();

namespace yv {
// Writes the line of a pending body to the trace.
void traceLine(const char* text);
}  // namespace yv
