#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/tracing.h"
#include "console/prompt_line.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/utilities.h"

using namespace yv::store;

namespace {

auto& S = Store_File_State;

// The records the chain being written has taken, so that a damaged link of
// the old chain it rewrites never leads the writer back over a record of
// its own, nor over the header and index records.
struct Rewrite_Trail {
  std::vector<bool> taken;  // by record number
  int next = 0;             // the record UCKRWT gave last
  int first = 0;            // the chain's first record
  // The records of every other entry's chain (by record number), found
  // once the rewrite first follows an old link.
  std::vector<bool> others;
  bool othersKnown = false;
};
Rewrite_Trail Trail;

bool marked(const std::vector<bool>& set, int record) {
  return record >= 1 && static_cast<std::size_t>(record) < set.size() &&
         set[static_cast<std::size_t>(record)];
}

void mark(std::vector<bool>& set, int record) {
  const auto r = static_cast<std::size_t>(record);
  if (r >= set.size()) set.resize(r + 1, false);
  set[r] = true;
}

// Walks one chain from its first record as far as its links lead inside
// the file (a deleted entry's chain too: its slot takes it again), marking
// its records; a record met again ends the walk.
void markChain(int record, std::vector<bool>& set) {
  std::int32_t w[kRecordWords + 1];
  while (record > kLastIndexBlock1Record && record < S.nextFree && !marked(set, record)) {
    int status = 0;
    readRecord(S.unit, record, w, status);
    if (status != 0) return;
    mark(set, record);
    record = linkedRecord(w[kLinkWord]);
  }
}

// The records that belong to the chains of the other entries of both
// directories: the chain being rewritten never takes one of them.
void findOtherChains() {
  Trail.others.clear();
  Trail.othersKnown = true;
  for (int row : {kRowFirstRecordSub, kRowFirstRecordDrw}) {
    for (int e = 1; e <= kEntries; ++e) {
      const int first = linkedRecord(Store_Index.at(row, e));
      if (first > 0 && first != Trail.first) markChain(first, Trail.others);
    }
  }
}

bool ownedByAnotherEntry(int record) {
  if (!Trail.othersKnown) findOtherChains();
  return marked(Trail.others, record);
}

void markTaken(int record) {
  if (record >= 1 && record <= kHighestRecord) mark(Trail.taken, record);
}

// A record of the old chain that the rewrite may take: a chain record below
// the next free one, outside both index blocks, not taken by this chain yet.
bool reusable(int record) {
  const bool index2 = record >= S.indexBlock2 && record < S.indexBlock2 + kIndexBlock2Records;
  return record > kLastIndexBlock1Record && record < S.nextFree && !index2 &&
         !marked(Trail.taken, record);
}

// A link of the old chain into another entry's chain: the store is damaged
// there. The save ends, naming the record, and the store stays as it was.
void refuseDamagedLink(int record) {
  const std::string r = std::to_string(record);
  Prompt_Message_Text(kReadErrorMessage, r, static_cast<int>(r.size()));
  Store_Io_Error = EIO;
}

// A record that could not be written: the reason in the user's words ("The
// disk is full", or the system's own) with the store's name on the prompt
// line; the routine that failed goes to the trace.
void reportFailure(const char* trace, int status) {
  const std::string reason = failureReason(status);
  const std::string file = currentStorePath();
  Prompt_Message_Text(kIoErrorMessage, reason, static_cast<int>(reason.size()));
  Prompt_Message_Text(kPathMessage, file, static_cast<int>(file.size()));
  yv::traceLine(
      (std::string("store write failed ") + trace + " status " + std::to_string(status)).c_str());
  Store_Io_Error = status == 0 ? 1 : status;
}

void raiseNextFree(int n) {
  if (S.nextFree < n) S.nextFree = n;
}

// Writes the buffer as the current record; the next record becomes n.
bool writeAndAdvance(int n, const char* trace) {
  int status = 0;
  writeRecord(S.unit, S.currentRecord, S.buffer, status);
  if (status != 0) {
    reportFailure(trace, status);
    return false;
  }
  S.currentRecord = n;
  raiseNextFree(n);
  return true;
}

void putWord(int word, const char* trace) {
  if (Store_Io_Error != 0) return;
  ++S.wordPos;
  if (S.wordPos <= kDataWords) {
    S.buffer[S.wordPos] = word;
    return;
  }
  int n = 0;
  UCKRWT(n);
  if (Store_Io_Error != 0) return;
  // Words 125 and 126 carry no data; the buffer still holds there what the
  // last record read or written left, so they are set as in a last record:
  // the same chain always gives the same bytes.
  for (int i = kDataWords + 1; i < kMarkerWord; ++i) S.buffer[i] = kFillerWord;
  S.buffer[kMarkerWord] = 0;
  S.buffer[kLinkWord] = n;
  S.wordPos = 1;
  if (writeAndAdvance(n, trace)) S.buffer[1] = word;
}

void endChain(const char* trace) {
  if (Store_Io_Error != 0) return;
  int n = 0;
  UCKRWT(n);
  if (Store_Io_Error != 0) return;
  S.buffer[kLinkWord] = n < S.nextFree ? -n : 0;
  for (int i = S.wordPos + 1; i <= kMarkerWord - 1; ++i) S.buffer[i] = kFillerWord;
  S.buffer[kMarkerWord] = kChainEndMarker;
  writeAndAdvance(n, trace);
}

void putDouble(double value, const char* trace) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const auto high = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & 0xffffffffu));
  if (S.realsHighFirst == 1) {
    putWord(high, trace);
    putWord(low, trace);
  } else {
    putWord(low, trace);
    putWord(high, trace);
  }
}

void putChars(int n, const std::string& text, const char* trace) {
  for (int k = 0; k < n; ++k) {
    const std::size_t from = static_cast<std::size_t>(4 * k);
    putWord(
        textWord(from < text.size() ? std::string_view(text).substr(from, 4) : std::string_view{}),
        trace);
  }
}

}  // namespace

void Reset_Store_Writer(int position) { Reset_Store_Writer_At(position, 1); }

void Reset_Store_Writer_At(int position, int record) {
  S.currentRecord = record;
  S.lastRead = record;
  S.nextFree = 1;
  S.wordPos = position;
  S.openFlag = 1;
  S.rewriteFlag = 0;
}

void Set_Store_Word_Pos(int position) { S.wordPos = position; }

void UFILBF(int word) { putWord(word, "(In UFILBF)"); }
void VFILBF(int word) { putWord(word, "(In VFILBF)"); }
void Put_Store_Double_U(double value) { putDouble(value, "(In UFILBF)"); }
void Put_Store_Double_V(double value) { putDouble(value, "(In VFILBF)"); }
void Put_Store_Chars_U(int n, const std::string& text) { putChars(n, text, "(In UFILBF)"); }
void Put_Store_Chars_V(int n, const std::string& text) { putChars(n, text, "(In VFILBF)"); }
void UFLBUF() { endChain("(In UFLBUF)"); }
void VFLBUF() { endChain("(In VFLBUF)"); }

void UCKRWT(int& record) {
  if (Store_Io_Error != 0) return;
  const int r = S.currentRecord;
  if (r != Trail.next) {  // a new chain
    Trail.taken.clear();
    Trail.first = r;
    Trail.othersKnown = false;
  }
  markTaken(r);
  if (S.rewriteFlag != 1) {
    record = Trail.next = r + 1;
    return;
  }
  if (r >= 1 && r < S.nextFree) {
    int status = 0;
    readRecord(S.unit, r, S.oldBuffer, status);
    if (status != 0) {
      reportFailure("(In UCKRWT)", status);
      return;
    }
    const int link = linkedRecord(S.oldBuffer[kLinkWord]);
    if (link != 0 && reusable(link)) {
      if (ownedByAnotherEntry(link)) {
        refuseDamagedLink(link);
        return;
      }
      record = Trail.next = link;
      return;
    }
  }
  // The old chain has ended (or r lies beyond it, or its link is damaged):
  // continue after the next free record.
  record = Trail.next = S.nextFree + 1;
}

void Show_Store_Status_Message(int code) {
  constexpr int kFirst = 6413, kLast = 6422, kOther = 6500, kOffset = 2500;
  if ((code >= kFirst && code <= kLast) || code == kOther) {
    Open_Message_Window();
    Show_Message_Int(code - kOffset, code);
    Show_Messages_And_Wait();
  }
}
