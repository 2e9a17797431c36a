// The main window "Yortab": the menu, the bars with the command toolbar and
// the row of format boxes and buttons, the status bar and the text window;
// the command table and the states of menus and buttons.
#pragma once

#include <string>
#include <vector>

#include "editor/format.h"
#include "platform/controls/controls.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"

namespace yve {

inline constexpr char kMainWindowClass[] = "YVEMainWindowClass";

enum ChildId {
  ID_REBAR = 10,
  ID_STATUS = 11,
  ID_TEXT = 12,
  ID_COMMAND_BAR = 20,
  ID_DEFAULT_FACE = 22,
  ID_DEFAULT_SIZE = 23,
  ID_DEFAULT_COLOUR = 24,
  ID_DEFAULT_BAR = 25,
  ID_FACE = 26,
  ID_SIZE = 27,
  ID_COLOUR = 28,
  ID_FORMAT_BAR = 29
};

struct MainWindowState {
  pl::Window window = pl::kNoWindow;
  pl::Window rebar = pl::kNoWindow, status = pl::kNoWindow, text = pl::kNoWindow;
  pl::Menu menu = pl::kNoMenu;
  pl::Accelerators accelerators{};
  std::vector<std::string> faces;  // installed faces, sorted ignoring case
  std::vector<Colour> palette;
};

MainWindowState& main_state();

// The text of a command (tooltips and status texts); empty for others.
std::string command_text(int command);
pl::Menu build_menu();
std::vector<pl::Accelerator> accelerator_entries();
// The installed faces: at most 31 characters, each once, sorted ignoring case.
std::vector<std::string> build_font_list(const std::vector<std::string>& installed);
// Index of a face in the list ignoring case; 0 when absent.
int face_index(const std::string& name);

bool register_main_window_class();
pl::Window create_main_window(int show);
pl::LResult main_wnd_proc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
void main_command(int command);
// Enabled and pressed states of the buttons, and the format shown.
void refresh_states();
void show_format();
// An item of a palette list: its colour square and its number.
void draw_palette_item(const pl::DrawItem& item);
// The message of a Fit to Box that the offsets leave no room for.
void show_fit_to_box_error();
// Fills an owner-drawn combo box with one item per palette entry.
void fill_palette_list(pl::Window combo);
// The program's strip of 21 button pictures (16 by 15 each).
pl::Surface own_image_strip();

}  // namespace yve
