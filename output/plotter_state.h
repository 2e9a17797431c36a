#pragma once
// The one record of a pen plot: the job the plot command sets up, the
// output language's channel state and the plot primitives' pen and vector
// state. Every plot routine (plot_command, plot_language, plotter) and the
// console's plot words read and write it here.
#include <array>
#include <string>

namespace yv::plot {
inline constexpr int kPens = 14;         // pens 1-14; entry 0 is the current pen
inline constexpr int kPalettePens = 64;  // the HP-GL/2 palette of palette mode
inline constexpr int kWidthClasses = 8;  // line-width classes 1-8 of automatic pens
inline constexpr int kLineLength = 80;   // plot-file record length
// Records of the plot file the runtime may hold back before they are
// flushed and their writing checked (about 4 KB of plot file).
inline constexpr int kLinesPerFlush = 50;
inline constexpr int kNoPen = -99;       // no pen pending, sent or handled
inline constexpr int kNoSteps = -99999;  // no position sent yet
inline constexpr int kPenUp = 1, kPenDown = 0, kPenNeither = -99;
inline constexpr int kDestPort = 0, kDestBoth = 1, kDestFile = -1;
inline constexpr int kPlotUnit = 10;  // the numbered unit of the plot file
}  // namespace yv::plot

struct Plotter_State_Record {
  // ---- The job (set by the plot command) ----
  int dialect = 1;     // 1-7
  int syntax = 1;      // 1 HP-GL, 2 letter code
  int monochrome = 0;  // dialect 7 sends black for every colour
  int steps_per_mm = 40;
  int kept_steps_per_mm = 40;  // the value at the first plot, put back by Plot_End
  int destination = yv::plot::kDestFile;
  int port_number = 0;  // 0-3 COM1-COM4, 4-7 LPT1-LPT4
  int baud = 9600, parity = 0, stop_bits = 1, data_bits = 8;
  std::string plotter_name = std::string(8, ' ');  // first line of the plot file
  std::string paper_name = std::string(16, ' ');
  double paper_width = 0.0, paper_height = 0.0;  // mm, of the chosen paper
  int portrait = 0;
  int pen_count = 8;  // stored pen count 1-14
  int plot_pens = 8;  // this plot's pen count (64 in palette mode)
  int palette_mode = 0;
  std::array<std::string, yv::plot::kPens + 1> pen_names{};  // 1-14, 12 characters
  std::array<double, yv::plot::kPens + 1> pen_width{};       // mm; 0 the current pen
  std::array<int, yv::plot::kPens + 1> pen_width_set{};
  int auto_pens = 0;
  std::array<int, yv::plot::kWidthClasses + 1> class_pen{};  // 1-8
  double width_factor = 1.0;
  double scale_factor = 1.0;
  int pen_speed = 40;
  std::string speed_digits = "40";  // two characters, a leading blank for one digit
  double offset_mm[2] = {0.0, 0.0};
  int origin_steps[2] = {0, 0};
  int strip_plot = 0;  // the Plot_Strip_Frames switch
  int frame_count = 1;
  double strip_total = 6000.0, strip_width = 970.0;
  std::string strip_text = ";FR;";  // up to 256 characters
  int regen_option = 0;
  int line_end = 1, line_join = 1, quality = 1;
  std::string extra_text;                        // up to 256 characters
  std::string start_text, setup_text, end_text;  // up to 40 characters each
  int soft_rotate = 0;
  int rotate_offset[2] = {0, 0};  // mm
  int kept_soft_rotate = 0;
  int kept_rotate_offset[2] = {0, 0};
  int first_run = 1;
  int repeat_plot = 0;
  int no_native_arcs = 0;  // arcs and circles go as chords, not through Plot_Arc
  int kept_no_native_arcs = 0;
  // A compiled program's preset plot file, opened once without asking.
  std::string preset_file_name;
  int open_preset_file = 0;
  int file_open = 0;                     // unit 10 holds this plot's file
  std::string file_name = "PLOTFL.PLT";  // the plot file's name as opened
  int running = 0;                       // between a ready Plot_Command and Plot_End
  int abandoned = 0;                     // the port kept failing and the user stopped the plot,
                                         // or the plot file could not be written

  // ---- The output language and channel ----
  int compact_prefix = 0;  // 0 none, 1 STX and a blank, 2 SYN SYN and a blank
  std::array<char, yv::plot::kLineLength> line_buffer{};
  int line_count = 0;
  int lines_unflushed = 0;  // plot-file records written since the last flush
  int line_break_wanted = 0;
  char last_char = ' ';
  int previous_separator = 0;
  int squeeze = 0;
  int suppress_separator = 0;
  int held_pen_down = 0;
  int pen_state = yv::plot::kPenNeither;
  int abs_next = 0;  // the next point is sent absolute
  int no_abs = 0;    // dialects 5 and 6: never absolute
  int move_count = 0;
  int in_arc_command = 0;
  int rotated = 0;
  int last_steps[2] = {yv::plot::kNoSteps, yv::plot::kNoSteps};
  double steps_per_unit = 40.0;  // the plot scale: steps per drawing unit
  // The drawing scale's plot words: drawing units per plotter unit, the
  // plotter step and the resolution factor they are taken at.
  double units_per_plotter_unit = 1.0;
  double plotter_step = 1.0;
  double plotter_resolution = 40.0;
  int polygon_wanted = 0, polygon_open = 0;

  // ---- The plot primitives ----
  int line_code = 0;
  int pending_pen = yv::plot::kNoPen;
  int sent_pen = yv::plot::kNoPen;
  int last_logical_pen = yv::plot::kNoPen;
  int strokes = 1;
  double stroke_spacing = 0.0;  // mm
  double sent_width = 0.0;
  int last_kind = 0;  // 0 none, 2 draw, 3 move
  double last_point[2] = {-10000.0, -10000.0};
  int moved = 0;
  int stroke_counter = 0;
  double near_point[2] = {0.0, 0.0};
  int near_valid = 0;
  double strip_low = -1e30, strip_high = 1e30;
  int strip_region = 0;
  // The drawing scale of the plot: drawing units per paper millimetre
  // (stroke spacings in mm times it are drawing units).
  double mm_per_unit = 1.0;
};
extern Plotter_State_Record Plotter_State;

// When 1, `Pen_Table_Off` keeps the plotter
// name, the pen count line and the pen names out of the plot file.
extern int Pen_Table_Off;
