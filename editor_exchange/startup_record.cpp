#include "editor_exchange/startup_record.h"

namespace yve {

void read_startup_record(FieldReader& in, StartupSettings& s) {
  s.box_group = s.flags_group = s.font_group = false;
  s.background = 0;
  s.palette.clear();
  s.message_names.resize(kMessageCount);

  in.skip_to_field();
  s.output_path = in.read_text_field(kFieldTextSize);
  in.skip_past_field();
  in.skip_to_field();
  s.backup_path = in.read_text_field(kFieldTextSize);
  in.skip_past_field();
  in.skip_to_field();
  in.read_int_field(s.segment_limit);
  for (std::string& name : s.message_names) {
    in.skip_past_field();
    in.skip_to_field();
    name = in.read_text_field(kFieldTextSize);
  }

  in.skip_past_field();
  in.skip_to_field();
  if (in.field_has_group()) {
    in.skip_to_field();
    in.read_double_field(s.box_width);
    in.skip_past_field();
    in.skip_to_field();
    in.read_double_field(s.box_height);
    in.skip_past_field();
    s.box_group = true;
  }
  in.skip_past_field();
  in.skip_to_field();
  if (in.field_has_group()) {
    in.skip_to_field();
    s.word_wrap = in.read_flag_char(kFlagW);
    s.show_box = in.read_flag_char(kFlagB);
    in.skip_past_field();
    s.flags_group = true;
  }
  in.skip_past_field();
  in.skip_to_field();
  if (in.field_has_group()) {
    in.read_font_block(s.font);
    s.font_group = true;
  }

  in.skip_past_field();
  in.skip_to_field();
  in.skip_to_field();
  in.read_colour_field(s.background);

  in.skip_past_field();
  in.skip_to_field();
  int count = 0;
  in.read_int_field(count);
  in.skip_past_field();
  // Entries are taken as the file holds them: a count beyond the file's
  // entries allocates nothing for the missing ones.
  for (int i = 0; i < count && in.skip_to_field(); ++i) {
    Colour c = 0;
    in.read_colour_field(c);
    in.skip_past_field();
    s.palette.push_back(c);
  }
  in.skip_past_field();
}

void write_startup_record(std::FILE* file, const StartupSettings& s) {
  auto textField = [file](const std::string& text) {
    std::fputc('#', file);
    write_escaped(file, text);
    std::fputs("$\n", file);
  };
  textField(s.output_path);
  textField(s.backup_path);
  std::fprintf(file, "#%d$\n", s.segment_limit);
  for (int i = 0; i < kMessageCount; ++i)
    textField(i < static_cast<int>(s.message_names.size()) ? s.message_names[i] : "");
  std::fputc('#', file);
  if (s.box_group) std::fprintf(file, "#%.2lf$#%.2lf$", s.box_width, s.box_height);
  std::fputs("$\n#", file);
  if (s.flags_group)
    std::fprintf(file, "#%c%c$", flag_char(kFlagW, s.word_wrap), flag_char(kFlagB, s.show_box));
  std::fputs("$\n#", file);
  if (s.font_group) write_font_block(file, s.font);
  std::fputs("$\n##", file);
  write_colour_fields(file, s.background);
  std::fprintf(file, "$\n#%d$", static_cast<int>(s.palette.size()));
  for (Colour c : s.palette) {
    std::fputs("\n#", file);
    write_colour_fields(file, c);
    std::fputc('$', file);
  }
  std::fputc('$', file);
}

}  // namespace yve
