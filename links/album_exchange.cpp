// Exchanging the cells of two album pictures (or moving one into an empty
// cell), and copying a picked picture into a "$$REPLACE$$" placeholder.
#include <algorithm>
#include <cctype>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/window_macro_services.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/nearest_entities.h"
#include "database/nearest_symbol.h"
#include "display/entity_drawing.h"
#include "display/view_commands.h"
#include "graphics/point_wrappers.h"
#include "links/album_page.h"
#include "links/album_rearrangement.h"
#include "links/album_symbols.h"

namespace as = yv::album_symbols;
namespace ns = yv::nearest_symbol;

namespace {
constexpr int kNoAlbumMessage = 3748, kCompactedPageMessage = 3731, kSureQuestion = 735;
constexpr int kNoTargetPictureMessage = 3747, kReplaceQuestion = 3758;
// Answers up to this one count as a point given; a greater one ends the picking or drops the
// exchange.
constexpr int kLastPointAnswer = 2;
constexpr int kZoomAll = 5;
constexpr const char* kPlaceholder = "$$REPLACE$$";
constexpr std::size_t kPlaceholderChars = 11, kReplacedNameChars = 245;
constexpr const char* kPictureExtension = ".JPG";

// Compaction overwrites the last character of a tag with C and restoring the grid writes # there,
// so the ending tells whether the picture still stands in its cell.
bool compactedTag(const std::string& tag) {
  return tag.size() >= 2 && tag.compare(tag.size() - 2, 2, "#C") == 0;
}

int cellCodeOf(int n) {
  int code = 0;
  Get_NGA_Number(yv::kSymbolClass, n, yv::album::kCellAttribute, code);
  return code;
}

// Goes by the layout now in Album_Layout: on a plain page column 2, row 1 has its corner at (160,
// 30).
void cornerOfCode(int code, double& x, double& y) {
  int column = 0, row = 0;
  as::cellOfCode(code, column, row);
  Album_Cell_Corner(column, row, x, y);
}

// The cell containing a point: its corner and code.
int cellAt(double px, double py, double& x, double& y) {
  int column = 0, row = 0;
  Album_Cell_Of_Point(px, py, column, row, x, y);
  return as::cellCode(column, row);
}

// Where a picture stands for an exchange: a compacted picture at its
// insertion point, any other at the corner of its cell.
void positionOf(int n, const std::string& tag, int code, double& x, double& y) {
  // Compaction shifts pictures but leaves their cell codes alone, so the corner of the cell no
  // longer tells where a compacted picture stands.
  if (compactedTag(tag)) {
    const as::Box b = as::boxOf(n);
    x = b.x;
    y = b.y;
  } else {
    cornerOfCode(code, x, y);
  }
}

// The offset is relative and goes to every symbol of the group, so labels and links keep their
// place beside the picture. The new code is stored on the picture alone; Restore_Album_Grid later
// places it by that code.
void moveGroupTo(int n, const std::string& tag, double dx, double dy, int code) {
  Move_Album_Group(n, tag, as::stemLength(tag), dx, dy);
  Put_NGA_Number(yv::kSymbolClass, n, yv::album::kCellAttribute, code);
}

// One exchange after picture a was picked at (x, y); nothing moves when
// the user gives no target point or no picture where one is needed.
void exchange(int a, double x, double y) {
  Journal_Step(0);
  int codeA = cellCodeOf(a);
  const std::string tagA = as::attribute(a, yv::album::kNameTagAttribute);
  double sx = 0, sy = 0;
  // Without a tag there is no group to move: the cell under the picked point serves as the source,
  // and only the target picture can move, into that cell.
  if (tagA.empty())
    codeA = cellAt(x, y, sx, sy);
  else
    positionOf(a, tagA, codeA, sx, sy);
  double tx = 0, ty = 0, tz = 0;
  int key = 0;
  Get_Point_And_Key(tx, ty, tz, key);
  if (key > kLastPointAnswer) return;
  int near = 0, mode = ns::kBestAtOnce, confirmed = 0;
  // The search works on copies, because cellAt below needs the point as the user gave it.
  double nx = tx, ny = ty, nz = tz;
  Find_Nearest_Symbol(near, nx, ny, nz, mode, confirmed, ns::kAll);
  // A label or link stands for its picture: the picture keeps the cell.
  std::string tagB = near != 0 ? as::attribute(near, yv::album::kNameTagAttribute) : "";
  if (near != 0 && !tagB.empty() && !as::isPicture(near)) {
    const int picture = as::groupPicture(as::stemOf(tagB, as::stemLength(tagB)));
    if (picture != 0) {
      near = picture;
      tagB = as::attribute(near, yv::album::kNameTagAttribute);
    }
  }
  double gx = 0, gy = 0;
  int codeB = 0;
  // Grid arithmetic does not fit shifted pictures, so a compacted one can only trade places with
  // another picture. On a grid page the target is the cell under the point, which may be empty.
  if (compactedTag(tagA)) {
    if (near == 0 || !as::isPicture(near)) {
      Show_Message(kNoTargetPictureMessage);
      return;
    }
    codeB = cellCodeOf(near);
    positionOf(near, tagB, codeB, gx, gy);
  } else {
    codeB = cellAt(tx, ty, gx, gy);
  }
  if (!tagA.empty()) moveGroupTo(a, tagA, gx - sx, gy - sy, codeB);
  // The offsets are opposite: from cell corner (0, 30) to (160, 30) the first group moves by +160
  // and the other by -160, and the codes change over. When the nearest symbol is the picked
  // picture itself, this second move would undo the first, hence the test.
  if (near != 0 && near != a && !tagB.empty()) moveGroupTo(near, tagB, sx - gx, sy - gy, codeA);
  Redraw_Picture();
}

bool endsWithPicture(const std::string& text) {
  const std::string used = yv::usedText(text);
  // Shorter text would make the start position for substr wrap around, as sizes are unsigned.
  if (used.size() < 4) return false;
  std::string end = used.substr(used.size() - 4);
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return end == kPictureExtension;
}
}  // namespace

void Swap_Album_Pictures_Command() {
  if (Album_Run_State.albumMade == 0) {
    Show_Message(kNoAlbumMessage);
    return;
  }
  // Besides the state, this call sets the frames flag and Album_Layout, from which exchange works
  // out cells and corners, so it has to come before the picking loop.
  const int state = Album_State_Of_Drawing();
  if (Album_Run_State.compacted != 0 || state == yv::album_state::kCompacted) {
    Open_Message_Window();
    Show_Message(kCompactedPageMessage);
    const int yes = Ask_Yes_No(kSureQuestion, 0);
    Close_Message_Window();
    if (yes != 1) return;
  }
  for (;;) {
    int picked = 0, status = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(picked, x, y, z, status, confirmed, ns::kAll);
    if (status > kLastPointAnswer) break;
    // A pick that hits nothing, or a label or link, just asks again.
    if (picked == 0 || !as::isPicture(picked)) continue;
    exchange(picked, x, y);
  }
  if (state == yv::album_state::kFramed) Replace_Album_Picture(1);
}

// Mode 1 asks for consent first; any other mode goes straight to the pick.
void Replace_Album_Picture(int mode) {
  if (mode == 1 && Ask_Yes_No(kReplaceQuestion, 0) != 1) return;
  int picked = 0, status = 0, confirmed = 0;
  double x = 0, y = 0, z = 0;
  Pick_Symbol(picked, x, y, z, status, confirmed, ns::kAll);
  if (status > kLastPointAnswer || picked == 0) return;
  std::string file;
  int length = 0;
  Get_Symbol_Text(picked, file, length);
  std::string layer = yv::fixedField("F_BITMAP", 32);
  Set_Layer_State_By_Name(layer, 1);
  const int last = as::highestSymbol();
  for (int n = 1; n <= last; ++n) {
    if (!as::shown(n)) continue;
    std::string text;
    int used = 0;
    Get_Symbol_Text(n, text, used);
    // Only text that begins with the placeholder and ends in .jpg, in either case, qualifies. The
    // first such symbol is filled and the search stops, so one call changes at most one.
    if (text.compare(0, kPlaceholderChars, kPlaceholder) != 0 || !endsWithPicture(text)) continue;
    // The prefix stays in front of the name, so the whole text is at most 11 + 245 = 256
    // characters; a longer name loses its end.
    const std::string name = yv::usedText(file).substr(0, kReplacedNameChars);
    const std::string replaced = std::string(kPlaceholder) + name;
    Journal_Step(0);
    Set_Symbol_Text(n, replaced, static_cast<int>(replaced.size()));
    Zoom_With_Mode(kZoomAll);
    break;
  }
}
