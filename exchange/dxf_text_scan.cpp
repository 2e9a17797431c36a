#include "exchange/dxf_text_scan.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/engine_reset.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_units.h"

namespace {

constexpr int kScanUnit = 0, kDwgUnit = 8;
constexpr int kLineChars = 1024;
constexpr int kMostBadLines = 100;
constexpr int kCommentCode = 999;
constexpr const char* kNoRelease = "AC1009";
// The sentinel that opens a binary DXF file.
constexpr const char kBinarySentinel[] = "AutoCAD Binary DXF";

struct Scan_State {
  char line[kLineChars + 1]{};
  int badLines = 0;
  bool running = false;
};
Scan_State g_scan;
YV_ENGINE_RESET_HOOK([] { g_scan = {}; });

// One line of the stream; CR LF counts as one line end so that files with
// either ending read alike.
int readLine(bool cooked) {
  std::FILE* in = rdwg_unit_stream(kScanUnit);
  g_scan.line[0] = '\0';
  if (!in) return -1;
  int stored = 0;
  bool any = false;
  int c = 0;
  while ((c = std::fgetc(in)) != EOF) {
    any = true;
    if (c == '\r') {
      const int next = std::fgetc(in);
      if (next != '\n' && next != EOF) std::ungetc(next, in);
      break;
    }
    if (c == '\n') break;
    if (cooked && stored == 0 && c == ' ') continue;
    if (cooked) c = std::toupper(static_cast<unsigned char>(c));
    g_scan.line[stored++] = static_cast<char>(c);
    if (stored == kLineChars) break;
  }
  g_scan.line[stored] = '\0';
  return any ? stored : -1;
}

// "%d" of a line: leading blanks, a sign and at least one digit.
bool groupCode(const char* text, int& code) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text) return false;
  code = static_cast<int>(value);
  return true;
}

// Marks a scan as running for its length; afterwards the bad-line counter
// stands at its limit, as the item reader expects.
struct Scan_Guard {
  Scan_Guard() {
    g_scan.running = true;
    g_scan.badLines = 0;
  }
  ~Scan_Guard() {
    g_scan.running = false;
    g_scan.badLines = kMostBadLines;
  }
};

// True when the stream of unit 0 begins with "AC" (a DWG file); the stream
// is then closed and the unit emptied.
bool isDwgStream() {
  std::FILE* in = rdwg_unit_stream(kScanUnit);
  if (!in) return false;
  std::rewind(in);
  char first[6]{};
  const std::size_t n = std::fread(first, 1, sizeof first, in);
  if (n >= 2 && first[0] == 'A' && first[1] == 'C') {
    rdwg_unit_close(kScanUnit);
    return true;
  }
  return false;
}

// The release text of a binary DXF file: the string after $ACADVER's name
// (its group code takes one or two bytes), from the first 64 KB.
std::string binaryRelease(std::FILE* in) {
  std::rewind(in);
  std::string head(65536, '\0');
  head.resize(std::fread(head.data(), 1, head.size(), in));
  if (head.compare(0, sizeof kBinarySentinel - 1, kBinarySentinel) != 0) return {};
  const std::string name("$ACADVER", 9);  // with its terminator
  const std::size_t at = head.find(name);
  if (at == std::string::npos) return kNoRelease;
  for (std::size_t skip = 1; skip <= 3; ++skip) {
    const std::size_t from = at + name.size() + skip;
    if (head.compare(from, 2, "AC") == 0) return head.substr(from, 6);
  }
  return kNoRelease;
}

}  // namespace

int rdwg_dxf_line() { return readLine(true); }
int rdwg_dxf_line_raw() { return readLine(false); }
const char* rdwg_dxf_text() { return g_scan.line; }
bool rdwg_dxf_scan_running() { return g_scan.running; }

int rdwg_dxf_pair(int mode) {
  const bool cooked = mode == 1;
  for (;;) {
    if (g_scan.badLines > kMostBadLines) return -1;
    const int length = readLine(cooked);
    if (length < 0) return -1;
    int code = 0;
    if (length == 0 || !groupCode(g_scan.line, code)) {
      ++g_scan.badLines;
      continue;
    }
    if (readLine(cooked) < 0) return -1;
    if (code != kCommentCode) return code;
  }
}

int rdwg_dxf_find_header() {
  Scan_Guard guard;
  if (isDwgStream()) return -1;
  std::FILE* in = rdwg_unit_stream(kScanUnit);
  if (!in) return 0;
  std::rewind(in);
  for (;;) {
    const int code = rdwg_dxf_pair(1);
    if (code < 0) return 0;
    if (code != 0) continue;
    if (std::strcmp(g_scan.line, "EOF") == 0) return 0;
    if (std::strcmp(g_scan.line, "SECTION") != 0) continue;
    if (rdwg_dxf_pair(1) < 0) return 0;
    if (std::strcmp(g_scan.line, "HEADER") == 0) return 1;
  }
}

void rdwg_dxf_release_unit(int& release) {
  std::string text = kNoRelease;
  std::FILE* in = rdwg_unit_stream(kScanUnit);
  const std::string binary = in ? binaryRelease(in) : std::string();
  if (!binary.empty()) {
    text = binary;
  } else {
    const int found = rdwg_dxf_find_header();
    if (found < 0) {
      release = -1;
      return;
    }
    if (found == 1) {
      Scan_Guard guard;
      for (;;) {
        const int code = rdwg_dxf_pair(1);
        if (code <= 0) break;
        if (code == 9 && std::strncmp(g_scan.line, "$ACADVER", 8) == 0) {
          if (rdwg_dxf_pair(1) >= 0) text = g_scan.line;
          break;
        }
      }
    }
  }
  release = dwg_release_code(text);
}

void rdwg_dwg_release_unit(int& release) {
  char text[7] = "AC1009";
  if (std::FILE* in = rdwg_unit_stream(kDwgUnit)) {
    std::rewind(in);
    // The bytes read take the place of the preset's first ones.
    std::fread(text, 1, 6, in);
  }
  release = dwg_release_code(text);
}
