// The toolbox file toolbox.620 (and the export files of the same layout):
// an INI file with [ToolBox.main], one [tb<n>] section per floating toolbox
// and [UnusedUserButtons] for the user buttons no toolbox shows.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/file_reading.h"
#include "bridge/message_box.h"
#include "base/settings.h"
#include "base/tracing.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/toolbox_buttons.h"
#include "shell/toolbox_file_parts.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"

namespace {

constexpr const char* kFileName = "toolbox.620";
constexpr const char* kOldFileName = "toolbox.tbx";
constexpr const char* kReadMain = "Toolbox.main";
constexpr const char* kWriteMain = "ToolBox.main";
constexpr const char* kUnused = "UnusedUserButtons";
constexpr int kVersion = 620;
constexpr int kSavingMessage = 2574;
constexpr int kTitleTakenMessage = 2371;
constexpr int kOtherTitlePrompt = 2709;
constexpr int kLeftLimit = -3;
constexpr int kNarrowScreen = 801;
constexpr int kNarrowRight = 540;
constexpr int kNarrowShift = 100;
// Counts beyond these mark a damaged file: no toolbox holds more cells than
// its shift map, no file holds more sections than a user could make.
constexpr int kMostToolboxes = 4096;
constexpr int kMostButtons = 120 * 120;

// The toolbox file is read once; every key is then looked up in memory.
std::string readText(const yv::Ini_Snapshot& file, const char* section, const std::string& key,
                     const std::string& defaultValue) {
  return file.text(section, key, defaultValue).substr(0, kTextLimit);
}

int readInt(const yv::Ini_Snapshot& file, const char* section, const char* key, int defaultValue) {
  return file.number(section, key, defaultValue);
}

// A count of keys to read: never more than the section holds keys, so that a
// damaged count costs no more than the file's own lines.
int keysToRead(const yv::Ini_Snapshot& file, const char* section, int count) {
  return std::min(count, file.keys(section));
}

void write(const std::string& file, const std::string& section, const std::string& key,
           const std::string& value) {
  iniWriteString(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

void deleteSection(const std::string& file, const std::string& section) {
  iniWriteString(section.c_str(), "", "", file.c_str());
}

std::string format(const char* f, int n) {
  char text[64];
  std::snprintf(text, sizeof text, f, n);
  return text;
}

// The fields of a value split at commas, empty fields skipped.
std::vector<std::string> fields(const std::string& value) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= value.size()) {
    std::size_t comma = value.find(',', start);
    if (comma == std::string::npos) comma = value.size();
    if (comma > start) out.push_back(value.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

// Where a toolbox file is read from: a name with a drive (or a whole Linux
// path) stays, else the
// work directory, then the program directory; empty when not found.
std::string locate(const std::string& name) {
  const bool whole = (name.size() > 1 && name[1] == ':') || (!name.empty() && name[0] == '/');
  if (whole) return fileExists(name.c_str()) ? name : std::string();
  for (const std::string& dir : {yv::workDir(), yv::installDir()}) {
    if (dir.empty()) continue;
    const std::string full = dir + name;
    if (fileExists(full.c_str())) return full;
  }
  return std::string();
}

// Settles a title that a floating toolbox already carries by asking for
// another; false when the user cancels.
bool settleTitle(std::string& title) {
  if (!yv::toolboxTitleTaken(title)) return true;
  Show_Message(kTitleTakenMessage);
  return yv::askToolboxTitle(kOtherTitlePrompt,
                             static_cast<int>(Toolbox_Model.toolboxes.size()) + 1, title);
}

// The position fixes of a stored place on the present screen.
void fitPosition(int& x, int& y) {
  int screenW = 0, screenH = 0;
  gxScreenResolution(screenW, screenH);
  yv::fitToolboxToScreen(x, y);
  if (x < kLeftLimit) x = kLeftLimit - 1;
  if (y < kLeftLimit) y = kLeftLimit - 1;
  if (screenW > 0 && x > kNarrowRight && screenW < kNarrowScreen) x -= kNarrowShift;
}

// Fills the fresh user entry from the fields after the kind word (file,
// own-picture flag, picture, tooltip, optional extra) and merges it; the
// entry index, or -1 when the value is too short to name a button.
int readUserButton(int kind, const std::vector<std::string>& f, std::size_t first) {
  if (f.size() < first + 3) return -1;
  auto& m = Toolbox_Model;
  if (m.userCount >= static_cast<int>(m.users.size())) return -1;
  UserButton& u = m.users[static_cast<std::size_t>(m.userCount)];
  u.file = f[first];
  u.kind = std::atoi(f[first + 1].c_str()) == 0 ? -kind : kind;
  u.picture = f[first + 2];
  u.tooltip = f.size() > first + 3 ? f[first + 3] : std::string();
  if (f.size() > first + 4) u.extra = f[first + 4];
  const int n = tbMergeUserButton(m.userCount);
  if (n == m.userCount) ++m.userCount;
  return n;
}

void refuse(const std::string& path, const char* why) { yv::refuseToolboxFile(path, why); }

// Checks the counts before anything is built, so a damaged file adds nothing.
bool countsSound(const yv::Ini_Snapshot& file, const std::string& path, int n) {
  if (n < 0 || n > kMostToolboxes) {
    refuse(path, "impossible number of toolboxes");
    return false;
  }
  for (int i = 1; i <= n; ++i) {
    const int b = readInt(file, format("tb%d", i).c_str(), "buttons", 0);
    if (b > kMostButtons) {
      refuse(path, "impossible number of buttons");
      return false;
    }
  }
  const int u = readInt(file, kUnused, "buttons", 0);
  if (u > kUserButtonLimit) {
    refuse(path, "impossible number of user buttons");
    return false;
  }
  return true;
}

void readSection(const yv::Ini_Snapshot& file, int i, int n) {
  const std::string section = format("tb%d", i);
  const std::string fallback = format("Toolbox %d", n);
  std::string title = readText(file, section.c_str(), "title", fallback);
  if (title.empty()) title = fallback;
  if (!settleTitle(title)) return;
  std::string position = readText(file, section.c_str(), "position", format("%d,1", i));
  if (position.empty()) position = format("%d,1", i);
  int x = i, y = 1;
  std::sscanf(position.c_str(), "%d,%d", &x, &y);
  fitPosition(x, y);
  const int active = readInt(file, section.c_str(), "active", 0);
  const int count = keysToRead(file, section.c_str(), readInt(file, section.c_str(), "buttons", 0));
  if (count <= 0) return;
  const int t = tbNewToolbox(title.c_str(), x, y, active != 0 ? 1 : 0);
  std::vector<Toolbox_Button_Spec> list;
  for (int k = 1; k <= count; ++k) {
    const std::string bad = format("%d,1,BAD", k);
    std::string value = readText(file, section.c_str(), format("b%d", k), bad);
    std::vector<std::string> f = fields(value);
    if (f.size() < 3) f = fields(bad);
    Toolbox_Button_Spec b;
    b.column = std::atoi(f[0].c_str());
    b.row = std::atoi(f[1].c_str());
    b.name = f[2];
    const int kind = tbUserKindOf(f[2]);
    if (kind != 0) {
      const int u = readUserButton(kind, f, 3);
      if (u < 0) {
        ctracePrintf("tbReadFile: [%s] b%d skipped: %s\n", section.c_str(), k, value.c_str());
        continue;
      }
      b.name = Toolbox_Model.users[static_cast<std::size_t>(u)].file;
      b.command = kToolCommandCount + u;
    } else {
      b.command = tbFindCommand(f[2]);
    }
    list.push_back(b);
  }
  tbAddButtons(t, list.data(), static_cast<int>(list.size()), 0, 0);
}

void readUnused(const yv::Ini_Snapshot& file) {
  const int u = keysToRead(file, kUnused, readInt(file, kUnused, "buttons", 0));
  for (int k = 1; k <= u; ++k) {
    const std::vector<std::string> f =
        fields(readText(file, kUnused, format("b%d", k), format("%d,1,BAD", k)));
    if (f.empty()) continue;
    const int kind = tbUserKindOf(f[0]);
    if (kind != 0) readUserButton(kind, f, 1);
  }
}

std::string userValue(const UserButton& u) {
  std::string v = std::string(tbKindWord(u.kind)) + "," + u.file + "," + (u.kind > 0 ? "1" : "0") +
                  "," + u.picture + "," + u.tooltip;
  if (std::abs(u.kind) == kKindKirn && u.extra) v += "," + *u.extra;
  return v;
}

std::string buttonValue(const ToolboxButton& b, bool markPlaced) {
  std::string cell = std::to_string(b.column) + "," + std::to_string(b.row) + ",";
  if (b.command < kToolCommandCount) {
    const int c = b.command < 0 ? kSnapCommand : b.command;
    return cell + Toolbox_Model.commands[static_cast<std::size_t>(c)].name;
  }
  const int n = b.command - kToolCommandCount;
  if (n >= Toolbox_Model.userCount) return std::string();
  const UserButton& u = Toolbox_Model.users[static_cast<std::size_t>(n)];
  if (u.kind == 0) return std::string();
  if (markPlaced) Toolbox_Model.placed[static_cast<std::size_t>(n)] = 1;
  return cell + userValue(u);
}

}  // namespace

namespace yv {
void fitToolboxToScreen(int& x, int& y) {
  constexpr int kDrawingMargin = 26;
  int screenW = 0, screenH = 0;
  gxScreenResolution(screenW, screenH);
  int drawW = 0, drawH = 0;
  if (Main_Layout.drawingWindow > 0) gxClientSize(Main_Layout.drawingWindow, drawW, drawH);
  if (screenW > 0 && x >= screenW - 1) x = drawW - kDrawingMargin;
  if (screenH > 0 && y >= screenH - 1) y = drawH - kDrawingMargin - tbCaptionHeight();
}

void refuseToolboxFile(const std::string& path, const char* why) {
  ctracePrintf("tbReadFile: %s refused: %s\n", path.c_str(), why);
  const std::string text =
      "The toolbox file " + path + " is damaged (" + why + ") and was not read.";
  showBox(text, "Toolbox file", box::Ok | box::IconExclamation);
}

// Writes one toolbox as section n of the file (position as given).
void writeToolboxSection(const std::string& path, int n, const Toolbox& t, int x, int y,
                         bool markPlaced) {
  const std::string section = format("tb%d", n);
  deleteSection(path, section);
  if (t.title)
    write(path, section, "title", *t.title);
  else
    iniWriteString(section.c_str(), "title", "", path.c_str());
  write(path, section, "position", std::to_string(x) + "," + std::to_string(y));
  write(path, section, "active", std::to_string(t.active));
  write(path, section, "buttons", std::to_string(t.button_count));
  int k = 0;
  for (int i = 0; i < t.button_count && i < static_cast<int>(t.buttons.size()); ++i) {
    const std::string value = buttonValue(t.buttons[static_cast<std::size_t>(i)], markPlaced);
    if (value.empty()) continue;
    write(path, section, format("b%d", ++k), value);
  }
  write(path, section, "buttons", std::to_string(k));
}

// The place to store for a toolbox: its window's screen corner less the
// offset the toolkit adds over the main window.
void storedPosition(const Toolbox& t, int& x, int& y) {
  x = t.x;
  y = t.y;
  if (t.window <= 0) return;
  gxWindowPosition(t.window, x, y);
  int dx = 0, dy = 0;
  gxToolboxOffsets(dx, dy);
  x -= dx;
  y -= dy;
}
}  // namespace yv

void tbWriteFile() {
  auto& m = Toolbox_Model;
  if (!m.live) return;  // no model: writing would wipe the stored one
  if (Main_Layout.Toolbar_Mode == kLayoutMinimum) return;
  Show_Message(kSavingMessage);
  const std::string path = yv::workDir() + kFileName;
  write(path, kWriteMain, "version", std::to_string(kVersion));
  write(path, kWriteMain, "listactive", std::to_string(m.listactive));
  std::fill(m.placed.begin(), m.placed.end(), 0);
  int n = 0;
  for (const Toolbox& t : m.toolboxes) {
    if (!t.in_use || !t.floating) continue;
    int x = 0, y = 0;
    yv::storedPosition(t, x, y);
    yv::writeToolboxSection(path, ++n, t, x, y, true);
  }
  // With no toolbox at all the earlier list stays as it was.
  if (n > 0) write(path, kWriteMain, "toolboxes", std::to_string(n));
  deleteSection(path, kUnused);
  write(path, kUnused, "buttons", "0");
  int k = 0;
  for (int i = 0; i < m.userCount; ++i) {
    const UserButton& u = m.users[static_cast<std::size_t>(i)];
    if (u.kind == 0 || m.placed[static_cast<std::size_t>(i)]) continue;
    write(path, kUnused, format("b%d", ++k), userValue(u));
  }
  write(path, kUnused, "buttons", std::to_string(k));
  m.written = true;
}

void tbReadFile(int importFlag, const char* name) {
  tbMakeCommandTable();
  // The pictures of the buttons read are checked once for their size.
  gxArmButtonSizeCheck();
  auto& m = Toolbox_Model;
  const std::string path = locate(importFlag != 0 && name ? name : kFileName);
  if (path.empty()) {
    if (importFlag == 0) tbReadOldFile(kOldFileName);
    // The file to import is there but is no file (a folder, a FIFO): it is
    // refused with message 99 naming it, not passed over in silence.
    if (importFlag != 0 && name != nullptr) yv::specialFileCheck(name, true);
    return;
  }
  const yv::Ini_Snapshot file(path);
  const int n = readInt(file, kReadMain, "toolboxes", 0);
  if (!countsSound(file, path, n)) return;
  readInt(file, kReadMain, "version", 0);
  if (importFlag == 0) m.listactive = readInt(file, kReadMain, "listactive", 1) != 0 ? 1 : 0;
  m.shown = m.listactive;
  for (int i = 1; i <= n; ++i) readSection(file, i, n);
  readUnused(file);
  if (m.listactive == 1) tbShowActive(1, 0);
}
