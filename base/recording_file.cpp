#include "base/recording_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/pending.h"
#include "platform/reading_files.h"

namespace {

constexpr int kLineMax = 256;

std::FILE* g_file = nullptr;
std::string g_path;

void closeOpenFile() {
  if (g_file != nullptr) std::fclose(g_file);
  g_file = nullptr;
  g_path.clear();
}

}  // namespace

namespace yv {
RecordingFileLog& recordingFileLog() {
  static RecordingFileLog log;
  return log;
}
std::string recordingFilePath() { return g_path; }
}  // namespace yv

void trsOpen(const char* name, int length, int mode, int& status) {
  const std::string given =
      name ? std::string(name, std::min<std::size_t>(std::strlen(name),
                                                     static_cast<std::size_t>(std::max(length, 0))))
           : std::string();
  yv::recordingFileLog().name = name ? name : "";
  yv::recordingFileLog().length = length;
  yv::recordingFileLog().mode = mode;
  closeOpenFile();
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
  status = 0;
}

void trsWriteHeader(int a, int b, int c, const char* text, int length) {
  yv::RecordingFileLog& log = yv::recordingFileLog();
  log.a = a;
  log.b = b;
  log.c = c;
  log.text = text ? text : "";
  log.length = length;
  if (g_file == nullptr) return;
  std::fprintf(g_file, " **%4d%4d\n", a, b);
  if (b < 0) std::fprintf(g_file, "%6d%64s\n", c, log.text.c_str());
  std::fflush(g_file);
}

void trsWriteKeyTag(int kind, int flag, int i, int j, int mode, const char* tag, int length) {
  YV_PENDING();
  yv::RecordingFileLog& log = yv::recordingFileLog();
  log.kind = kind;
  log.flag = flag;
  log.i = i;
  log.j = j;
  log.keyMode = mode;
  log.text = tag ? tag : "";
  log.length = length;
}

void trsWriteLine(const char* text, int count) {
  yv::recordingFileLog().text = text ? text : "";
  yv::recordingFileLog().length = count;
  if (g_file == nullptr) return;
  const std::size_t n = std::min<std::size_t>(
      std::strlen(text ? text : ""), static_cast<std::size_t>(std::clamp(count, 0, kLineMax)));
  std::fwrite(text, 1, n, g_file);
  std::fputc('\n', g_file);
}

void trsReadLine(std::string& field, int& status, int& end, int length) {
  yv::recordingFileLog().readLength = length;
  end = 0;
  if (g_file == nullptr) {
    yv::assignPadded(field, "");
    status = 1;
    return;
  }
  status = 0;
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
  ++yv::recordingFileLog().rewinds;
  if (g_file != nullptr) std::rewind(g_file);
}

void trsClose(int remove) {
  if (g_file == nullptr) return;
  ++(remove != 0 ? yv::recordingFileLog().deletes : yv::recordingFileLog().closes);
  std::fputs(" \n", g_file);
  std::fflush(g_file);
  const std::string path = g_path;
  closeOpenFile();
  if (remove != 0) std::remove(path.c_str());
}
