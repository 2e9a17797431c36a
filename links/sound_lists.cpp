// Sound lists: a link to an RQS_ file loads up to 40 sounds, and each tick
// of the sound timer plays one of them chosen by the time of day.
#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "bridge/bridge.h"
#include "bridge/timers.h"
#include "console/prompt_line.h"
#include "geometry/clocks.h"
#include "graphics/data_file_lookup.h"
#include "links/link_target_records.h"
#include "links/link_targets.h"
#include "links/sound_list_file.h"
#include "links/sound_targets.h"

using namespace yv::link_targets;

namespace {

constexpr int kSoundTimer = 4;
constexpr int kStopSound = -1;
constexpr int kDamagedMessage = 4282;
constexpr std::size_t kMostBytes = 64 * 1024;
constexpr const char* kWave = ".WAV";

// The list file's text; false when it is not found or does not read whole.
bool readList(const std::string& file, std::string& path, std::string& text) {
  std::string name = yv::fixedField(yv::usedText(file), kProgramChars);
  int status = 0;
  ufexsa_link(name, status);
  if (status >= 1) return false;
  path = yv::usedText(Found_File_Paths.linkTargetPath);
  std::ifstream in(yv::hostFileName(path), std::ios::binary);
  if (!in) return false;
  char buffer[4096];
  // Stops once the text has passed the limit: 16 blocks make exactly 65536 bytes and still pass,
  // the 17th makes 69632 and ends the loop. A huge file is thus not read to its end, and its size
  // tells the caller to refuse it.
  while (text.size() <= kMostBytes && in.read(buffer, sizeof buffer))
    text.append(buffer, sizeof buffer);
  // A last block shorter than the buffer makes read() fail, yet its bytes are in the buffer and
  // gcount() gives their number.
  text.append(buffer, static_cast<std::size_t>(in.gcount()));
  return true;
}

void reportDamaged(const std::string& path) {
  Open_Message_Window();
  Show_Message_Text(kDamagedMessage, path, static_cast<int>(path.size()));
  Show_Message_Window();
}

// Compares exactly, which works because soundListLines has already put the line in upper case.
bool endsWithWave(const std::string& line) {
  return line.size() >= 4 && line.compare(line.size() - 4, 4, kWave) == 0;
}

}  // namespace

// A file that cannot be read leaves the list as it was; a damaged one leaves it empty, reports it
// and starts no sound.
void Load_Sound_List(const std::string& file) {
  std::string path, text;
  if (!readList(file, path, text)) return;
  Sound_List = Sound_List_Record{};
  std::vector<std::string> lines;
  if (text.size() > kMostBytes || !soundListLines(text, lines)) return reportDamaged(path);
  for (const std::string& line : lines) {
    if (!endsWithWave(line)) continue;
    Sound_List_Entry entry;
    yv::assignPadded(entry.name, line);
    // Must come before the file check: it takes the options out of the name, leaving the path to
    // look for.
    Parse_Sound_Options(entry.name, entry.mode, entry.period);
    int status = 0;
    Check_Link_File(entry.name, status);
    if (status >= 1) continue;  // told, and left out
    Sound_List.entries[static_cast<std::size_t>(Sound_List.count++)] = entry;
  }
  // Also called when no entry was kept, so that a sound still playing is stopped.
  Play_Next_Listed_Sound();
}

void Play_Next_Listed_Sound() {
  tmKillTimer(kSoundTimer);
  const Sound_List_Record& list = Sound_List;
  if (list.count <= 0) return Play_Sound("", kStopSound, 0);
  const std::int64_t now = Clock_Hundredths();
  // The count is above 0 here, so the remainder is a valid index: with 4 entries, 12345 hundredths
  // give entry 1.
  const Sound_List_Entry& entry = list.entries[static_cast<std::size_t>(now % list.count)];
  std::string name = entry.name;
  int mode = 0, period = 0;
  Parse_Sound_Options(name, mode, period);
  // Mode and period come from the entry: its stored name has lost its options, so parsing it again
  // yields only kOnce and 0.
  Play_Sound(yv::usedText(name), entry.mode, entry.period);
}
