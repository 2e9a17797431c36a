// The words of a composed drawing's chain, written and read back.
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/pen_maps.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "files/composed_drawing.h"

namespace yv::composition {
namespace {

auto& S = Store_File_State;
constexpr int kWordChars = 4;

// Cuts whole four-character words out of a text, counting from 0: from 2, count 1 gives characters
// 8 to 11. A start at or past the end gives an empty text.
std::string wordsOf(const std::string& text, int from, int count) {
  const auto at = static_cast<std::size_t>(kWordChars * from);
  return at < text.size() ? text.substr(at, static_cast<std::size_t>(kWordChars * count))
                          : std::string{};
}

// Sets how the reals of one chain are stored, for as long as it is read.
class RealForm {
 public:
  // The earlier settings are kept so that the destructor puts them back however the reading ends;
  // a copy would restore them a second time, hence no copying.
  RealForm(int doubles, int highFirst) : doubles_(S.readDoubles), highFirst_(S.readHighFirst) {
    S.readDoubles = doubles;
    S.readHighFirst = highFirst;
  }
  ~RealForm() {
    S.readDoubles = doubles_;
    S.readHighFirst = highFirst_;
  }
  RealForm(const RealForm&) = delete;
  RealForm& operator=(const RealForm&) = delete;

 private:
  int doubles_, highFirst_;
};

int word() {
  int w = 0;
  Read_Store_Word(w);
  return w;
}

std::string chars(int n) {
  std::string t;
  Read_Chars4_Words(n, t);
  return t;
}

// Infinity and NaN count as unreadable, so they never reach the sheet size or a placement.
bool real(double& v) {
  Read_Store_Real(v);
  return std::isfinite(v);
}

// A path count word: 16, 32 or 64 text words, or an older chain's fixed
// shorter path of fewer than 16 words.
bool validPathWords(int c) {
  // The sign only tells whether view name words follow, so the size alone is checked.
  const int a = std::abs(c);
  return a <= kShortPaths || a == kMediumPaths || a == kLongPaths;
}

// The not-drawn byte is accepted as a second spelling of -1; readBody turns it into -1.
bool validPen(int p) {
  return (p >= -1 && p < yv::pen_maps::kPens) || p == yv::pen_maps::kNotDrawnByte;
}

// True when the chain has no further word: the buffer holds the chain's last
// record and every data word of it was taken.
bool chainEnded() {
  // A position from kReadFailed upwards means a failed read, not a proper end, and is excluded
  // here.
  return S.wordPos >= yv::store::kDataWords && S.wordPos < yv::store::kReadFailed &&
         S.buffer[yv::store::kMarkerWord] == yv::store::kChainEndMarker;
}

// Collects a whole chain before the shared table is touched. Placements and pen rows count from 1;
// row 0 is unused.
struct ReadResult {
  Sub_Drawing_Table_Record table;
  int pens[kSlots + 1][yv::pen_maps::kPens];
};

// Reads the words after the version word and the paper code; false on a
// word no composition holds or a failed read.
bool readBody(ReadResult& r) {
  // The order of reads must mirror writeChain word for word, since nothing in the chain labels its
  // fields.
  Sub_Drawing_Table_Record& t = r.table;
  if (!real(t.sheetWidth) || !real(t.sheetHeight)) return false;
  t.count = word();
  t.penLabelCount = word();
  // The counts are checked before they drive the loops, which index fixed arrays by them.
  if (t.count < 0 || t.count > kSlots || t.penLabelCount < 0 || t.penLabelCount > kPenLabels)
    return false;
  bool viewWords[kSlots + 1] = {};
  for (int k = 1; k <= t.count; ++k) {
    Sub_Drawing_Placement& p = t.placements[k];
    const int c = word();
    if (!validPathWords(c)) return false;
    p.storePath = yv::fixedField(yv::trimmedRight(chars(std::abs(c))), kPathChars);
    // A negative path count says that two view name words follow. writeChain always writes it
    // negative; with a positive count the view name stays blank.
    viewWords[k] = c < 0;
    std::string view = viewWords[k] ? chars(kLeadNameWords) : std::string{};
    std::string name = chars(kLeadNameWords);
    p.viewName = yv::fixedField(view, kNameChars);
    p.name = yv::fixedField(name, kNameChars);
    const int placement = word();
    const int magnitude = std::abs(placement);
    // -300950 gives view code 3 and placement code -950: the sign belongs to the placement code
    // alone.
    p.viewCode = magnitude / kViewCodeFactor;
    p.placementCode = placement < 0 ? -(magnitude % kViewCodeFactor) : magnitude % kViewCodeFactor;
    if (p.viewCode > kHighestViewCode) return false;
    for (double& v : p.values)
      if (!real(v)) return false;
    // The test uses the signed code, so 950 is followed by pen words and -950 is not. The writer
    // applies the same test; a difference would shift every later word.
    if (p.placementCode > kOwnPensAbove) {
      for (int& pen : r.pens[k]) {
        pen = word();
        if (!validPen(pen)) return false;
        if (pen == yv::pen_maps::kNotDrawnByte) pen = -1;
      }
    }
  }
  for (int j = 1; j <= t.penLabelCount; ++j) t.penLabels[j] = chars(kPenLabelWords);
  if (yv::store::chainReadFailed()) return false;
  // The further name words are absent from older chains.
  if (t.count == 0 || chainEnded()) return true;
  // Three placements expect 36 here. Another value means the further name words are not taken, and
  // the chain still counts as read with the short names unless the read itself failed.
  if (word() != t.count * kTailWordsPerPlacement) return !yv::store::chainReadFailed();
  constexpr int kRestWords = kNameWords - kLeadNameWords;
  for (int k = 1; k <= t.count; ++k) {
    Sub_Drawing_Placement& p = t.placements[k];
    // The first two words, eight characters, are kept from the earlier pass and the rest appended
    // in the writer's alternating order, view name before name.
    std::string view = wordsOf(p.viewName, 0, kLeadNameWords);
    std::string name = wordsOf(p.name, 0, kLeadNameWords);
    for (int i = 0; i < kRestWords; ++i) {
      view += chars(1);
      name += chars(1);
    }
    p.viewName = yv::fixedField(view, kNameChars);
    p.name = yv::fixedField(name, kNameChars);
  }
  return !yv::store::chainReadFailed();
}

}  // namespace

// 64 characters fit 16 words, 65 need 32, and anything above 128 gets 64.
int pathWords(int length) {
  if (length <= kShortPaths * kWordChars) return kShortPaths;
  if (length <= kMediumPaths * kWordChars) return kMediumPaths;
  return kLongPaths;
}

void writeChain() {
  const Sub_Drawing_Table_Record& t = Sub_Drawing_Table;
  // High half first is what readChain assumes for version 970; the two must agree or the doubles
  // come back wrong.
  S.realsHighFirst = 1;
  UFILBF(kChainVersion);
  Put_Store_Chars_U(1, t.paperCode);
  Put_Store_Double_U(t.sheetWidth);
  Put_Store_Double_U(t.sheetHeight);
  UFILBF(t.count);
  UFILBF(t.penLabelCount);
  for (int k = 1; k <= t.count; ++k) {
    const Sub_Drawing_Placement& p = t.placements[k];
    const std::string path(yv::trimmedRight(p.storePath));
    const int w = pathWords(static_cast<int>(path.size()));
    UFILBF(-w);
    Put_Store_Chars_U(w, path);
    Put_Store_Chars_U(kLeadNameWords, p.viewName);
    Put_Store_Chars_U(kLeadNameWords, p.name);
    // View code 3 with placement code -950 makes 300950, stored as -300950. The sign is put on
    // after adding, so the two parts can be separated again.
    const int sum = std::abs(p.placementCode) + kViewCodeFactor * p.viewCode;
    UFILBF(p.placementCode < 0 ? -sum : sum);
    for (double v : p.values) Put_Store_Double_U(v);
    if (p.placementCode > kOwnPensAbove) {
      int map[yv::pen_maps::kPens];
      Get_Sub_Drawing_Pen_Map(k, map);
      for (int pen : map) UFILBF(pen);
    }
  }
  for (int j = 1; j <= t.penLabelCount; ++j) Put_Store_Chars_U(kPenLabelWords, t.penLabels[j]);
  UFILBF(t.count * kTailWordsPerPlacement);
  for (int k = 1; k <= t.count; ++k) {
    const Sub_Drawing_Placement& p = t.placements[k];
    for (int i = kLeadNameWords; i < kNameWords; ++i) {
      Put_Store_Chars_U(1, wordsOf(p.viewName, i, 1));
      Put_Store_Chars_U(1, wordsOf(p.name, i, 1));
    }
  }
  UFLBUF();
}

// Everything is read into a local result and copied to the shared table and pen maps only after
// success, which is how a refused chain leaves them unchanged.
int readChain() {
  const int first = S.currentRecord;
  ReadResult r;
  for (int k = 1; k <= kSlots; ++k) {
    // Each pen starts mapped to itself, so placements without pen words of their own, and slots
    // past the count, end with the plain mapping.
    for (int p = 0; p < yv::pen_maps::kPens; ++p) r.pens[k][p] = p;
    // The new table replaces the old one whole, so the store paths of slots the chain does not
    // fill, and the composing flag, are carried over first.
    r.table.placements[k].storePath = Sub_Drawing_Table.placements[k].storePath;
  }
  r.table.composing = Sub_Drawing_Table.composing;
  bool ok = false;
  {
    const int lead = word();
    int doubles = 1, highFirst = 1;
    int code = lead;
    // 500 means single reals and 510 doubles with the low half first, each followed by the paper
    // code; 970 means doubles with the high half first. A word below 510 other than 500, or above
    // 9999, is itself the paper code.
    if (lead == kSingleRealsVersion) {
      doubles = 0;
      code = word();
    } else if (lead < kLowFirstVersion || lead > kHighestVersionWord) {
      doubles = 0;  // the first word is the paper code itself
    } else {
      highFirst = lead == kLowFirstVersion ? 0 : 1;
      code = word();
    }
    r.table.paperCode = yv::store::wordText(code);
    // Must be in place before readBody takes its first real, the sheet width.
    const RealForm form(doubles, highFirst);
    ok = !yv::store::chainReadFailed() && readBody(r);
  }
  if (!ok) {
    const std::string rec = std::to_string(first);
    Prompt_Message_Text(kUnreadableMessage, rec, static_cast<int>(rec.size()));
    return 1;
  }
  // These come from the store being read, not from the chain.
  r.table.homeFolder = folderOf(yv::store::currentStorePath());
  r.table.homeStore = yv::store::currentStorePath();
  Sub_Drawing_Table = r.table;
  for (int k = 1; k <= kSlots; ++k) Put_Sub_Drawing_Pen_Map(k, r.pens[k]);
  return 0;
}

}  // namespace yv::composition
