#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "symbols/held_drawing_table.h"

using namespace yv::store;

namespace {

auto& S = Store_File_State;

// The records of the chain being read. A chain holds each record of the
// file at most once, so a link back into the chain (a damaged link word) ends
// the read instead of going round for ever, and no chain is read longer than
// the file has records. The trail starts again whenever the reader is
// positioned anew: word position 999, or a current record that the last link
// did not name.
struct Chain_Trail {
  std::vector<bool> seen;  // by record number; only records read exist here
  int followed = 0;        // the record the last link named
};
Chain_Trail Trail;

bool seenBefore(int record) {
  return record >= 1 && static_cast<std::size_t>(record) < Trail.seen.size() &&
         Trail.seen[static_cast<std::size_t>(record)];
}

void markSeen(int record) {
  const auto r = static_cast<std::size_t>(record);
  if (r >= Trail.seen.size()) Trail.seen.resize(r + 1, false);
  Trail.seen[r] = true;
}

void follow(int link) {
  S.currentRecord = linkedRecord(link);
  Trail.followed = S.currentRecord;
}

// A record of the chain, from the file or from the held copy of a drawing
// shown by a reference symbol: while a new held entry reads (state 1) every
// record read is appended to its copy; while a held entry without a
// usable display list reads (a negative state) record k + 1 of its copy
// stands for the k + 1st record read, and the file is not touched. again:
// the last record once more, neither appended nor counted again.
void readChainRecord(int record, int& status, bool again) {
  Held_Drawing_Current_Record& H = Held_Drawing_Current;
  if (H.state < 0 && H.recordCopy != nullptr) {
    const int k = again ? H.recordCount : H.recordCount + 1;
    if (k < 1 || k > H.heldRecords) {
      status = -1;  // the copy holds no more: read as past the end
      return;
    }
    Get_Store_Record(H.recordCopy, k, S.buffer + 1);
    H.recordCount = k;
    status = 0;
    return;
  }
  readRecord(S.unit, record, S.buffer, status);
  if (status == 0 && !again && H.state == yv::held_state::kNew && H.recordCopy != nullptr) {
    ++H.recordCount;
    Put_Store_Record(H.recordCopy, H.recordCount, S.buffer + 1);
  }
}

yv::store::Chain_Fault Fault;
YV_ENGINE_RESET_HOOK([] { Fault = yv::store::Chain_Fault{}; });

// The failed read is kept for the reader that gives up on the chain, which
// tells the user once; the details go to the trace.
void noteUnreadable(int record, int status) {
  Fault = {record, status};
  trcPrintf("chain read: record %d cannot be read (status %d)\n", record, status);
}

// The next word of the chain; -999 once a read has failed (the state stays
// failed until the word position is set again).
int takeWord() {
  ++S.wordPos;
  if (S.wordPos <= kDataWords) return S.buffer[S.wordPos];
  if (S.wordPos < kReadFailed) {
    if (S.wordPos == kReadStart + 1 || S.currentRecord != Trail.followed) {
      Trail.seen.clear();
      Fault = yv::store::Chain_Fault{};
    }
    const int record = S.currentRecord;
    if (seenBefore(record)) {
      noteUnreadable(record, 0);
      S.wordPos = kReadFailed;
      return kFillerWord;
    }
    int status = 0;
    readChainRecord(record, status, false);
    if (status == 0) {
      markSeen(record);
      S.lastRead = record;
      follow(S.buffer[kLinkWord]);
      S.wordPos = 1;
      return S.buffer[1];
    }
    noteUnreadable(record, status);
  }
  S.wordPos = kReadFailed;
  return kFillerWord;
}

void takeChars(int n, std::string& text, bool haveFirst, int first) {
  std::string out;
  out.reserve(static_cast<std::size_t>(4 * (n > 0 ? n : 0)));
  for (int k = 0; k < n; ++k) {
    const int w = (k == 0 && haveFirst) ? first : takeWord();
    out += wordText(w);
  }
  text = out;
}

double takeDouble() {
  const auto a = static_cast<std::uint32_t>(takeWord());
  const auto b = static_cast<std::uint32_t>(takeWord());
  const std::uint64_t bits =
      S.readHighFirst == 1 ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

}  // namespace

void Read_Chain_Word(int& word) { word = takeWord(); }
void Read_Chain_Chars(int n, std::string& text) { takeChars(n, text, false, 0); }
void Read_Chain_Chars_From(int n, std::string& text, int& word) { takeChars(n, text, true, word); }
void Read_Chain_Double(double& value) { value = takeDouble(); }

void Read_Store_Word(int& word) { word = takeWord(); }

void Read_Store_Word_At(int& word, int restart) {
  if (restart != 0 && S.wordPos < kReadFailed) {
    int status = 0;
    readChainRecord(S.lastRead, status, true);
    if (status != 0) {
      S.wordPos = kReadFailed;
      word = kFillerWord;
      return;
    }
    follow(S.buffer[kLinkWord]);
  }
  word = takeWord();
}

void Read_Chars4_Words(int n, std::string& text) { takeChars(n, text, false, 0); }
void Read_Chars4_Words_From(int n, std::string& text, int& word) { takeChars(n, text, true, word); }

void Read_Store_Real(double& value) {
  if (S.readDoubles == 1) {
    value = takeDouble();
    return;
  }
  const auto w = static_cast<std::uint32_t>(takeWord());
  float f = 0;
  std::memcpy(&f, &w, sizeof f);
  value = f;
}

namespace yv::store {
bool chainReadFailed() { return Store_File_State.wordPos >= kReadFailed; }

const Chain_Fault& lastChainFault() { return Fault; }

std::string chainFaultText() {
  const std::string r = "record " + std::to_string(Fault.record);
  if (Fault.record == 0) return "its records do not read as a drawing";
  if (Fault.record < 1) return "its record chain names record " + std::to_string(Fault.record);
  if (Fault.status == 0) return "its record chain runs back into " + r;
  if (Fault.status < 0) return r + " lies past the end of the file";
  return r + " cannot be read (status " + std::to_string(Fault.status) + ")";
}
}  // namespace yv::store
