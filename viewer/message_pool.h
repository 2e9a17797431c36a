#pragma once
// The viewer's message log: every message of the run is kept in memory and the
// whole history is rewritten to "log.txt" in the current folder each time one
// is added, so the file always holds the complete run in order.
#include <string>
#include <vector>

namespace vz {

class CMessagePoolBase {
 public:
  virtual ~CMessagePoolBase() = default;
  // Each adds the text and rewrites the log; false when "log.txt" could not be
  // written (the text stays and goes out with the next write that succeeds).
  virtual bool error(const std::string& text) = 0;
  virtual bool warning(const std::string& text) = 0;
  virtual bool message(const std::string& text) = 0;
};

class CMessagePool : public CMessagePoolBase {
 public:
  static CMessagePool& instance();

  bool error(const std::string& text) override { return add(text); }
  bool warning(const std::string& text) override { return add(text); }
  bool message(const std::string& text) override { return add(text); }

  const std::vector<std::string>& messages() const { return messages_; }
  // Forgets the history (a fresh run's pool); the log file is left as it is.
  void clear() { messages_.clear(); }

 private:
  bool add(const std::string& text);
  std::vector<std::string> messages_;
};

// The text the last write could not put in the log ("open log file for
// message pool error!\n"), or empty after a successful write.
const std::string& lastLogFailure();

// printf-style; the prefix "<Error>: ", "<Warn>: " or "<Msg>: " goes in front
// and the text is cut to 1023 characters. No line end is added.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vz
