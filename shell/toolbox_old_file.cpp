// The older toolbox file toolbox.tbx: little-endian byte records, read once
// when there is no toolbox.620. The whole file is checked before any toolbox
// is made, so a truncated file adds nothing.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/tracing.h"
#include "shell/toolbox_file_parts.h"
#include "shell/toolbox_model.h"

namespace {

// The position in this list is the button number that files below version 2 store: 0 is FILE OPEN,
// 80 is SNAP. Entries must keep their places, and each text must equal a command name exactly for
// tbFindCommand to resolve it.
constexpr const char* kOldNames[] = {
    "FILE OPEN",
    "BACKUP",
    "RETRIEVE",
    "UNDO",
    "DELETE BLOCK",
    "EXTRUDE",
    "FILLET",
    "CHAMFER",
    "POINT ADD",
    "POINT RELATIVE",
    "POINT RELATIVE (POLAR)",
    "POINT RELATIVE TO LINE",
    "POINT RELATIVE TO LINE (POLAR)",
    "POINT ON LINE",
    "POINT ON CIRCLE",
    "POINT PRESCRIBED SPACING",
    "POINT INTERSECTING 2 LINES",
    "POINT INTERSECTING LINE CIRCLE",
    "POINT INTERSECTING CIRCLE CIRCLE",
    "POINT MOVE",
    "LINE ADD",
    "LINE BOX",
    "LINE PARALLEL",
    "LINE PERPENDICULAR",
    "LINE TANGENT CIRCLE",
    "LINE TANGENT CIRCLE CIRCLE",
    "LINE BISECT",
    "LINE ARROW TO LINE",
    "LINE ANGLE",
    "TRIM LINE",
    "CURVE OPEN UNCONTROLLED",
    "CURVE ADD",
    "CURVE OPEN CONTROLLED",
    "CURVE CLOSED",
    "CURVE BEZIER",
    "CURVE B-SPLINE",
    "CURVE B-SPLINE CONTROLLED",
    "CIRCLE ADD CENTRE AND POINT",
    "CIRCLE ADD",
    "CIRCLE ADD CENTRE AND RADIUS",
    "CIRCLE ADD DIAMETER",
    "CIRCLE ADD 3 POINTS",
    "CIRCLE ADD 2 POINTS AND RADIUS",
    "CIRCLE ADD TANGENT AND CENTRE",
    "CIRCLE ADD TANGENT POINT AND RADIUS",
    "CIRCLE ADD 2 TANGENT LINES AND TANGENT POINT",
    "CIRCLE ADD 2 TANGENT LINES AND RADIUS",
    "CIRCLE ADD 3 TANGENT LINES",
    "PLANE ADD",
    "SURFACE ADD",
    "PLANE HATCH PATTERN",
    "PLANE SOLID FILL",
    "PLANE UNPACK",
    "PLANE EXTRACT",
    "PLANE TRACE",
    "SYMBOL ADD",
    "DIMENSION ADD",
    "DIMENSION ADD STANDARD",
    "DIMENSION ADD SINGLE",
    "DIMENSION ADD VALUE",
    "DIMENSION ADD MULTIPLE",
    "DIMENSION ADD RUNNING",
    "DIMENSION ADD EXTERNAL",
    "DIMENSION ADD ANGULAR",
    "DIMENSION ADD RADIUS OR DIAMETER",
    "DIMENSION ADD ARC LENGTH",
    "DIMENSION ADD AREA OR PERIMETER",
    "DIMENSION ADD BEARING AND DISTANCE",
    "FIT TO SCREEN",
    "ZOOM IN",
    "PAN",
    "VIEW",
    "ARROW KEY",
    "LINE COLOUR",
    "LINE STYLE",
    "LOCAL AXIS",
    "LOCAL AXIS RETRIEVE",
    "LOCAL AXIS STORE",
    "REDRAW",
    "HELP",
    "SNAP",
};
constexpr int kOldNameCount = static_cast<int>(std::size(kOldNames));
static_assert(kOldNameCount == 81);
constexpr int kNamedButtonsVersion = 2;  // from here on buttons are named
constexpr int kActiveFlagVersion = 3;    // from here on toolboxes carry it
constexpr int kWideLength = 255;
constexpr const char* kPlainTitle = "Toolbox";

// A toolbox as parsed, held back until the whole file has been read. The active flag starts at 1
// because versions below 3 store none.
struct Old_Toolbox {
  std::string title;
  int x = 0, y = 0;
  int active = 1;
  std::vector<Toolbox_Button_Spec> buttons;
};

// A cursor over the file's bytes. Each read either delivers the whole value and moves on, or
// returns false and leaves the position where it was. The bytes are held by reference and must
// outlive the reader.
class Byte_Reader {
 public:
  explicit Byte_Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
  bool byte(int& v) {
    if (at_ >= bytes_.size()) return false;
    v = bytes_[at_++];
    return true;
  }
  bool word(int& v) {
    // The position never passes the size, so the subtraction cannot wrap. The low byte comes
    // first: 0x34 0x12 gives 0x1234 = 4660. Results run from 0 to 65535 and are never negative.
    if (bytes_.size() - at_ < 2) return false;
    v = bytes_[at_] | (bytes_[at_ + 1] << 8);
    at_ += 2;
    return true;
  }
  bool text(int length, std::string& out) {
    if (length < 0 || bytes_.size() - at_ < static_cast<std::size_t>(length)) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + at_),
               static_cast<std::size_t>(length));
    at_ += static_cast<std::size_t>(length);
    return true;
  }

 private:
  const std::vector<unsigned char>& bytes_;
  std::size_t at_ = 0;
};

// False means that the bytes ran out and the file is refused; true with keep false means that the
// record was read whole but its button is dropped.
bool readButton(Byte_Reader& r, int version, Toolbox_Button_Spec& b, bool& keep) {
  keep = true;
  if (version < kNamedButtonsVersion) {
    int number = 0;
    if (!r.word(number) || !r.word(b.column) || !r.word(b.row)) return false;
    // Column and row have been consumed by now, so dropping an unknown number such as 81 leaves
    // the reader at the next record.
    if (number >= kOldNameCount) {
      keep = false;
      return true;
    }
    b.name = kOldNames[number];
  } else {
    int length = 0;
    if (!r.word(length) || !r.text(length, b.name) || !r.word(b.column) || !r.word(b.row))
      return false;
  }
  // A reference to an older user button has no target any more: skipped.
  if (tbUserKindOf(b.name) != 0) {
    keep = false;  // the entry it prepared stays uncounted
    return true;
  }
  // A name found nowhere gives 398, so such a button is kept and runs the unknown command.
  b.command = tbFindCommand(b.name);
  return true;
}

bool readToolbox(Byte_Reader& r, int version, Old_Toolbox& t) {
  int length = 0;
  if (!r.word(length)) return false;
  // In version 2 a value above 255 means that one extra byte stands before the length. Bytes 01 07
  // 00 read as 0x0701 = 1793; the shift leaves 7, and the byte skipped is the length's high half,
  // so the title follows directly.
  if (version == kNamedButtonsVersion && length > kWideLength) {
    length >>= 8;
    int skipped = 0;
    if (!r.byte(skipped)) return false;
  }
  if (!r.text(length, t.title) || !r.word(t.x) || !r.word(t.y)) return false;
  if (version >= kActiveFlagVersion && !r.word(t.active)) return false;
  int count = 0;
  if (!r.word(count)) return false;
  for (int k = 0; k < count; ++k) {
    Toolbox_Button_Spec b;
    bool keep = true;
    if (!readButton(r, version, b, keep)) return false;
    if (keep) t.buttons.push_back(b);
  }
  return true;
}

std::optional<std::vector<unsigned char>> readAll(const char* name) {
  std::FILE* f = openWorkFile(name, "rb");
  if (!f) return std::nullopt;
  std::vector<unsigned char> bytes;
  unsigned char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;)
    bytes.insert(bytes.end(), block, block + n);
  std::fclose(f);
  return bytes;
}

}  // namespace

bool tbReadOldFile(const std::string& name) {
  const auto bytes = readAll(name.c_str());
  // A missing file ends quietly here, while an empty one gives an empty vector, fails at the
  // version byte and is refused with a message.
  if (!bytes) return false;
  tbMakeCommandTable();
  Byte_Reader r(*bytes);
  int version = 0, listactive = 1, count = 0;
  bool ok = r.byte(version);
  // The header carries this flag from version 3 on; for older files the default 1 stands.
  if (ok && version >= kNamedButtonsVersion + 1) ok = r.byte(listactive);
  ok = ok && r.word(count);
  std::vector<Old_Toolbox> boxes;
  for (int i = 0; ok && i < count; ++i) {
    Old_Toolbox t;
    ok = readToolbox(r, version, t);
    if (ok) boxes.push_back(std::move(t));
  }
  if (!ok) {
    yv::refuseToolboxFile(name, "the file ends inside a record");
    return false;
  }
  auto& m = Toolbox_Model;
  m.listactive = listactive != 0 ? 1 : 0;
  m.shown = m.listactive;
  int renamed = 0;
  for (Old_Toolbox& t : boxes) {
    // Reading may have dropped all of its buttons; no empty toolbox is made.
    if (t.buttons.empty()) continue;
    // Plain titles in files below version 3 are numbered to tell them apart: Toolbox_1, Toolbox_2.
    // The counter moves on for renamed toolboxes only.
    if (version < kActiveFlagVersion && t.title == kPlainTitle)
      t.title += "_" + std::to_string(++renamed);
    yv::fitToolboxToScreen(t.x, t.y);
    const int index = tbNewToolbox(t.title.c_str(), t.x, t.y, t.active != 0 ? 1 : 0);
    tbAddButtons(index, t.buttons.data(), static_cast<int>(t.buttons.size()), 0, 0);
  }
  // Comes last, when the toolboxes it is to show exist.
  if (m.listactive == 1) tbShowActive(1, 0);
  return true;
}
