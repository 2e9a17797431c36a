#pragma once
// The records that make symbol strings and border lines one text block of
// the editor: text attributes 270 to 277 on each text and 270 to 272 on
// each border line, their parsed forms, and how they are made from an
// exchange record and written to and read from an entity.
#include <array>
#include <map>
#include <string>

#include "editor_exchange/exchange_record.h"

using Editor_Exchange_Record = yve::ExchangeRecord;

namespace yv::editor_block {
inline constexpr int kMarker = 270, kIdentity = 271, kHead = 272, kDefaultFont = 273,
                     kBoxSpacing = 274, kOwnFont = 275, kSettings = 276, kSecondFont = 277;
inline constexpr const char* kTextMarker = "Yorvane_Editor_Text";
inline constexpr const char* kLineMarker = "Yorvane_Editor_Line";
inline constexpr int kVersion = 1;
inline constexpr int kFaceChars = 31;
// A font of a record before anything is read into it: every value 0.
inline yve::FontBlock zeroedFont() {
  yve::FontBlock f;
  f.face[0] = '\0';
  f.size = 0;
  f.pen = 0;
  return f;
}
}  // namespace yv::editor_block

// The parsed records of one text of a block (all zero when not present).
struct Text_Record {
  int present = 0;
  int version = 0, group = 0, line = 0;
  // The block's head, on line 0 only. has_z: record 272 carried the
  // insertion z (records written before it was kept do not).
  double x = 0, y = 0, z = 0;
  int has_z = 0;
  double box_width = 0, box_height = 0, scale = 0, font_scale = 0, size_factor = 0;
  int word_wrap = 0, show_box = 0;
  std::array<double, 9> spacing{};
  yve::FontBlock default_font = yv::editor_block::zeroedFont();
  // The line itself.
  int paragraph = 0, end_of_paragraph = 0, default_font_flag = 0;
  yve::FontBlock own_font = yv::editor_block::zeroedFont();
  int has_settings = 0;
  yve::StateBlock settings{};  // the nine setting flags and numbers A and B
  int has_second_font = 0;
  yve::FontBlock second_font = yv::editor_block::zeroedFont();
  yve::StateBlock second_settings{};
};

// The parsed records of one border line of a block.
struct Border_Record {
  int present = 0;
  int version = 0, group = 0, index = 0;
  int count = 0;  // on index 0 only
  double distance = 0;
  int pen = 0, weight = 0;
};

void Write_Text_Record(const Text_Record* record, int symbol);
void Read_Text_Record(Text_Record* record, int symbol);
void Write_Border_Record(const Border_Record* record, int line);
void Read_Border_Record(Border_Record* record, int line);

// The records of line line_index of the exchange record for a block of that
// group inserted at (x, y); the z kept with them is the record's. A line
// index outside the record's lines gives a record that is not present.
void Make_Text_Record(Text_Record* out, const Editor_Exchange_Record* record, int line_index,
                      int group, double x, double y);
void Make_Text_Record(Text_Record* out, const Editor_Exchange_Record* record, int line_index,
                      int group, double x, double y, double z);
void Make_Border_Record(Border_Record* out, const Editor_Exchange_Record* record, int index,
                        int group);

namespace yv {
// The record texts by attribute number, as written and as read back.
using Block_Record_Texts = std::map<int, std::string>;
Block_Record_Texts textRecordTexts(const Text_Record& record);
Block_Record_Texts borderRecordTexts(const Border_Record& record);
// The parsed form of record texts; an absent or damaged text leaves the
// values it would have given 0.
Text_Record parseTextRecord(const Block_Record_Texts& texts);
Border_Record parseBorderRecord(const Block_Record_Texts& texts);
}  // namespace yv
