#include "console/macro_sources.h"

#include <deque>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/recording_file.h"
#include "base/units.h"
#include "bridge/bridge.h"

namespace {

constexpr int kTranscriptUnit = 9;
constexpr std::size_t kDefaultField = 512;

struct ListedSource {
  int unit = 0;
  std::deque<std::string> lines;
  std::deque<std::string> taken;  // read so far, for a step back or a rewind
  std::deque<std::string> keys;
  std::deque<std::string> takenKeys;
  bool failNext = false;
  int answersGiven = 0;  // lines and keys handed to the readers' callers
};

ListedSource& listed() {
  static ListedSource s;
  return s;
}

void resetListed() { listed() = ListedSource{}; }
YV_ENGINE_RESET_HOOK(resetListed);

int readListed(std::string& field) {
  ListedSource& s = listed();
  if (s.failNext) {
    s.failNext = false;
    return yv::mex::kLineFailed;
  }
  if (s.lines.empty()) return yv::mex::kLineEnd;
  yv::assignPadded(field, s.lines.front());
  s.taken.push_back(s.lines.front());
  s.lines.pop_front();
  return yv::mex::kLineRead;
}

int readTranscript(std::string& field) {
  int status = 0, end = 0;
  Read_Trace_File_Line(field, status, end);
  if (status != 0) return yv::mex::kLineFailed;
  return end != 0 ? yv::mex::kLineEnd : yv::mex::kLineRead;
}

int readUnit(int unit, std::string& field) {
  int status = 0;
  Unit_Read_Line(unit, field, status);
  if (status < 0) return yv::mex::kLineEnd;
  return status == 0 ? yv::mex::kLineRead : yv::mex::kLineFailed;
}

}  // namespace

namespace yv::mex {

int readSourceLine(int unit, std::string& field) {
  if (field.empty()) field.assign(kDefaultField, ' ');
  if (listedSource(unit)) return readListed(field);
  return unit == kTranscriptUnit ? readTranscript(field) : readUnit(unit, field);
}

void stepSourceBack(int unit) {
  if (listedSource(unit)) {
    ListedSource& s = listed();
    if (s.taken.empty()) return;
    s.lines.push_front(s.taken.back());
    s.taken.pop_back();
    return;
  }
  if (unit == kTranscriptUnit) {
    trsStepBack();
  } else {
    Backspace_Unit(unit);
  }
}

void setListedSource(int unit, const std::vector<std::string>& lines) {
  ListedSource& s = listed();
  s.answersGiven = 0;
  s.unit = unit;
  s.lines.assign(lines.begin(), lines.end());
  s.taken.clear();
  s.takenKeys.clear();
}

bool listedSource(int unit) { return listed().unit != 0 && listed().unit == unit; }

bool nextListedKey(std::string& record) {
  ListedSource& s = listed();
  if (s.keys.empty()) return false;
  record = s.keys.front();
  s.takenKeys.push_back(record);
  s.keys.pop_front();
  return true;
}

void queueListedKey(const std::string& record) {
  ListedSource& s = listed();
  if (s.unit == 0) s.unit = kTranscriptUnit;
  s.keys.push_back(record);
}

bool listedKeyQueued() { return !listed().keys.empty(); }

void noteAnswerGiven() { ++listed().answersGiven; }

bool listedSourceRead() { return listed().answersGiven > 0; }

bool rewindListedSource() {
  ListedSource& s = listed();
  if (!listedSourceRead()) return false;
  // The transcript file itself is put back to its start by its reader.
  s.answersGiven = 0;
  s.lines.insert(s.lines.begin(), s.taken.begin(), s.taken.end());
  s.keys.insert(s.keys.begin(), s.takenKeys.begin(), s.takenKeys.end());
  s.taken.clear();
  s.takenKeys.clear();
  return true;
}

void clearListedSources() { resetListed(); }

void failNextListedLine() { listed().failNext = true; }

}  // namespace yv::mex
