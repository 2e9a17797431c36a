#include "output/save_jpg_command.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/text_window.h"
#include "base/tracing.h"
#include "graphics/device_records.h"
#include "graphics/window_area_picture.h"
#include "gui/window_table.h"
#include "output/yvdll_binding.h"
#include "printlib/yvdll_records.h"

namespace {
constexpr int kPresetQuality = 90;

// The writer leaves no partial file behind; the user learns which file is
// missing.
void reportNotWritten(const char* name) {
  const std::string line = std::string("The JPEG file cannot be written: ") + name;
  Write_Text_Window_Line(line, static_cast<int>(line.size()));
}
}  // namespace

void yv::saveJpgPictureSize(int areaWidth, int areaHeight, int& width, int& height) {
  // Whole groups of four pixels across, as the device bitmap is made.
  width = areaWidth > 4 ? (areaWidth - 4) / 4 * 4 : 0;
  height = areaHeight > 4 ? areaHeight - 4 : 0;
}

void yvSaveJpg() {
  ctracePrintf("\nSave_&JPG\n");
  if (Yvdll.dlg_save_jpg == nullptr || Yvdll.write_jpg == nullptr) return;
  SaveJpgSettings settings;
  std::memset(&settings, 0, sizeof settings);
  settings.quality = kPresetQuality;
  void* owner =
      reinterpret_cast<void*>(static_cast<std::uintptr_t>(gxWindowHandle(kMainWindowIndex)));
  if (Yvdll.dlg_save_jpg(owner, &settings) != yvdll::kSaveJpgOk) return;

  // The drawing area, one pixel inside its left and top edges.
  const Viewport_Entry& area = Viewport_Table.entry[yv::kDrawingArea];
  int width = 0, height = 0;
  yv::saveJpgPictureSize(area.width, area.height, width, height);
  int rowBytes = 0;
  std::vector<unsigned char> rows =
      Window_Area_Picture(area.left + 1, area.top + 1, width, height, rowBytes);
  if (rows.empty()) return;
  // Blue, green, red becomes red, green, blue.
  for (int y = 0; y < height; ++y) {
    unsigned char* row = rows.data() + static_cast<std::size_t>(y) * rowBytes;
    for (int x = 0; x < width; ++x) std::swap(row[x * 3], row[x * 3 + 2]);
  }
  settings.file_name[sizeof settings.file_name - 1] = '\0';
  if (Yvdll.write_jpg(settings.file_name, rows.data(), width, height, rowBytes, settings.quality,
                      yvdll::kJpgBottomUp) != yvdll::kJpgWritten)
    reportNotWritten(settings.file_name);
}
