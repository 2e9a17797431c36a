#pragma once
// The undo journal: its state, the journal file on unit 5 and the calls that
// write, step, undo and redo its records.
//
// Each record is one unformatted sequential record of 32-bit words:
// {N, operation code, entity number, N data words, sequence number}. The
// sequence number is 1 for the first record of a step, 2, 3 ... for the
// following ones, and -999 for the start and filler records a restart writes.
#include <cstdint>
#include <string>

namespace yv::journal {
inline constexpr int kUnit = 5;
inline constexpr const char* kFileName = "%YV05SCZZ.TMP";
inline constexpr int kMaxWords = 15964;
inline constexpr int kBeforeImageWords = 29;
inline constexpr int kSymbolImageWords = 48;
inline constexpr int kHeadWords = 3;         // N, code, entity
inline constexpr int kStartSequence = -999;  // start and filler records
inline constexpr int kFillerFirst = 88, kFillerLast = 84;
inline constexpr int kRecordWords = kHeadWords + kMaxWords + 1;
// Position states.
inline constexpr int kInside = 0, kWritten = 1, kAtEnd = 9;
// Messages.
inline constexpr int kNothingToUndo = 163;
inline constexpr int kNothingToRedo = 1251;
inline constexpr int kStepsPrompt = 1300;
inline constexpr int kMaxSteps = 100;
// Operation codes: class * 100 + action.
inline constexpr int kClassFactor = 100;
inline constexpr int kCreated = 1, kDeleted = 2, kChanged = 3, kAttributes = 4, kBeforeAfter = 5,
                     kPointsBefore = 6, kPointsAfter = 7, kTextBefore = 8, kTextAfter = 9,
                     kCreatedMarked = 11, kLayerChanged = 19;
// The chain words of a compound plane (B-spline surface or curve) before and
// after a change of them (612 / 613).
inline constexpr int kChainBefore = 12, kChainAfter = 13;
// Drawing-wide action 8 (808): an attribute head record.
inline constexpr int kHeadRecord = 8;
}  // namespace yv::journal

struct Journal_Pending_Record {
  std::int32_t replaying;      // 1 while undo or redo runs
  std::int32_t off;            // set by callers that must not be journalled
  std::int32_t sequence;       // sequence counter, -999 initially
  std::int32_t pendingCount;   // N, the data words of the next record
  std::int32_t stepCount;      // step count of the multiple form
  std::int32_t journalSwitch;  // 1 when changes were journalled
  std::int32_t stepOpening;    // while set, Journal_Step does nothing
  std::int32_t position;       // 0 inside, 1 written, 9 at the end
  std::int32_t beforeImage[yv::journal::kBeforeImageWords];
  std::int32_t pending[yv::journal::kMaxWords + 1];  // words 1..N
  // 1 once a record could not be written: the journal no longer matches the
  // drawing, so undo refuses to run over it until the next restart.
  std::int32_t broken;
  // Class and number of the entity whose before image the buffer holds (0
  // when none): a change with before image journals it only for that entity.
  std::int32_t beforeClass, beforeEntity;
  // The before image of a symbol (mode 2 of its journalled put), kept apart
  // from the pending words so that a new symbol journalled in between does
  // not replace it; the flag is the mode of the last symbol record.
  std::int32_t symbolBefore[yv::journal::kSymbolImageWords];
  std::int32_t symbolBeforeFlag;
};
extern Journal_Pending_Record Journal;

// Set by a program run: while not 0, Journal_Step opens no new undo step,
// so that everything changed meanwhile is taken back by one undo.
struct Journal_Hold_Word_Record {
  int value = 0;
};
extern Journal_Hold_Word_Record Journal_Hold_Word;

// Set by a program run: while not 0, each undo or redo step first switches
// every layer and all 64 pens on and redraws, so the user sees what the
// step changes even where the program had hidden it.
struct Undo_Show_All_Word_Record {
  int value = 0;
};
extern Undo_Show_All_Word_Record Undo_Show_All_Word;

// 1 while nothing may be journalled (replaying or off), else 0.
int Journal_Suspended();
// Appends a record {N, code, n, pending words 1..N, sequence}.
void Journal_Record(int code, int n);
// k = 0 opens a new step (not while Journal_Hold_Word is set); k = -999
// restarts the journal.
void Journal_Step(int k);
// Sets the journal switch (the drawing's changed state).
void Set_Journal_Switch(int v);
// The scratch work-file set-up of the journal: opens "%YV05SCZZ.TMP" on unit 5
// in the directory for writable files (the work directory when none is set)
// and restarts the journal. 0 when done, 1 when the file cannot be opened.
int Open_Journal_File();
// Clears the replaying flag, restarts the journal and clears the pending words.
void Restart_Journal();
// Undo and redo of one step, or (mode 2) of the number of steps asked for.
void Undo_Steps(int mode);
void Redo_Steps(int mode);
// The journal switch, 0 for an empty drawing, a tool-bar layout that is
// not the normal one, or while the slide-show player runs.
int Journal_Enabled();
// The journal switch, 0 for an empty drawing.
int Journal_Has_Changes();
// Copies n integers or doubles.
void Copy_Ints(int* destination, const int* source, int n);
void Copy_Doubles(double* destination, const double* source, int n);
// Every pen's off flag := 1 - v.
void Set_All_Pens_State(int v);
// With Undo_Show_All_Word set: every layer and pen on, picture redrawn.
void Show_All_On_Replay();

namespace yv::journal {
// Opens the journal file at the given Linux path and restarts the journal.
int openAt(const std::string& path);
// The number of the last message undo, redo or a failed write showed (0 none).
int lastMessage();
// Shows message n on the prompt line and keeps its number.
void noteMessage(int n);
// The prompt-line report of a record that could not be written.
inline constexpr const char* kWriteFailedText =
    "Undo journal could not be written: undo is off until a new drawing";
}  // namespace yv::journal
