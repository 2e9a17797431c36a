// The text block records of one entity: made from an exchange record,
// written as text attributes and read back.
#include "symbols/editor_block_records.h"

#include <algorithm>
#include <cstddef>

#include "database/entity_class.h"
#include "symbols/editor_text_attributes.h"

namespace {

namespace eb = yv::editor_block;

void writeTexts(int cls, int entity, const yv::Block_Record_Texts& texts) {
  for (const auto& [number, text] : texts)
    Put_Text_Attribute(&entity, cls, number, text.c_str(), static_cast<int>(text.size()));
}

yv::Block_Record_Texts readTexts(int cls, int entity, int last) {
  yv::Block_Record_Texts texts;
  Layers_All_On();
  for (int number = eb::kMarker; number <= last; ++number)
    texts[number] = yv::blockAttributeText(cls, entity, number);
  Layers_Restore();
  return texts;
}

}  // namespace

void Write_Text_Record(const Text_Record* record, int symbol) {
  if (record == nullptr || record->present == 0) return;
  writeTexts(yv::kSymbolClass, symbol, yv::textRecordTexts(*record));
}

void Read_Text_Record(Text_Record* record, int symbol) {
  if (record == nullptr) return;
  *record = yv::parseTextRecord(readTexts(yv::kSymbolClass, symbol, eb::kSecondFont));
}

void Write_Border_Record(const Border_Record* record, int line) {
  if (record == nullptr || record->present == 0) return;
  writeTexts(yv::kLineClass, line, yv::borderRecordTexts(*record));
}

void Read_Border_Record(Border_Record* record, int line) {
  if (record == nullptr) return;
  *record = yv::parseBorderRecord(readTexts(yv::kLineClass, line, eb::kHead));
}

void Make_Text_Record(Text_Record* out, const Editor_Exchange_Record* record, int line_index,
                      int group, double x, double y) {
  Make_Text_Record(out, record, line_index, group, x, y, record != nullptr ? record->z : 0.0);
}

void Make_Text_Record(Text_Record* out, const Editor_Exchange_Record* record, int line_index,
                      int group, double x, double y, double z) {
  if (out == nullptr) return;
  *out = Text_Record{};
  if (record == nullptr || line_index < 0 ||
      static_cast<std::size_t>(line_index) >= record->lines.size())
    return;
  const yve::ExchangeLine& line = record->lines[static_cast<std::size_t>(line_index)];
  out->present = 1;
  out->version = eb::kVersion;
  out->group = group;
  out->line = line_index;
  if (line_index == 0) {
    out->x = x;
    out->y = y;
    out->z = z;
    out->has_z = 1;
    out->box_width = record->box_width;
    out->box_height = record->box_height;
    out->scale = record->scale;
    out->font_scale = record->font_scale;
    out->size_factor = record->script_ratio;
    out->word_wrap = record->word_wrap;
    out->show_box = record->show_box;
    out->spacing = record->spacing;
    out->default_font = record->default_font;
    out->default_font.position = 0;
  }
  out->paragraph = line.line_number;
  out->end_of_paragraph = line.last_in_paragraph != 0 ? 1 : 0;
  out->default_font_flag = line.default_format != 0 ? 1 : 0;
  if (out->default_font_flag == 0) out->own_font = line.format;
  const auto& flags = line.states.states;
  out->has_settings = std::any_of(flags.begin(), flags.end(), [](int v) { return v != 0; });
  out->settings = line.states;
  if (out->has_settings == 0) out->settings.states.fill(0);
  out->has_second_font = line.has_end_format ? 1 : 0;
  if (line.has_end_format) {
    out->second_font = line.end_format;
    out->second_settings = line.end_states;
  }
}

void Make_Border_Record(Border_Record* out, const Editor_Exchange_Record* record, int index,
                        int group) {
  if (out == nullptr) return;
  *out = Border_Record{};
  if (record == nullptr) return;
  out->present = 1;
  out->version = eb::kVersion;
  out->group = group;
  out->index = index;
  if (index == 0) {
    out->count = record->border;
    out->distance = record->border_distance;
    out->pen = record->border_pen;
    out->weight = record->border_thickness;
  }
}
