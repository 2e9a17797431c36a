/*
 * Builds the settings the editor starts with and writes them to disk. Editor_Open fills a record,
 * writes it and only then starts the editor, whose command line names the written file.
 */
#include "symbols/editor_start_file.h"

#include <cstdio>

#include "base/host_path.h"
#include "graphics/palette_colours.h"
#include "graphics/pen_state.h"
#include "gui/main_window_proc.h"

namespace {
constexpr double kBoxWidth = 100.0, kBoxHeight = 50.0;
constexpr int kFontSize = 12;
}  // namespace

void Fill_Start_Record(Editor_Start_Record* record, const std::string& exchange_path,
                       const std::string& backup_path) {
  Editor_Start_Record& r = *record;
  // Clears whatever the caller's record held, so fields not set below have their defaults.
  r = Editor_Start_Record{};
  r.output_path = exchange_path;
  r.backup_path = backup_path;
  r.segment_limit = yv::kEditorColumnWidth;
  r.message_names.assign(gxEditorMessageNames, gxEditorMessageNames + kEditorMessageCount);
  r.box_group = true;
  r.box_width = kBoxWidth;
  r.box_height = kBoxHeight;
  r.flags_group = true;
  r.word_wrap = r.show_box = 1;
  r.font_group = true;
  r.font = Editor_Font_Block{};
  yve::set_face(r.font, "Arial");
  r.font.size = kFontSize;
  r.font.pen = Pen_State.chosenPen;
  r.font.width_factor = 1.0;
  r.background = paletteColour(0);
  r.palette.clear();
  // Indices 0 to 63 stand for pens 1 to 64, so the order of the entries tells which pen a colour
  // belongs to.
  for (int n = 0; n < yv::kEditorPenColours; ++n) r.palette.push_back(penColourOrFirst(n));
}

void Write_Start_File(const Editor_Start_Record* record, const char* path) {
  std::FILE* file = std::fopen(yv::hostFileName(path).c_str(), "w");
  if (file == nullptr) return;
  yve::write_startup_record(file, *record);
  std::fclose(file);
}
