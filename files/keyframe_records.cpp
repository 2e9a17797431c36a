/*
 * Moves keyframe rows and trails between the shared Keyframe_Table and a symbol's attributes. The
 * writers store what the table holds, the readers refill it, and the clearers blank the attributes
 * and reset the table's count. Rows and trails share one marker attribute, without which the
 * readers take nothing from the attributes. Rows may also come from the older form in the symbol
 * record, which goes first when present.
 */
#include "solids/animation_keyframes.h"

#include <cstring>
#include <string>

#include "attributes/nga.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "solids/animation_texts.h"
#include "solids/keyframe_fields.h"

YV_ENGINE_RECORD(Animation_Keyframes, Keyframe_Table);

namespace {

namespace an = yv::animation;
constexpr int kTrailCount = 92, kFirstTrail = 93, kRowCount = 103;
constexpr int kOldRowWords = 32, kOldAngleWords = 36, kOldRows = 4;
constexpr int kFirstKindWord = 30, kLastKindWord = 47;
constexpr int kPackedReference = 500000, kPackedMode = 1000000;
constexpr int kRowDoesNotRead = 4078, kTrailDoesNotRead = 4079;

std::string attribute(int symbol, int code) {
  std::string text;
  int length = 0;
  Get_NGA(yv::kSymbolClass, symbol, code, text, length);
  return length > 0 ? text.substr(0, static_cast<std::size_t>(length)) : std::string();
}

void put(int symbol, int code, const std::string& text) {
  Put_NGA(yv::kSymbolClass, symbol, code, text, static_cast<int>(text.size()));
}

bool marked(int symbol) { return an::trimmed(attribute(symbol, an::kMarker)) == an::kMarkerText; }

// The count of attribute `code`: a left-justified integer of 1 to 10.
int countOf(int symbol, int code) {
  int n = 0;
  if (!an::readCount(attribute(symbol, code), n)) return 0;
  return n;
}

// Old drawings keep up to four rows in the symbol record: packed reference
// words 32-35 and their angles as single-precision values in words 36-47.
bool hasOldRows(const Symbol_Record& r) { return r.w[kOldRowWords] != 0; }

void convertOldRows(const Symbol_Record& r, Animation_Keyframes& table) {
  table.rowCount = 0;
  for (int i = 0; i < kOldRows; ++i) {
    const int word = r.w[kOldRowWords + i];
    if (word == 0) break;
    Keyframe_Row row;
    // A positive word packs three values: 1500123 gives reference 123, mode 1 and path kind 1. A
    // negative word is the reference itself, and mode and path kind keep their defaults.
    if (word > 0) {
      row.reference = word % kPackedReference;
      row.mode = word / kPackedMode;
      row.pathKind = (word % kPackedMode) / kPackedReference;
    } else {
      row.reference = word;
    }
    for (int k = 0; k < 3; ++k) {
      float angle = 0.0f;
      // The words hold the bits of a float, so they are copied rather than converted; i = 1 takes
      // words 39 to 41.
      std::memcpy(&angle, &r.w[kOldAngleWords + 3 * i + k], sizeof angle);
      row.angles[k] = angle;
    }
    table.rows[table.rowCount++] = row;
  }
}

}  // namespace

void Write_Keyframes(int symbol) {
  Load_Symbol(symbol);
  // Old words left in place would win over the attributes at the next read, so they go even when
  // the table is empty.
  if (hasOldRows(Current.symbol.rec)) {
    for (int i = kFirstKindWord; i <= kLastKindWord; ++i) Current.symbol.rec.w[i] = 0;
    Put_Symbol(symbol);
  }
  const Animation_Keyframes& t = Keyframe_Table;
  if (t.rowCount <= 0) return;
  put(symbol, an::kMarker, an::kMarkerText);
  put(symbol, kRowCount, std::to_string(t.rowCount));
  // Slots past rowCount are blanked, so that rows of a longer earlier save do not linger.
  for (int i = 0; i < kMaxKeyframeRows; ++i)
    put(symbol, an::kFirstRow + i,
        i < t.rowCount ? std::string(yv::trimmedRight(an::rowText(t.rows[i]))) : "");
}

void Read_Keyframes(int symbol) {
  Animation_Keyframes& t = Keyframe_Table;
  t.rowCount = 0;
  for (Keyframe_Row& row : t.rows) row = Keyframe_Row{};
  Load_Symbol(symbol);
  if (hasOldRows(Current.symbol.rec)) {
    convertOldRows(Current.symbol.rec, t);
    return;
  }
  if (!marked(symbol)) return;
  const int count = countOf(symbol, kRowCount);
  for (int i = 0; i < count; ++i) {
    const std::string text = attribute(symbol, an::kFirstRow + i);
    // Blank rows are skipped and the rest close up, so rowCount can end below the stored count.
    if (an::trimmed(text).empty()) continue;
    Keyframe_Row row;
    if (!an::readRow(text, row)) {
      // The rows read before the bad one stay in the table.
      Show_Message_Int(kRowDoesNotRead, symbol);
      return;
    }
    t.rows[t.rowCount++] = row;
  }
}

void Clear_Keyframes(int symbol) {
  for (int i = an::kFirstRow; i <= an::kLastRow; ++i)
    if (!attribute(symbol, i).empty()) put(symbol, i, "");
  Keyframe_Table.rowCount = 0;
  for (Keyframe_Row& row : Keyframe_Table.rows) row = Keyframe_Row{};
}

void Write_Trails(int symbol) {
  const Animation_Keyframes& t = Keyframe_Table;
  put(symbol, an::kMarker, an::kMarkerText);
  // Unlike the row count, a count of 0 is stored too; countOf reads it back as none.
  put(symbol, kTrailCount, std::to_string(t.trailCount));
  for (int i = 0; i < kMaxTrails; ++i)
    put(symbol, kFirstTrail + i,
        i < t.trailCount ? std::string(yv::trimmedRight(an::trailText(t.trails[i]))) : "");
}

void Read_Trails(int symbol) {
  Animation_Keyframes& t = Keyframe_Table;
  t.trailCount = 0;
  if (!marked(symbol)) return;
  const int count = countOf(symbol, kTrailCount);
  for (int i = 0; i < count; ++i) {
    const std::string text = attribute(symbol, kFirstTrail + i);
    if (an::trimmed(text).empty()) continue;
    Trail_Row trail;
    if (!an::readTrail(text, trail)) {
      Show_Message_Int(kTrailDoesNotRead, symbol);
      return;
    }
    t.trails[t.trailCount++] = trail;
  }
}

void Clear_Trails(int symbol) {
  // Starts at the count attribute, which sits just before the first trail, so count and trails are
  // blanked together.
  for (int i = kTrailCount; i < kFirstTrail + kMaxTrails; ++i)
    if (!attribute(symbol, i).empty()) put(symbol, i, "");
  Keyframe_Table.trailCount = 0;
}
