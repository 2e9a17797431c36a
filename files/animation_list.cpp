// The animation list (.KYM) the 3D viewer plays and the viewer's start on
// it, with the list's path as one whole word of the argument vector.
#include <cstdio>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/program_start.h"
#include "console/conversions.h"
#include "console/prompt_line.h"
#include "files/animation_list.h"
#include "files/viewer_start.h"
#include "solids/animation_command.h"

namespace {

// Width of a frame line after its three-character entry number.
constexpr std::size_t kFrameField = 256;
constexpr int kListNotWritten = 4080;

// The base name after its last backslash (or slash).
std::string lastName(const std::string& base) {
  const std::size_t cut = base.find_last_of("\\/");
  // A base without a separator is already the name, and one that ends in a separator gives an
  // empty name.
  return cut == std::string::npos ? base : base.substr(cut + 1);
}

// Pads to at least three digits, so 7 gives "007" while 1000 keeps its four.
std::string threeDigits(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%03d", n);
  return b;
}

}  // namespace

namespace yv::animation {
// The list's lines, each without its newline.
std::vector<std::string> animationListLines(const std::string& base, int frames, int timeTenths) {
  std::vector<std::string> lines = {"[MODELS]",
                                    "NUM=1",
                                    "0=MODEL0",
                                    "[MODEL0]",
                                    "animation=ANI_MODEL1",
                                    "[ANI_MODEL1]",
                                    "TIME=" + formatI(timeTenths, 4),
                                    "NUM=" + formatI(frames, 3)};
  const std::string name = lastName(base);
  // The files count from 1 but the list entries from 0: with base "C:\W\ANI", i = 1 gives entry 0
  // the file ANI001.Y3B.
  for (int i = 1; i <= frames; ++i) {
    std::string field = "= " + name + threeDigits(i) + ".Y3B";
    // Blanks fill the field to its fixed width, and a longer text is cut there.
    field.resize(kFrameField, ' ');
    lines.push_back(formatI(i - 1, 3) + field);
  }
  return lines;
}
}  // namespace yv::animation

void Write_Animation_List(const std::string& base, int length, int frames, int timeTenths) {
  // Only the first length characters of base count, with length held between 0 and the base's
  // size: "ANI  " with length 3 writes ANI.KYM.
  const std::string used =
      base.substr(0, std::min(base.size(), static_cast<std::size_t>(std::max(length, 0))));
  const std::string list = used + ".KYM";
  // Binary mode keeps each line end as the newline character alone, and a list already under this
  // name is replaced.
  std::FILE* out = std::fopen(yv::hostFileName(list).c_str(), "wb");
  if (out == nullptr) {
    Show_Message_Text(kListNotWritten, list, static_cast<int>(list.size()));
    return;
  }
  for (const std::string& line : yv::animation::animationListLines(used, frames, timeTenths))
    std::fprintf(out, "%s\n", line.c_str());
  std::fclose(out);
}

void Start_Viewer_On_List(const std::string& list) {
  const std::string path = yv::hostFileName(list);
  // A missing list ends the call without a message, before the viewer's command is built.
  if (!fileExists(path.c_str())) return;
  std::vector<std::string> argv;
  Viewer_Command_Prefix(argv);
  argv.push_back(path);
  int status = 0;
  Start_Program_Detached(argv, status);
}
