// The journal file: recording, steps and the restart.
#include <cstring>
#include <string>

#include "base/engine_reset.h"
#include "bridge/bridge.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "database/journal_work_file.h"
#include "display/display_state.h"
#include "solids/facet_cache.h"
#include "symbols/symbol_services.h"

using namespace yv::journal;

YV_ENGINE_RECORD(Journal_Pending_Record, Journal, 0, 0, kStartSequence, 1, 5, 0, 0, 0, {}, {}, 0, 0,
                 0, {}, 0);
YV_ENGINE_RECORD(Journal_Hold_Word_Record, Journal_Hold_Word);

namespace {

int lastShown = 0;
// The work file of this instance, once it holds one.
std::string g_workFilePath;
YV_ENGINE_RESET_HOOK([] { g_workFilePath.clear(); });
std::int32_t recordWords[kRecordWords];

// Writes {n, code, entity, pending 1..n, sequence}; reports a failure once and
// marks the journal broken.
void writeRecord(int count, int code, int entity, int sequence) {
  recordWords[0] = count;
  recordWords[1] = code;
  recordWords[2] = entity;
  std::memcpy(&recordWords[kHeadWords], &Journal.pending[1], sizeof(std::int32_t) * count);
  recordWords[kHeadWords + count] = sequence;
  int status = 0;
  Unit_Write_Record(kUnit, recordWords,
                    static_cast<int>(sizeof(std::int32_t)) * (kHeadWords + count + 1), status);
  if (status != 0 && Journal.broken == 0) {
    Journal.broken = 1;
    lastShown = -1;
    const std::string text = kWriteFailedText;
    Prompt_Text(text, static_cast<int>(text.size()));
  }
}

}  // namespace

int yv::journal::lastMessage() { return lastShown; }

void yv::journal::noteMessage(int n) {
  lastShown = n;
  Prompt_Message(n);
}

int Journal_Suspended() { return (Journal.replaying != 0 || Journal.off != 0) ? 1 : 0; }

void Set_Journal_Switch(int v) { Journal.journalSwitch = v; }

void Journal_Record(int code, int n) {
  // The entities an instance expansion makes are the instance's picture, not
  // changes of the drawing; only the expansion itself is kept out, so the
  // rest of the command (after the instance was drawn) is still journalled.
  if (Reference_Symbol_State.expanding != 0 && Display_State.symbolDrawMode == 0) return;
  Journal.position = kWritten;
  ++Journal.sequence;
  Set_Journal_Switch(1);
  int count = Journal.pendingCount;
  if (count < 0) count = 0;
  if (count > kMaxWords) count = kMaxWords;
  writeRecord(count, code, n, Journal.sequence);
  Mark_3D_Facets_Stale();
}

void Journal_Step(int k) {
  if (Journal.stepOpening != 0) return;
  // A held journal still restarts: a new drawing's records must not join
  // the old drawing's step.
  if (Journal_Hold_Word.value != 0 && k != kStartSequence) return;
  Journal.sequence = k;
  if (k != kStartSequence) return;
  Journal.position = kWritten;
  int error = 0;
  Rewind_Unit(kUnit, error);
  Set_Journal_Switch(0);
  Journal.broken = error != 0 ? 1 : 0;
  const std::int32_t first = Journal.pending[1];
  Journal.pending[1] = 0;
  writeRecord(1, 0, 0, kStartSequence);
  Journal.pending[1] = first;
  for (int count = kFillerFirst; count >= kFillerLast; --count) {
    Journal.pendingCount = count;
    writeRecord(count, 0, 0, kStartSequence);
  }
}

void Restart_Journal() {
  Journal.replaying = 0;
  Journal_Step(kStartSequence);
  Journal.sequence = 0;
  Journal.pendingCount = 1;
  std::memset(Journal.pending, 0, sizeof Journal.pending);
  Journal.beforeClass = Journal.beforeEntity = 0;
}

int yv::journal::openAt(const std::string& path) {
  int error = 0;
  Close_Unit(kUnit);
  Open_Unit_Checked(kUnit, path, "UNFORMATTED", "REPLACE", "READWRITE", " ", error);
  if (error != 0) {
    Journal.broken = 1;
    return 1;
  }
  Restart_Journal();
  return Journal.broken;
}

void yv::journal::setWorkFilePath(const std::string& path) { g_workFilePath = path; }
const std::string& yv::journal::workFilePath() { return g_workFilePath; }

int Open_Journal_File() {
  if (!g_workFilePath.empty()) return yv::journal::openAt(g_workFilePath);
  std::string name = yv::fixedField(kFileName, 256);
  std::string probe = yv::fixedField("X", 256);
  Prefix_Directory(probe, 1);
  Prefix_Directory(name, yv::trimmedRight(probe) == "X" ? 0 : 1);
  return yv::journal::openAt(std::string(yv::trimmedRight(name)));
}
