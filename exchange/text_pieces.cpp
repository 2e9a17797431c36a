// The text in hand handed to the engine piece by piece, and the setters
// through which the multi-line layout hands each of its pieces over.
#include <string>

#include "exchange/import_item_state.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/text_codes.h"

namespace {
constexpr int kFirstCall = -1;
constexpr std::size_t kMaxText80 = 80;
}  // namespace

void rdwg_text_piece(std::string& buffer, int& length) {
  const Rdwg_Text_State_Record& t = Rdwg_Text_State;
  buffer.clear();
  const bool first = length == kFirstCall;
  length = 0;
  if (!first) return;
  if (rdwg_text_blank(t.text)) {
    // A blank text stays only as the holder of the entity's own data.
    if (Rdwg_Entity_Words.pendingRecord) buffer = " ";
  } else {
    buffer = t.text.substr(0, yv::text_state::kMaxPiece);
  }
  // The layout's kept and non-breaking blanks are blanks to the engine.
  for (char& c : buffer)
    if (c == yv::text_codes::kKeepBlank || c == yv::text_codes::kNoBreakBlank) c = ' ';
  length = static_cast<int>(buffer.size());
}

void rdwg_set_text_points(const double (&insertion)[3], const double (&alignment)[3]) {
  for (int i = 0; i < 3; ++i) {
    Rdwg_Text_State.insertion[i] = insertion[i];
    Rdwg_Text_State.alignment[i] = alignment[i];
  }
}

void rdwg_set_text_height(double height) { Rdwg_Text_State.height = height; }

void rdwg_set_text_height_width(double height, double widthFactor) {
  Rdwg_Text_State.height = height;
  Rdwg_Text_State.widthFactor = widthFactor;
}

void rdwg_set_justification(int horizontal, int vertical) {
  Rdwg_Text_State.hjust = horizontal;
  Rdwg_Text_State.vjust = vertical;
}

int rdwg_get_set_hjust(int flag, int value) {
  if (flag != 0) Rdwg_Text_State.hjust = value;
  return Rdwg_Text_State.hjust;
}

int rdwg_set_text(const std::string& text) {
  Rdwg_Text_State.text = text;
  return static_cast<int>(text.size()) + 1;
}

void rdwg_get_text80(std::string& buffer, int& length) {
  buffer = Rdwg_Text_State.text.substr(0, kMaxText80);
  length = static_cast<int>(buffer.size());
}

void rdwg_get_run_point(double (&point)[3]) {
  for (int i = 0; i < 3; ++i) point[i] = Rdwg_Text_State.runPoint[i];
}

void rdwg_set_run_point(const double (&point)[3]) {
  for (int i = 0; i < 3; ++i) Rdwg_Text_State.runPoint[i] = point[i];
}

// The run of high characters in a symbol file of their own is never
// switched on: nothing to re-register.
void rdwg_restore_symhigh() {}

void rdwg_clear_own_data() { Rdwg_Entity_Words.pendingRecord = 0; }
