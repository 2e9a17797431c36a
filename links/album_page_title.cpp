// The page symbols of an album page: the photo frames, the title block with
// its arrows and slide-show link, and the title.
#include <array>
#include <numbers>
#include <string>

#include "database/layers.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "links/album_page.h"
#include "links/album_page_parts.h"
#include "links/album_page_title.h"
#include "symbols/symbol_options.h"

using namespace yv::album;

namespace {

constexpr double kTitleHeight = 5.8333335;
constexpr int kTitlePen = 39, kArrowShadowPen = 56, kLinkPen = 0;
constexpr int kPlainStyle = 0, kTitleStyle = 2;
constexpr int kLayerNameChars = 32;
constexpr std::array<const char*, 4> kPictureLayers = {"F_BITMAP", "F_DOC", "F_MOVIE", "F_SOUND"};
constexpr const char* kArrowGlyph = "%";
constexpr const char* kBackAction = "GO_BACK1";
constexpr const char* kSlideShowTarget = "YSH_CURDIR.TXT";
// The title's shadow: its grey and its offset along x and y, in text heights.
constexpr double kShadowGrey = 0.15, kShadowDx = 0.075, kShadowDy = -0.1;
constexpr double kPlainTitleMinimum = 5.0, kPlainTitlePerWidth = 1.0 / 40.0,
                 kPlainTitleRaise = 10.0;

// The block symbol goes in at x 0 and height y, and the title text is centred on titleX, titleY.
// secondX shifts the second arrow and the slide-show link, and is not read on an A4 page.
struct Title_Block {
  const char* symbol;
  double y, titleX, titleY, secondX;
};
constexpr Title_Block kA4Block{"PH_FRAME|TB_A4P", 197.667, 75, 200.667, 0};
constexpr Title_Block kNarrowBlock{"PH_FRAME|TBLOCK2", 186.5, -92, 189.5, 0};
constexpr Title_Block kWideBlock{"PH_FRAME|TBLOCK3", 186.5, -79.3333, 189.5, 26};
constexpr int kFewMost = 4, kVariantNarrowFrom = 13, kVariantNarrowTo = 16, kPlainNarrowTo = 16;

// The order of the tests matters: A4 wins over the count, and up to 4 pictures take the narrow
// block whatever the variant flag says. Eight pictures get the narrow block without the variant
// and the wide one with it; from 17 on both ways give the wide block.
const Title_Block& titleBlock(int count) {
  if (a4Page()) return kA4Block;
  if (count <= kFewMost) return kNarrowBlock;
  if (Album_Page_Options.flags[kVariant] != 0)
    return count >= kVariantNarrowFrom && count <= kVariantNarrowTo ? kNarrowBlock : kWideBlock;
  return count <= kPlainNarrowTo ? kNarrowBlock : kWideBlock;
}

void switchOff(const char* layer) {
  std::string name(layer);
  // The layer name is passed on blank-padded to its full 32 characters.
  name.resize(kLayerNameChars, ' ');
  Set_Layer_State_By_Name(name, 0);
}

// An arrow: the glyph in the shadow pen, then in the title pen above it.
int arrow(double angle, double shadowX, double shadowY, double x, double y) {
  Set_Pen_By_Index(kArrowShadowPen);
  placeText(kArrowFont, kArrowGlyph, kTitleHeight, angle, shadowX, shadowY);
  Set_Pen_By_Index(kTitlePen);
  // The upper glyph's number is returned, so attributes put on the arrow land on the glyph in the
  // title pen and not on its shadow.
  return placeText(kArrowFont, kArrowGlyph, kTitleHeight, angle, x, y);
}

// The title block and what it carries; gives where the title stands.
void framedTitleBlock(int count, double& titleX, double& titleY) {
  const Title_Block& b = titleBlock(count);
  placeReferenceSymbol(b.symbol, 0.0, b.y, 1.0, kCurrentPen, true);
  titleX = b.titleX;
  titleY = b.titleY;
  // The title position is already set here, so a single picture still gets its title, but no
  // arrows or slide-show link.
  if (count <= 1) return;
  const double h = kTitleHeight;
  const double backX = a4Page() ? h + 1.5 : h - 235;
  // Off A4 the second arrow stands at 44 in the narrow block and at 70 in the wide one.
  const double arrowX = a4Page() ? 142 : b.secondX + 44;
  Restore_Attributes();
  Set_Pen_Style_Word(kPlainStyle);
  Set_Pen_By_Index(kTitlePen);
  const int* page = Album_Page_Options.flags;
  if (page[kSlideShowLink] != 0) {
    // The link moves further left when the second arrow takes the place beside it: on A4 it stands
    // at 128 with the arrow and at 139 without.
    const double x = arrowX - (page[kSecondArrow] != 0 ? 14 : 3);
    const int n = placeReferenceSymbol("LINK_SYM|SLIDESHOW", x, b.y + 1.45, 1.0, kLinkPen, true);
    putAttribute(n, kLinkOptionAttribute, kLinkOption);
    putAttribute(n, kLinkTargetAttribute, kSlideShowTarget);
  }
  // The same glyph serves both directions; the half turn makes this one point opposite to the back
  // arrow.
  if (page[kSecondArrow] != 0)
    arrow(std::numbers::pi, arrowX + 0.1 * h, titleY + 0.475 * h, arrowX, titleY + 0.575 * h);
  if (page[kBackArrow] != 0) {
    const int n = arrow(0.0, backX + 0.1 * h, titleY + 0.45 * h, backX, titleY + 0.6 * h);
    putAttribute(n, kLinkOptionAttribute, kLinkOption);
    putAttribute(n, kLinkActionAttribute, kBackAction);
  }
}

}  // namespace

namespace yv::album {

void placeFrames() {
  if (!framedPage()) return;
  placeReferenceSymbol(a4Page() ? "PH_FRAME|FR_A4_P" : "PH_FRAME|FRAME", 0.0, 0.0, 1.0, kCurrentPen,
                       true);
  // A plain page returns before this, so its picture layers keep their state.
  for (const char* layer : kPictureLayers) switchOff(layer);
}

void placeTitle(const std::string& title, int count, double right, double top) {
  if (Album_Options.flags[kTitle] == 0) return;
  double x = 0, y = 0, h = kTitleHeight;
  if (framedPage()) {
    framedTitleBlock(count, x, y);
  } else {
    // The title grows with the page: a width of 320 gives height 8, and widths up to 200 stay at
    // the minimum of 5.
    h = right * kPlainTitlePerWidth;
    if (h <= kPlainTitleMinimum) h = kPlainTitleMinimum;
    x = right * 0.5;
    y = top + kPlainTitleRaise;
  }
  // Style and pen are set after the title block, which for more than one picture leaves the plain
  // style behind.
  Set_Pen_Style_Word(kTitleStyle);
  Set_Pen_By_Index(kTitlePen);
  const int n = placeText(kTextFont, title, h, 0.0, x, y);
  // An empty title places no text and gives 0, so there is nothing to shadow or tag.
  if (n <= 0) return;
  // The offsets scale with the text: at height 8 the shadow lies 0.6 along x and 0.8 down.
  Set_Symbol_Shadow(n, kShadowGrey, kShadowDx, kShadowDy);
  // The kind attribute tells the title apart from the symbols tagged IMAGE, IM_NAME and IM_TIME.
  putAttribute(n, kKindAttribute, "TITLE");
}

}  // namespace yv::album
