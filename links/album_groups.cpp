// The groups of an album page (a picture with its labels and links, tied
// by the stem of attribute 1), the plain-page fit, and what kind of album
// page the drawing holds.
#include <algorithm>

#include "attributes/attribute_values.h"
#include "console/conversions.h"
#include "database/entity_operations.h"
#include "links/album_page.h"
#include "links/album_rearrangement.h"
#include "links/album_symbols.h"

namespace as = yv::album_symbols;

namespace {
constexpr int kKeepPen = -999;
constexpr double kKeepAngles = -1e19;
constexpr double kPlainCell = 150.0;
constexpr double kNoBottom = 9999.0;
}  // namespace

void Move_Album_Group(int /*picture*/, const std::string& tag, int stemLength, double dx,
                      double dy) {
  const std::string stem = as::stemOf(tag, stemLength);
  const int last = as::highestSymbol();
  for (int n = 1; n <= last; ++n) {
    if (!as::inUse(n) || !as::inGroup(n, stem)) continue;
    // Relative: the pen and the direction stay; erased, redrawn, journalled.
    Set_Symbol_Placement(-n, dx, dy, 0.0, kKeepPen, 0, kKeepAngles, 0.0, 0.0);
  }
}

// Only the group itself counts (attribute 1 of exactly the stem and two
// characters): a picture named as the beginning of another's name (IMG1,
// IMG10) must not take the other's labels for its own.
void Album_Group_Bottom(int /*picture*/, const std::string& tag, int stemLength, double& bottom) {
  bottom = kNoBottom;
  const std::string stem = as::stemOf(tag, stemLength);
  const int last = as::highestSymbol();
  for (int n = 1; n <= last; ++n) {
    if (!as::inUse(n) || !as::inGroup(n, stem)) continue;
    bottom = std::min(bottom, as::boxOf(n).y);
  }
}

void Fit_Picture_In_Cell(double x, double y, double w, double h, double& px, double& py,
                         double& width, double& height) {
  px = x;
  py = y;
  width = height = kPlainCell;
  if (w <= 0.0 || h <= 0.0) return;  // no size known: the whole cell
  if (h > w) {
    width = w * kPlainCell / h;
    px = x + (kPlainCell - width) / 2.0;
  } else {
    height = h * kPlainCell / w;
    py = y + (kPlainCell - height) / 2.0;
  }
}

// A framed page also turns frames on, so that its cells are found where
// its pictures stand (a framed grid starts one row gap higher).
int Album_State_Of_Drawing() {
  Album_Page_Options_Record& page = Album_Page_Options;
  page.frames = 0;
  page.flags[yv::album::kA4] = 0;
  Set_Album_Layout(0);
  const int last = as::highestSymbol();
  for (int n = 1; n <= last; ++n) {
    if (!as::shown(n) || !as::isPicture(n)) continue;
    const std::string tag = as::attribute(n, yv::album::kNameTagAttribute);
    if (tag.empty()) continue;
    const char state = tag.back();
    if (state == 'C') return yv::album_state::kCompacted;
    if (state != 'T' && state != 'P') continue;
    if (state == 'P') page.flags[yv::album::kA4] = 1;
    page.frames = 1;
    int count = 0, status = -1;
    Text_To_Int(as::attribute(n, yv::album::kCountAttribute), count, status);
    Set_Album_Layout(count);
    return yv::album_state::kFramed;
  }
  return yv::album_state::kNoAlbum;
}
