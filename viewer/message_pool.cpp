/*
 * Turns printf-style calls into prefixed text and stores it in one process-wide pool, whose add
 * step writes the log file again from its first entry. The three log functions share one path and
 * differ in the prefix and in the pool method they hand to logAs as a member pointer. The outcome
 * of the latest write stays in g_lastFailure, which lastLogFailure exposes.
 */
#include "viewer/message_pool.h"

#include <cstdarg>
#include <cstdio>

#include "viewer/pending.h"

namespace vz {
namespace {

constexpr const char* kLogFile = "log.txt";
constexpr const char* kOpenFailure = "open log file for message pool error!\n";
// The formatted text, prefix included, is cut to this length.
constexpr int kTextLimit = 1023;

std::string g_lastFailure;

std::string formatted(const char* prefix, const char* format, va_list args) {
  char buffer[kTextLimit + 1];
  const int used = std::snprintf(buffer, sizeof buffer, "%s", prefix);
  // The prefix already fills part of the buffer: the nine characters of "<Error>: " leave 1015
  // bytes, so 1014 characters of message and the terminator.
  std::vsnprintf(buffer + used, sizeof buffer - static_cast<std::size_t>(used), format, args);
  return buffer;
}

}  // namespace

CMessagePool& CMessagePool::instance() {
  static CMessagePool pool;
  return pool;
}

bool CMessagePool::add(const std::string& text) {
  messages_.push_back(text);
  // Mode "w" empties the file, so the loop below has to start at the first message.
  std::FILE* file = std::fopen(kLogFile, "w");
  if (file == nullptr) {
    g_lastFailure = kOpenFailure;
    return false;
  }
  for (const std::string& each : messages_) std::fprintf(file, "%s", each.c_str());
  std::fclose(file);
  g_lastFailure.clear();
  return true;
}

const std::string& lastLogFailure() { return g_lastFailure; }

namespace {
void logAs(bool (CMessagePool::*kind)(const std::string&), const char* prefix, const char* format,
           va_list args) {
  (CMessagePool::instance().*kind)(formatted(prefix, format, args));
}
}  // namespace

void logError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  logAs(&CMessagePool::error, "<Error>: ", format, args);
  va_end(args);
}

void logWarning(const char* format, ...) {
  va_list args;
  va_start(args, format);
  logAs(&CMessagePool::warning, "<Warn>: ", format, args);
  va_end(args);
}

void logMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  logAs(&CMessagePool::message, "<Msg>: ", format, args);
  va_end(args);
}

void pendingCall(const char* function, const char* /*file*/, int /*line*/) {
  logMessage("Not built yet: %s\n", function);
}

}  // namespace vz
