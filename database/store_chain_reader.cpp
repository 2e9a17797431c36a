#include <cstdint>
#include <cstring>
#include <string>

#include "console/prompt_line.h"
#include "database/store_chain.h"
#include "database/store_file.h"

using namespace yv::store;

namespace {

auto& S = Store_File_State;

// The next word of the chain; -999 once a read has failed (the state stays
// failed until the word position is set again).
int takeWord(bool showStatus) {
  ++S.wordPos;
  if (S.wordPos <= kDataWords) return S.buffer[S.wordPos];
  if (S.wordPos < kReadFailed) {
    const int record = S.currentRecord;
    int status = 0;
    readRecord(S.unit, record, S.buffer, status);
    if (status == 0) {
      S.lastRead = record;
      const int link = S.buffer[kLinkWord];
      S.currentRecord = link < 0 ? -link : link;
      S.wordPos = 1;
      return S.buffer[1];
    }
    Prompt_Message_Text(kReadErrorMessage, std::to_string(record),
                        static_cast<int>(std::to_string(record).size()));
    if (showStatus) {
      const std::string st = std::to_string(status);
      Prompt_Message_Text(kIoStatusMessage, st, static_cast<int>(st.size()));
    }
  }
  S.wordPos = kReadFailed;
  return kFillerWord;
}

void takeChars(int n, std::string& text, bool showStatus, bool haveFirst, int first) {
  std::string out;
  out.reserve(static_cast<std::size_t>(4 * (n > 0 ? n : 0)));
  for (int k = 0; k < n; ++k) {
    const int w = (k == 0 && haveFirst) ? first : takeWord(showStatus);
    out += wordText(w);
  }
  text = out;
}

double takeDouble(bool showStatus) {
  const auto a = static_cast<std::uint32_t>(takeWord(showStatus));
  const auto b = static_cast<std::uint32_t>(takeWord(showStatus));
  const std::uint64_t bits =
      S.readHighFirst == 1 ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

}  // namespace

void Read_Chain_Word(int& word) { word = takeWord(false); }
void Read_Chain_Chars(int n, std::string& text) { takeChars(n, text, false, false, 0); }
void Read_Chain_Chars_From(int n, std::string& text, int& word) {
  takeChars(n, text, false, true, word);
}
void Read_Chain_Double(double& value) { value = takeDouble(false); }

void Read_Store_Word(int& word) { word = takeWord(true); }

void Read_Store_Word_At(int& word, int restart) {
  if (restart != 0 && S.wordPos < kReadFailed) {
    int status = 0;
    readRecord(S.unit, S.lastRead, S.buffer, status);
    if (status != 0) {
      S.wordPos = kReadFailed;
      word = kFillerWord;
      return;
    }
    const int link = S.buffer[kLinkWord];
    S.currentRecord = link < 0 ? -link : link;
  }
  word = takeWord(true);
}

void Read_Chars4_Words(int n, std::string& text) { takeChars(n, text, true, false, 0); }
void Read_Chars4_Words_From(int n, std::string& text, int& word) {
  takeChars(n, text, true, true, word);
}

void Read_Store_Real(double& value) {
  if (S.readDoubles == 1) {
    value = takeDouble(true);
    return;
  }
  const auto w = static_cast<std::uint32_t>(takeWord(true));
  float f = 0;
  std::memcpy(&f, &w, sizeof f);
  value = f;
}

namespace yv::store {
bool chainReadFailed() { return Store_File_State.wordPos >= kReadFailed; }
}  // namespace yv::store
