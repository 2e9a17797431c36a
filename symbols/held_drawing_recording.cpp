// The pen colours a drawing read for a reference symbol brings along, kept
// in the instance's display list and applied again on replay.
#include "symbols/held_drawing_recording.h"

#include <cstdint>
#include <cstring>

#include "display/display_state.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/pen_attributes.h"
#include "symbols/display_list_codes.h"
#include "symbols/display_list_replay.h"

using namespace yv::list_code;

namespace {
// Two colour words in the bytes of one real.
double twoWords(const int* colours) {
  double v = 0.0;
  static_assert(sizeof v == 2 * sizeof(std::int32_t));
  std::memcpy(&v, colours, sizeof v);
  return v;
}
}  // namespace

void Record_Pen_Colours(const int* colours) {
  if (Display_State.recording == 0 || Display_List_State.items == nullptr) return;
  Record_Display_Item(kPenColours, twoWords(colours), twoWords(colours + 2), twoWords(colours + 4));
  constexpr int kPerRecord = kRecordBytes / static_cast<int>(sizeof(std::int32_t));
  for (int r = 0; r < kColourRecords; ++r) {
    std::int32_t record[kPerRecord];
    std::memcpy(record, colours + r * kPerRecord, sizeof record);
    Record_Display_Record(record);
  }
}

void Replay_Pen_Colours(Store_Handle store, int& item, int apply) {
  constexpr int kPerRecord = kRecordBytes / static_cast<int>(sizeof(std::int32_t));
  std::int32_t colours[kColourRecords * kPerRecord];
  for (int r = 0; r < kColourRecords; ++r) Get_Rec32(store, item + 1 + r, colours + r * kPerRecord);
  item += kColourRecords;
  if (apply == 0) return;
  // The next pen set goes to the device again in the new colours.
  Reset_Pen_Cache();
  for (int p = yv::kPenCount; p >= 1; --p) {
    if (colours[p - 1] == Pen_Colour_Table.colour[p - 1]) continue;
    Pen_Colour_Table.colour[p - 1] = colours[p - 1];
    int c = colours[p - 1];
    Define_Pen_Colour(p, c);
  }
}
