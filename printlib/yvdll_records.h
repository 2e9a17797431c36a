#pragma once
// The records that cross between the main program and the print library:
// fixed little-endian layouts, checked here field by field.
#include <cstddef>
#include <cstdint>

#include "printlib/yvdll_exports.h"

extern "C" {

// The print options of the main program's print command.
struct PrintOptionsBlock {
  std::int32_t default_pen_pixels;  // shown only, "(Default = %d)"
  std::int32_t pen_pixels;          // width of the 0.25 mm pen in pixels
  std::int32_t min_line_pixels;
  std::int32_t reserved;  // passed through
  double scale_factor;    // used when not fitting to the page
  std::int32_t colour;
  std::int32_t construction_lines;
  std::int32_t fit_to_page;
  std::int32_t darker_colours;
  std::int32_t print_canvas;
  std::int32_t orientation;     // 1 automatic, 2 portrait, 3 landscape
  std::int32_t paper_size;      // 0 the driver's setting, 2..6 A2..A6
  std::int32_t paper_position;  // 1..12
  std::int32_t print_range;     // 1 sub-drawing, 2 screen, 3 window
  std::int32_t model_3d;        // 1 all, 2 hidden, 3 shaded
  char printer_name[256];
  char status_text[256];
  std::int32_t show_paper_position;
  std::int32_t show_model_3d;
  std::int32_t full_dialog;
  std::int32_t setup_enabled;
};

// The Save JPG command's settings.
struct SaveJpgSettings {
  double aspect_ratio;  // width / height, keeps the two sizes in proportion
  std::int32_t quality;
  std::int32_t image_width;
  std::int32_t image_height;
  char file_name[260];
  std::int32_t show_size;  // non-zero: the width and height entries are shown
  std::int32_t reserved;   // passed through
};

// What the printing-control callback answers: buttons 3 to 6 enabled, and
// whether (and with what) the dialog ends.
struct PrintControlReply {
  std::int32_t enable_setup;
  std::int32_t enable_options;
  std::int32_t enable_preview;
  std::int32_t enable_print;
  std::int32_t end;
  std::int32_t end_result;
};
}

static_assert(sizeof(PrintOptionsBlock) == 592);
static_assert(offsetof(PrintOptionsBlock, reserved) == 12);
static_assert(offsetof(PrintOptionsBlock, scale_factor) == 16);
static_assert(offsetof(PrintOptionsBlock, colour) == 24);
static_assert(offsetof(PrintOptionsBlock, print_canvas) == 40);
static_assert(offsetof(PrintOptionsBlock, orientation) == 44);
static_assert(offsetof(PrintOptionsBlock, model_3d) == 60);
static_assert(offsetof(PrintOptionsBlock, printer_name) == 64);
static_assert(offsetof(PrintOptionsBlock, status_text) == 320);
static_assert(offsetof(PrintOptionsBlock, show_paper_position) == 576);
static_assert(offsetof(PrintOptionsBlock, full_dialog) == 584);
static_assert(offsetof(PrintOptionsBlock, setup_enabled) == 588);

static_assert(sizeof(SaveJpgSettings) == 288);
static_assert(offsetof(SaveJpgSettings, quality) == 8);
static_assert(offsetof(SaveJpgSettings, image_width) == 12);
static_assert(offsetof(SaveJpgSettings, image_height) == 16);
static_assert(offsetof(SaveJpgSettings, file_name) == 20);
static_assert(offsetof(SaveJpgSettings, show_size) == 280);
static_assert(offsetof(SaveJpgSettings, reserved) == 284);

static_assert(sizeof(PrintControlReply) == 24);

namespace yvdll {
// write_jpg's flags: the first row in memory is the bottom row of the image.
constexpr int kJpgBottomUp = 2;
constexpr int kJpgWritten = 1;
constexpr int kSaveJpgOk = 1;
constexpr std::size_t kJpgFileNameWidth = sizeof(SaveJpgSettings::file_name);
}  // namespace yvdll
