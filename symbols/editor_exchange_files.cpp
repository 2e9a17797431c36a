/*
 * Carries a text block between memory and the exchange file, leaving the layout itself to the yve
 * reader and writer. A pickup appends its lines first, then sets the head here, writes the record
 * and frees the lines. The valid flag that the head sets is what lets the write go ahead.
 */
#include "symbols/editor_exchange_files.h"

#include <algorithm>
#include <cstdio>

#include "base/host_path.h"

#include "symbols/editor_start_file.h"

namespace {
constexpr int kOldestVersion = 1;
constexpr double kPickupBox = 100.0;
constexpr double kScriptRatio = 0.58;
constexpr double kBorderDistance = 2.0;
}  // namespace

void Set_Pickup_Exchange_Head(Editor_Exchange_Record* record, int pen, bool one_layer, int layer,
                              double x, double y, double z) {
  Editor_Exchange_Record& r = *record;
  r.valid = true;
  r.flags = yve::kForEditor | yve::kSymbolsDeleted;
  r.version = yve::kExchangeVersion;
  r.box_width = r.box_height = kPickupBox;
  r.scale = r.font_scale = 1.0;
  r.script_ratio = kScriptRatio;
  r.word_wrap = r.show_box = 1;
  r.spacing = {1.0, 1.0};
  r.border = 0;
  r.border_distance = kBorderDistance;
  r.border_pen = pen;
  r.border_thickness = 0;
  // With strings from several layers these three flags are off, although x, y, z and layer are
  // still filled in below.
  r.has_placement = one_layer;
  r.placement_known = one_layer ? 1 : 0;
  r.group_known = 0;
  r.layer_known = one_layer ? 1 : 0;
  r.x = x;
  r.y = y;
  r.z = z;
  r.group = 0;
  r.layer = layer;
  r.pad_width = yv::kEditorColumnWidth;
}

void Read_Exchange_File(const char* path, Editor_Exchange_Record* record) {
  std::FILE* file = std::fopen(yv::hostFileName(path).c_str(), "r");
  if (file == nullptr) {
    *record = Editor_Exchange_Record{};
    // An invalid record makes a later Write_Exchange_File do nothing.
    record->valid = false;
    return;
  }
  yve::read_editor_text(file, *record);
  std::fclose(file);
}

void Write_Exchange_File(const char* path, Editor_Exchange_Record* record) {
  // Tested before the open, because mode "w" would already empty the existing file.
  if (!record->valid) return;
  std::FILE* file = std::fopen(yv::hostFileName(path).c_str(), "w");
  if (file == nullptr) return;
  // Stamped into the caller's record too, so a record read as version 1 goes out as the current
  // version.
  record->version = yve::kExchangeVersion;
  yve::write_editor_text(file, *record);
  std::fclose(file);
}

void Free_Exchange_Record(Editor_Exchange_Record* record) {
  record->lines.clear();
  record->lines.shrink_to_fit();
}

int Exchange_Version_Known(const Editor_Exchange_Record* record) {
  return record->version >= kOldestVersion && record->version <= yve::kExchangeVersion ? 1 : 0;
}

// A factor of 2 turns scale 1 into 2 and a line at 3, 4 into 6, 8; font_scale and the box size
// stay as they were.
void Scale_Exchange_Record(Editor_Exchange_Record* record, double factor) {
  record->scale *= factor;
  for (Exchange_Line& line : record->lines) {
    line.x *= factor;
    line.y *= factor;
  }
}

int Has_Line_Spacing_Flags(const Exchange_Line* line) {
  // Looks at the array only; the a and b values beside it do not count.
  const auto& flags = line->states.states;
  return std::any_of(flags.begin(), flags.end(), [](int v) { return v != 0; }) ? 1 : 0;
}
