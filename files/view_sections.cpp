// The view sections of the full layout: stored views, stored local axes,
// the symbol files' text settings and the trailer of names.
#include "files/view_sections.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "display/stored_views.h"
#include "files/drawing_chain.h"
#include "files/save_numbering.h"
#include "geometry/view_records.h"
#include "symbols/symbol_file_settings.h"

namespace yv::drawing {

namespace {

// Two words of four characters: the first 8 characters of a name travel with its view or axes, the
// remainder in the trailer.
constexpr int kLeadChars = 4 * kViewNameLeadWords;
constexpr int kSettingNameChars = 4 * kSettingNameWords;
constexpr int kMaxRecords = 10000;  // a count above this is no count

void putWord(int w) { UFILBF(w); }
void putReal(double d) { Put_Store_Double_U(d); }
void putChars(int words, const std::string& text) { Put_Store_Chars_U(words, text); }

// leadOf and restOf cut a name at the same place, so joining the two parts gives the full name
// again. The reader relies on this when it completes names from the trailer.
std::string leadOf(const FixedChars<kStoredNameChars>& name) {
  return name.str().substr(0, kLeadChars);
}
std::string restOf(const FixedChars<kStoredNameChars>& name) {
  return name.str().substr(kLeadChars);
}

int highestAxesSlot() {
  // A recorded value outside the table is brought into 0..kStoredAxesSlots before it serves as an
  // index limit. The scan below runs from the top and stops at the first named slot: with 2
  // recorded and a name in slot 5 the result is 5.
  int m = std::clamp(Stored_Axes_Names.highestSlot, 0, kStoredAxesSlots);
  // Slots filled above the recorded highest one are written too.
  for (int i = kStoredAxesSlots; i > m; --i)
    if (!trimmedRight(Stored_Axes_Names.names[i].view()).empty()) m = i;
  return m;
}

// A slot counts as used by its name alone; a name of blanks means an empty slot, whatever its
// matrix holds.
bool axesNamed(int slot) { return !trimmedRight(Stored_Axes_Names.names[slot].view()).empty(); }

// The chain being read: every read after a failure gives -999.
struct Reader {
  // Once set it stays set, so a caller may read a whole group of values and test it once at the
  // end.
  bool failed = false;
  // The count word readCounted took last; the next call overwrites it.
  int lastCount = 0;
  int word() {
    int w = 0;
    Read_Store_Word(w);
    if (store::chainReadFailed()) failed = true;
    return w;
  }
  double real() {
    double d = 0;
    Read_Store_Real(d);
    if (store::chainReadFailed()) failed = true;
    return d;
  }
  std::string chars(int words) {
    std::string t;
    Read_Chars4_Words(words, t);
    if (store::chainReadFailed()) failed = true;
    // Brings the text to exactly four characters a word, also after a short read, so that name
    // parts joined later keep their columns.
    t.resize(static_cast<std::size_t>(4 * words), ' ');
    return t;
  }
};

// The stored axes slots the last read of the views section filled (their
// names' words 3 to 8 come with the trailer).
std::vector<bool>& axesRead() {
  // Lives on between calls because readStoredViews sets the flags and readChainTrailer uses them
  // later. Slots count from 1, so element 0 stays unused.
  static std::vector<bool> read(kStoredAxesSlots + 1, false);
  return read;
}

void readView(Reader& r, Stored_View_Slot& v) {
  // Cleared first, so that anything the chain does not give, such as the area of an unflagged
  // view, has its cleared value.
  clearStoredView(v);
  v.name.set(r.chars(kViewNameLeadWords));
  v.xOrigin = r.real();
  v.yOrigin = r.real();
  const double scale = r.real();
  // The writer stores the scale negated, so 2.5 arrives as -2.5. Taking the magnitude accepts
  // either sign.
  v.xScale = scale < 0 ? -scale : scale;
  // Takes off the shift the writer added: an angle of 0.5 is stored as 100.5.
  v.angle = r.real() - kViewAngleShift;
  v.penOffMasks[0] = r.word();
  v.penOffMasks[1] = r.word();
  for (double& m : v.matrix) m = r.real();
  // The three vectors are interleaved by axis: eye, target and up for x, then for y, then for z.
  // The writer uses the same order.
  for (int j = 0; j < 3; ++j) {
    v.eye[j] = r.real();
    v.target[j] = r.real();
    v.up[j] = r.real();
  }
  v.eyeDistance = r.real();
  const int mode = r.word();
  // Mode 3 with an area is stored as 100003 and comes back as 3. Comparing with half the flag
  // instead of the whole one also recognises a small negative mode: -1 is stored as 99999.
  if (mode >= kFlaggedView / 2) {
    v.viewMode = mode - kFlaggedView;
    for (double& a : v.area) a = r.real();
    v.areaKind = r.word();
  } else {
    v.viewMode = mode;
  }
}

// Reads words until the trailer's marker (true) or the end of the chain.
bool skipToTrailer(Reader& r) {
  // The marker is consumed, so the next word read is the trailer's count of views. A failed read
  // ends the loop before its word is compared.
  for (int w = r.word(); !r.failed; w = r.word())
    if (w == kViewTrailerMarker) return true;
  return false;
}

// Ended covers the section's end word and a failed read alike; Bad is kept apart because the
// trailer may still be found after it.
enum class Counted { Ok, Ended, Bad };

// A count word of the settings: in lo..hi (kept in r.lastCount), the end of
// the section, or out of range (message 160).
Counted readCounted(Reader& r, int lo, int hi) {
  r.lastCount = r.word();
  if (r.failed || r.lastCount == kSectionEnd) return Counted::Ended;
  if (r.lastCount < lo || r.lastCount > hi) {
    Prompt_Message(kSettingsCountMessage);
    return Counted::Bad;
  }
  return Counted::Ok;
}

// The settings of each symbol file; false when the section ended without
// reaching the trailer.
bool readSymbolFileSettings(Reader& r) {
  // A count of 0 is valid: the loop then reads nothing and the trailer's marker must follow at
  // once.
  const Counted counted = readCounted(r, 0, kMaxRecords);
  // After a bad count the length of the remaining settings is unknown, so they are skipped as a
  // whole. The view and axes names can still be taken if the marker turns up.
  if (counted != Counted::Ok) return counted == Counted::Bad && skipToTrailer(r);
  // Copied out because the counts of reals and words inside the loop overwrite lastCount.
  const int files = r.lastCount;
  for (int k = 1; k <= files; ++k) {
    const std::string name = r.chars(kSettingNameWords);
    // Zeroed for each file, so a record with fewer reals or words than the slot holds leaves the
    // remainder at 0.
    Symbol_File_Settings_Slot slot{};
    const Counted reals = readCounted(r, kSettingRealsMin, kSettingRealsMax);
    if (reals != Counted::Ok) return reals == Counted::Bad && skipToTrailer(r);
    for (int i = 0; i < r.lastCount; ++i) {
      const double d = r.real();
      // Values beyond the slot's size are still read, to keep the place in the chain, and then
      // dropped.
      if (i < kSettingReals) slot.reals[i] = d;
    }
    const Counted words = readCounted(r, kSettingWordsMin, kSettingWordsMax);
    if (words != Counted::Ok) return words == Counted::Bad && skipToTrailer(r);
    for (int i = 0; i < r.lastCount; ++i) {
      const int w = r.word();
      if (i < kSettingWords) slot.words[i] = w;
    }
    slot.scaledHeight = r.word();
    slot.baseScale = r.real();
    slot.styleWord = r.word();
    // Tested before the slot is stored, so a record cut off in the middle never replaces a file's
    // settings.
    if (r.failed) return false;
    // Settings of a file the drawing does not have are dropped (they would
    // land on some other file's slot).
    const int entry = findSymbolFile(name);
    if (entry >= 1 && entry <= kSymbolFileSlots) Symbol_File_Settings.slots[entry] = slot;
  }
  // The word has to be read before failed is tested, since that read may set it; the order of the
  // two operands matters.
  return r.word() == kViewTrailerMarker && !r.failed;
}

}  // namespace

void writeStoredViews() {
  auto& t = Stored_View_Table;
  int views = 0;
  // Counted ahead of the loop because the number goes into the section's first word. With no named
  // view the whole part is left out, base word included.
  for (int i = 1; i <= kStoredViewSlots; ++i)
    if (storedViewNamed(t.slots[i])) ++views;
  if (views > 0) {
    putWord(kStoredViewsBase + views);
    for (int i = 1; i <= kStoredViewSlots; ++i) {
      Stored_View_Slot& v = t.slots[i];
      // Gaps are not kept: views in slots 2 and 5 are written one after the other and read back
      // into slots 1 and 2.
      if (!storedViewNamed(v)) continue;
      putChars(kViewNameLeadWords, leadOf(v.name));
      putReal(v.xOrigin);
      putReal(v.yOrigin);
      // The floor is written into the table as well as to the chain, so saving changes a slot
      // whose scale was 0 to 1e-6.
      if (v.xScale < kSmallestViewScale) v.xScale = kSmallestViewScale;
      putReal(-v.xScale);
      putReal(v.angle + kViewAngleShift);
      putWord(v.penOffMasks[0]);
      putWord(v.penOffMasks[1]);
      for (double m : v.matrix) putReal(m);
      for (int j = 0; j < 3; ++j) {
        putReal(v.eye[j]);
        putReal(v.target[j]);
        putReal(v.up[j]);
      }
      putReal(v.eyeDistance);
      if (v.areaKind != 0) {
        Prompt_Message(kOwnClipMessage);
        // The flag in the mode word tells the reader that the area and its kind follow; both must
        // be written whenever it is added.
        putWord(kFlaggedView + v.viewMode);
        for (double a : v.area) putReal(a);
        putWord(v.areaKind);
      } else {
        putWord(v.viewMode);
      }
    }
  }
  const int axes = highestAxesSlot();
  if (axes > 0) {
    putWord(kViewportsBase + axes);
    for (int i = 1; i <= axes; ++i) {
      // Unlike views, axes keep their slot numbers, so empty slots up to the highest used one need
      // a place holder. The reader always takes two words and goes on to the next slot when the
      // first is 0.
      if (!axesNamed(i)) {
        // An empty slot: no name and no matrix.
        putWord(0);
        putWord(0);
        continue;
      }
      putChars(kViewNameLeadWords, leadOf(Stored_Axes_Names.names[i]));
      // Names count their slots from 1, the matrices from 0.
      for (double m : Local_Axes_State.storedAxes[i - 1]) putReal(m);
    }
  }
  // Written even when there are neither views nor axes, since the reader accepts the section only
  // with this word at its end.
  putWord(kSectionEnd);
}

void writeSymbolFileSettings(int count) {
  putWord(count);
  for (int k = 1; k <= count; ++k) {
    // k is the file's number in the saved drawing; the name and the settings are looked up under
    // its present number.
    const int file = symbolFileOfNewIndex(k);
    std::string name(names::kNameChars, ' ');
    Get_Symbol_File_Name(file, name);
    int length = 0;
    Full_File_Name(name, length, names::kSymbolKind);
    putChars(kSettingNameWords, fixedField(name, kSettingNameChars));
    // A file number outside the table takes the settings of slot 0, so the record keeps its full
    // length and the count written above stays true.
    const Symbol_File_Settings_Slot& s =
        Symbol_File_Settings.slots[file >= 1 && file <= kSymbolFileSlots ? file : 0];
    // The count precedes the values and must stay within the range readSymbolFileSettings accepts,
    // here 19 within 15 to 30.
    putWord(kWrittenSettingReals);
    for (int i = 0; i < kWrittenSettingReals; ++i) putReal(s.reals[i]);
    putWord(kSettingWords);
    for (int w : s.words) putWord(w);
    putWord(s.scaledHeight);
    putReal(s.baseScale);
    putWord(s.styleWord);
  }
}

void writeViewTrailer() {
  putWord(kViewTrailerMarker);
  const auto& t = Stored_View_Table;
  int views = 0;
  for (int i = 1; i <= kStoredViewSlots; ++i)
    if (storedViewNamed(t.slots[i])) ++views;
  putWord(views);
  // Same test and same order as in writeStoredViews. The reader pairs the parts by position alone,
  // so no view may be named or emptied between the two calls.
  for (int i = 1; i <= kStoredViewSlots; ++i)
    if (storedViewNamed(t.slots[i])) putChars(kViewNameRestWords, restOf(t.slots[i].name));
  const int axes = highestAxesSlot();
  putWord(axes);
  // Here empty slots get a full name part too, not a short place holder, and the reader takes one
  // for each slot.
  for (int i = 1; i <= axes; ++i) putChars(kViewNameRestWords, restOf(Stored_Axes_Names.names[i]));
}

bool readStoredViews(bool take) {
  Reader r;
  int w = r.word();
  // The first word tells by its range which part follows: above the views' base it holds the
  // number of views, above the viewports' base the number of axes slots, and otherwise it must be
  // the end word.
  if (w > kStoredViewsBase && w < kViewportsBase) {
    const int views = w - kStoredViewsBase;
    if (take) clearStoredViews();
    for (int i = 1; i <= views && !r.failed; ++i) {
      Stored_View_Slot v{};
      readView(r, v);
      // Views beyond the table are read like the others but not stored, so the words after them
      // are still found.
      if (take && i <= kStoredViewSlots) Stored_View_Table.slots[i] = v;
    }
    // Limited to the table size; readChainTrailer completes names only up to this count.
    if (take) Stored_View_Table.count = std::min(views, kStoredViewSlots);
    w = r.word();
  }
  if (w > kViewportsBase && w < kViewportsBase + kMaxRecords) {
    const int axes = w - kViewportsBase;
    if (take) {
      clearStoredAxes();
      axesRead().assign(kStoredAxesSlots + 1, false);
    }
    for (int i = 1; i <= axes && !r.failed; ++i) {
      const int first = r.word();
      const int second = r.word();
      // The writer puts no matrix after an empty slot, so reading one here would shift everything
      // that follows.
      if (first == 0) continue;  // an empty slot
      const std::string name = store::wordText(first) + store::wordText(second);
      double m[kMatrixWords];
      for (double& d : m) d = r.real();
      if (take && i <= kStoredAxesSlots) {
        // Marks the slot as filled by this chain, which is what lets the trailer add to its name
        // later.
        axesRead()[static_cast<std::size_t>(i)] = true;
        Stored_Axes_Names.names[i].set(name);
        std::copy(m, m + kMatrixWords, Local_Axes_State.storedAxes[i - 1]);
      }
    }
    if (take) Stored_Axes_Names.highestSlot = std::min(axes, kStoredAxesSlots);
    w = r.word();
  }
  // Failure is tested besides the end word, so that a chain breaking off here does not pass for a
  // complete section.
  return w == kSectionEnd && !r.failed;
}

void readChainTrailer(bool takeNames) {
  Reader r;
  int w = r.word();
  // One word other than the marker is tolerated in front of it; if the second word does not match
  // either, the chain is taken to have no settings.
  if (w != kSymbolSettingsMarker && !r.failed) w = r.word();
  if (w != kSymbolSettingsMarker || r.failed) return;
  if (!readSymbolFileSettings(r)) return;
  // Both ways in which readSymbolFileSettings returns true have consumed the trailer's marker, so
  // the count of views is next.
  const int views = r.word();
  if (r.failed || views < 0 || views > kMaxRecords) return;
  for (int i = 1; i <= views; ++i) {
    const std::string rest = r.chars(kViewNameRestWords);
    if (r.failed) return;
    if (takeNames && i <= Stored_View_Table.count) {
      Stored_View_Slot& v = Stored_View_Table.slots[i];
      // Keeps the 8 characters read with the view and replaces those behind them. This needs
      // readStoredViews(true) to have filled the table before.
      v.name.set(leadOf(v.name) + rest);
    }
  }
  const int axes = r.word();
  if (r.failed || axes < 0 || axes > kMaxRecords) return;
  for (int i = 1; i <= axes; ++i) {
    const std::string rest = r.chars(kViewNameRestWords);
    if (r.failed) return;
    // A slot this chain did not fill keeps its name; its part is read only to reach the next one.
    if (takeNames && i <= kStoredAxesSlots && axesRead()[static_cast<std::size_t>(i)])
      Stored_Axes_Names.names[i].set(leadOf(Stored_Axes_Names.names[i]) + rest);
  }
}

}  // namespace yv::drawing
