#include "editor_exchange/exchange_record.h"

#include <cstring>
#include <type_traits>

namespace yve {
namespace {

void write_state_block(std::FILE* f, const StateBlock& s) {
  std::fputc('#', f);
  for (int v : s.states) std::fputc(flag_char(kFlagSD, v), f);
  std::fprintf(f, "$#%04d$#%04d$", s.a, s.b);
}

void write_line(std::FILE* f, const ExchangeLine& line, int version, int pad_width) {
  std::fputs("\n##", f);
  const int length = write_escaped(f, line.text);
  std::fputc('$', f);
  for (int i = length; i < pad_width; ++i) std::fputc(' ', f);
  std::fprintf(f, "#%010.6lf$#%010.6lf$", line.x, line.y);
  std::fprintf(f, "##%02d$#%c%c$$", line.line_number, flag_char(kFlagN, line.last_in_paragraph),
               flag_char(kFlagD, line.default_format));
  std::fputc('#', f);
  write_font_block(f, line.format);
  std::fputs("$#", f);
  write_state_block(f, line.states);
  std::fputs("$#", f);
  if (line.has_end_format) {
    std::fputc('#', f);
    write_font_block(f, line.end_format);
    std::fputs("$#", f);
    write_state_block(f, line.end_states);
    std::fputc('$', f);
  }
  std::fputc('$', f);
  if (version >= 2) {
    std::fputc('#', f);
    for (const ExchangeItem& item : line.items) {
      std::fprintf(f, "##%02d$#", item.number);
      write_escaped(f, item.text.substr(0, kItemTextSize - 1));
      std::fputs("$$", f);
    }
    std::fputc('$', f);
  }
  std::fputc('$', f);
}

void read_state_block(FieldReader& in, StateBlock& s) {
  in.skip_to_field();
  for (int& v : s.states) v = in.read_flag_char(kFlagSD);
  in.skip_past_field();
  in.skip_to_field();
  in.read_int_field(s.a);
  in.skip_past_field();
  in.skip_to_field();
  in.read_int_field(s.b);
  in.skip_past_field();
}

// A field holding one number: "#" value "$".
template <typename T>
void number_field(FieldReader& in, T& value) {
  in.skip_to_field();
  if constexpr (std::is_same_v<T, double>)
    in.read_double_field(value);
  else
    in.read_int_field(value);
  in.skip_past_field();
}

// One line after its opening "#"; false when the file ended inside it.
bool read_line(FieldReader& in, ExchangeLine& line, int version) {
  in.skip_to_field();
  line.text = in.read_text_field(kLineTextSize);
  in.skip_past_field();
  number_field(in, line.x);
  number_field(in, line.y);
  in.skip_to_field();
  number_field(in, line.line_number);
  in.skip_to_field();
  line.last_in_paragraph = in.read_flag_char(kFlagN);
  line.default_format = in.read_flag_char(kFlagD);
  in.skip_past_field();
  in.skip_past_field();
  in.skip_to_field();
  in.read_font_block(line.format);
  in.skip_past_field();
  in.skip_to_field();
  read_state_block(in, line.states);
  in.skip_past_field();
  in.skip_to_field();
  if (in.field_has_group()) {
    line.has_end_format = true;
    in.skip_to_field();
    in.read_font_block(line.end_format);
    in.skip_past_field();
    in.skip_to_field();
    read_state_block(in, line.end_states);
    in.skip_past_field();
  }
  in.skip_past_field();
  if (version >= 2) {
    in.skip_to_field();
    while (in.field_has_group() && in.skip_to_field()) {
      ExchangeItem item;
      number_field(in, item.number);
      in.skip_to_field();
      item.text = in.read_text_field(kItemTextSize);
      in.skip_past_field();
      in.skip_past_field();
      line.items.push_back(std::move(item));
    }
    in.skip_past_field();
  }
  in.skip_past_field();
  return !in.at_end();
}

}  // namespace

void write_editor_text(std::FILE* f, const ExchangeRecord& r) {
  if (!r.valid) return;
  std::fprintf(f, "#%s$", kExchangeMagic);
  std::fprintf(f, "\n##%d$$", r.flags);
  std::fprintf(f, "\n#%d$", r.version);
  std::fprintf(f, "\n#%.6lf$#%.6lf$", r.box_width, r.box_height);
  std::fprintf(f, "\n#%.6lf$#%.6lf$", r.scale, r.font_scale);
  std::fprintf(f, "\n#%.6lf$", r.script_ratio);
  std::fprintf(f, "\n#%c%c$", flag_char(kFlagW, r.word_wrap), flag_char(kFlagB, r.show_box));
  std::fputc('\n', f);
  for (double v : r.spacing) std::fprintf(f, "#%.2lf$", v);
  if (r.version >= 4)
    std::fprintf(f, "\n#%d$#%.2lf$#%d$#%d$", r.border, r.border_distance, r.border_pen,
                 r.border_thickness);
  std::fputs("\n#", f);
  if (r.has_placement) {
    std::fprintf(f, "#%c%c", flag_char(kFlagI, r.placement_known),
                 flag_char(kFlagD, r.group_known));
    if (r.version >= 3) std::fputc(flag_char(kFlagL, r.layer_known), f);
    std::fprintf(f, "$#%.6lf$#%.6lf$#%.6lf$#%d$", r.x, r.y, r.z, r.group);
    if (r.version >= 3) std::fprintf(f, "#%d$", r.layer);
  }
  std::fputs("$\n#", f);
  write_font_block(f, r.default_font);
  std::fputc('$', f);
  for (const ExchangeLine& line : r.lines) write_line(f, line, r.version, r.pad_width);
}

void read_editor_text(std::FILE* f, ExchangeRecord& r) {
  r = ExchangeRecord{};
  r.flags = 0;
  r.version = 0;
  r.scale = r.font_scale = 0;
  r.script_ratio = 0;
  r.default_font = FontBlock{};
  FieldReader in(f);
  in.skip_to_field();
  if (in.read_text_field(kFieldTextSize) != kExchangeMagic) return;
  r.valid = true;
  in.skip_past_field();
  in.skip_to_field();
  number_field(in, r.flags);
  in.skip_past_field();
  number_field(in, r.version);
  number_field(in, r.box_width);
  number_field(in, r.box_height);
  number_field(in, r.scale);
  number_field(in, r.font_scale);
  number_field(in, r.script_ratio);
  in.skip_to_field();
  r.word_wrap = in.read_flag_char(kFlagW);
  r.show_box = in.read_flag_char(kFlagB);
  in.skip_past_field();
  for (double& v : r.spacing) number_field(in, v);
  if (r.version >= 4) {
    number_field(in, r.border);
    number_field(in, r.border_distance);
    number_field(in, r.border_pen);
    number_field(in, r.border_thickness);
  }
  in.skip_to_field();
  if (in.field_has_group()) {
    r.has_placement = true;
    in.skip_to_field();
    r.placement_known = in.read_flag_char(kFlagI);
    r.group_known = in.read_flag_char(kFlagD);
    if (r.version >= 3) r.layer_known = in.read_flag_char(kFlagL);
    in.skip_past_field();
    number_field(in, r.x);
    number_field(in, r.y);
    number_field(in, r.z);
    number_field(in, r.group);
    if (r.version >= 3) number_field(in, r.layer);
  }
  in.skip_past_field();
  in.skip_to_field();
  in.read_font_block(r.default_font);
  in.skip_past_field();
  // One line per field until the file ends; a line the file ends inside is
  // kept as far as it was read.
  while (in.skip_to_field()) {
    ExchangeLine line;
    const bool whole = read_line(in, line, r.version);
    r.lines.push_back(std::move(line));
    if (!whole) break;
  }
}

}  // namespace yve
