// The text window: paints the laid-out text in its box, scrolls, shows the
// caret, selects with the mouse, drags the box's edges, takes keys and
// characters, and exchanges plain text with the clipboard and text files.
#pragma once

#include <functional>
#include <string>

#include "platform/window/window.h"

namespace yve {

inline constexpr char kTextWindowClass[] = "TextWindowClass";

struct TextWindowState {
  pl::Window window = pl::kNoWindow;
  pl::Window hbar = pl::kNoWindow, vbar = pl::kNoWindow;
  bool discard_question = true;
  bool symbols_deleted = false;
  std::string file_path;  // of the last import or export
  std::string output_path = "zxti_test_output.txt";
  std::string backup_path = "zxti_test_backup.txt";
  pl::Point last_mouse;
  bool scroll_clock_running = false;
  std::uint32_t last_scroll_time = 0;
  bool has_focus = false;
  int caret_height = -1;  // of the caret made last (logical), -1 none
  bool caret_shown = false;
  // Called after every change of selection, text or clipboard.
  std::function<void()> refresh;
};

TextWindowState& text_state();

bool register_text_window_class();
pl::LResult text_wnd_proc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);

// Commands the main window routes here (menu numbers).
enum TextCommand {
  CMD_CLEAR = 1000,
  CMD_IMPORT = 1001,
  CMD_SAVE = 1002,
  CMD_EXPORT = 1003,
  CMD_OPEN_BACKUP = 1004,
  CMD_UNDO = 1100,
  CMD_REDO = 1101,
  CMD_CUT = 1102,
  CMD_COPY = 1103,
  CMD_PASTE = 1104,
  CMD_DELETE = 1105,
  CMD_SELECT_ALL = 1106
};
void text_command(int command);

// Asks before changes are lost; true when the action may go on.
bool ask_discard();
// Places the caret (scrolling to show it when asked) and redraws.
void place_caret(bool keep_visible);
void redraw_text();
void update_scroll_bars();
// The text area: the client area less the scroll bars.
pl::Rect text_area();

// Text files: the paragraphs one per line.
bool read_text_file(const std::string& path);
bool write_text_file(const std::string& path);

}  // namespace yve
