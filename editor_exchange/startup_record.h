// The start-up file the main program writes before it starts the editor:
// where the exchange and backup files lie, the segment limit, the eight
// message names, the box, the word-wrap and box flags, the default font, the
// background colour and the palette of pen colours.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "editor_exchange/field_syntax.h"

namespace yve {

struct StartupSettings {
  std::string output_path = "zxti_test_output.txt";
  std::string backup_path = "zxti_test_backup.txt";
  int segment_limit = 255;
  // Pickup, Send, Read Output, Exit, Get Text, Define Box, Change Group,
  // Group Information.
  std::vector<std::string> message_names = std::vector<std::string>(8);
  bool box_group = false;
  double box_width = 200.0, box_height = 100.0;
  bool flags_group = false;
  int word_wrap = 1, show_box = 1;
  bool font_group = false;
  FontBlock font;
  Colour background = 0;
  std::vector<Colour> palette;
};

inline constexpr int kMessageCount = 8;

// Reads the record from a file opened for reading: the three group flags,
// the background and the palette are cleared first; fields the file does
// not hold keep their values. The palette holds the entries the file holds,
// never more than its count says.
void read_startup_record(FieldReader& in, StartupSettings& s);
// Writes the record in the main program's layout.
void write_startup_record(std::FILE* file, const StartupSettings& s);

}  // namespace yve
