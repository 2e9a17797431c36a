#include "base/recording_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "platform/reading_files.h"

namespace {

constexpr int kLineMax = 256;
constexpr int kTagMax = 30;
// Pointer positions come in streams: they are flushed every 21st record.
constexpr int kPointsPerFlush = 21;

std::FILE* g_file = nullptr;
std::string g_path;
int g_pointsUnflushed = 0;
// Whether the stream was last read or moved: a write then needs a zero move
// first (which also flushes, so it is not made between writes).
bool g_moved = false;

void closeOpenFile() {
  if (g_file != nullptr) std::fclose(g_file);
  g_file = nullptr;
  g_path.clear();
  g_pointsUnflushed = 0;
}

// The stream ready for a write where the last read or step back left it: a
// zero move lets reads and writes alternate on an update stream. False when
// no file is open.
bool readyToWrite() {
  if (g_file == nullptr) return false;
  if (g_moved) std::fseek(g_file, 0, SEEK_CUR);
  g_moved = false;
  return true;
}

void endAndClose() {
  readyToWrite();
  std::fputs(" \n", g_file);
  std::fflush(g_file);
  closeOpenFile();
}

}  // namespace

namespace yv {
std::string recordingFilePath() { return g_path; }
}  // namespace yv

void trsOpen(const char* name, int length, int mode, int& status) {
  // The name is taken whole (blanks inside it and beyond 99 characters
  // included): only the field's trailing blanks end it.
  const std::string given =
      name ? std::string(name, std::min<std::size_t>(std::strlen(name),
                                                     static_cast<std::size_t>(std::max(length, 0))))
           : std::string();
  if (g_file != nullptr) trsClose();
  status = 1;
  const std::string used(yv::trimmedRight(given));
  if (used.find_first_not_of(' ') == std::string::npos) return;
  const std::string path = yv::hostFileName(used);
  if (path.empty()) return;
  const char* modes[] = {"w+", "r+", "a+"};
  if (mode < 0 || mode > 2) return;
  // A folder, a FIFO or a device is refused (reported) before it is opened:
  // reading one would wait for ever.
  if (pl::specialFileCheck(path, true) != 0) return;
  g_file = std::fopen(path.c_str(), modes[mode]);
  if (g_file == nullptr && mode == 1) g_file = std::fopen(path.c_str(), "r");
  if (g_file == nullptr) return;
  if (mode == 2) std::fseek(g_file, 0, SEEK_END);
  g_path = path;
  g_moved = true;
  status = 0;
}

void trsWriteHeader(int a, int b, int c, const char* text, int length) {
  if (!readyToWrite()) return;
  std::fprintf(g_file, " **%4d%4d\n", a, b);
  if (b < 0) {
    const std::string label =
        text ? std::string(text, std::min<std::size_t>(std::strlen(text), static_cast<std::size_t>(
                                                                              std::max(length, 0))))
             : std::string();
    std::fprintf(g_file, "%6d%64s\n", c, label.c_str());
  }
  std::fflush(g_file);
}

void trsWriteKind(int kind) {
  if (!readyToWrite()) return;
  std::fprintf(g_file, "%1d\n", kind);
  std::fflush(g_file);
}

void trsWritePoint(int kind, int flag, double x, double y, int mode) {
  if (!readyToWrite()) return;
  std::fprintf(g_file, "%1d%1d%18.7f%18.7f%3d\n", kind, flag, x, y, mode);
  if (++g_pointsUnflushed >= kPointsPerFlush) {
    std::fflush(g_file);
    g_pointsUnflushed = 0;
  }
}

void trsWritePoint3(int kind, int flag, double x, double y, double z, int mode) {
  if (!readyToWrite()) return;
  std::fprintf(g_file, "%1d%1d%18.7f%18.7f%18.7f%3d\n", kind, flag, x, y, z, mode);
  std::fflush(g_file);
}

void trsWriteButton(int kind, int flag, int i, int j, int mode) {
  if (!readyToWrite()) return;
  std::fprintf(g_file, "%1d%1d%4d%4d%3d\n", kind, flag, i, j, mode);
  std::fflush(g_file);
}

void trsWriteKeyTag(int kind, int flag, int i, int j, int mode, const char* tag, int length) {
  if (!readyToWrite()) return;
  const std::size_t n =
      tag ? std::min<std::size_t>(std::strlen(tag),
                                  static_cast<std::size_t>(std::clamp(length, 0, kTagMax)))
          : 0;
  const std::string used(tag ? tag : "", n);
  std::fprintf(g_file, "%1d%1d%4d%4d%3d%-30s\n", kind, flag, i, j, mode, used.c_str());
  std::fflush(g_file);
}

void trsWriteLine(const char* text, int count) {
  if (!readyToWrite()) return;
  const std::size_t n = std::min<std::size_t>(
      std::strlen(text ? text : ""), static_cast<std::size_t>(std::clamp(count, 0, kLineMax)));
  if (n > 0) std::fwrite(text, 1, n, g_file);
  std::fputc('\n', g_file);
  std::fflush(g_file);
}

void trsReadLine(std::string& field, int& status, int& end, int length) {
  end = 0;
  if (g_file == nullptr) {
    yv::assignPadded(field, "");
    status = 1;
    return;
  }
  status = 0;
  g_moved = true;
  std::string line;
  int ch = 0;
  while ((ch = std::fgetc(g_file)) != EOF && ch != '\n') {
    if (static_cast<int>(line.size()) < std::min(length, kLineMax))
      line.push_back(static_cast<char>(ch));
  }
  if (ch == EOF && line.empty()) end = 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  yv::assignPadded(field, line);
}

void trsRewind() {
  if (g_file == nullptr) return;
  std::rewind(g_file);
  g_moved = true;
}

void trsStepBack() {
  if (g_file == nullptr) return;
  std::fflush(g_file);
  g_moved = true;
  const long start = std::ftell(g_file);
  // From two characters before the position (the line feed that ends the
  // last line passed over) back to the line feed that ends the line before.
  for (long at = start - 2; at >= 1; --at) {
    std::fseek(g_file, at, SEEK_SET);
    if (std::fgetc(g_file) != '\n') continue;
    // The file is cut just after that line feed: a shorter record written
    // next leaves no tail of the line it replaces.
    std::fflush(g_file);
    std::error_code ec;
    std::filesystem::resize_file(g_path, static_cast<std::uintmax_t>(at + 1), ec);
    std::fseek(g_file, at + 1, SEEK_SET);
    g_pointsUnflushed = 0;
    return;
  }
  // One line only: nothing changes.
  std::fseek(g_file, start, SEEK_SET);
}

void trsHook(int /*word*/) {}

void trsClose() {
  if (g_file == nullptr) return;
  endAndClose();
}

void trsCloseDelete() {
  if (g_file == nullptr) return;
  const std::string path = g_path;
  endAndClose();
  std::remove(path.c_str());
}

// No recording stays open past the program (or into the next test).
YV_ENGINE_RELEASE_HOOK(trsClose);
