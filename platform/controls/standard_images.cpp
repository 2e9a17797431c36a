/*
 * Draws fifteen small pictures from letter maps and appends them to a caller's image list in one
 * call. Each map is one long string that is cut into rows, and its letters become pixels of a
 * single wide strip, one picture beside the next. The strip becomes a bitmap, which goes to the
 * list together with the colour that stands for transparent, and is then deleted. The order of the
 * maps has to follow the stdImage constants, because a caller finds a picture by adding such a
 * constant to the returned index.
 */
#include "platform/controls/standard_images.h"

#include <iterator>
#include <string_view>

#include "platform/gdi/surface.h"

namespace pl {

namespace {

// The literals of one picture join into a single string of 16 * 15 = 240 letters, so these two
// numbers alone say where its rows begin.
constexpr int kWidth = 16, kHeight = 15;
// The colour key of the strip. No letter of the pictures may stand for this value, or its pixels
// would vanish as well.
constexpr Pixel kTransparent = 0xFF00FF;

// Each picture row by row, one letter per pixel: '.' transparent, k black,
// w white, g grey, l light grey, y yellow, o olive, b navy, r red.
constexpr const char* kPictures[] = {
    // cut
    "................"
    "....k.....k....."
    "....k.....k....."
    "....k.....k....."
    ".....k...k......"
    ".....k...k......"
    "......k.k......."
    ".......k........"
    "......b.b......."
    "....bbb.bbb....."
    "...b..b.b..b...."
    "...b..b.b..b...."
    "...b..b.b..b...."
    "....bb...bb....."
    "................",
    // copy
    "kkkkkk.........."
    "kwwwwkk........."
    "kwkkwkwk........"
    "kwwwwkkkkkkk...."
    "kwkkkwwkwwwwkk.."
    "kwwwwwwkwkkwkwk."
    "kwkkkkwkwwwwkkkk"
    "kwwwwwwkwkkkwwwk"
    "kkkkkkkkwwwwwwwk"
    ".......kwkkkkkwk"
    ".......kwwwwwwwk"
    ".......kwkkkkkwk"
    ".......kwwwwwwwk"
    ".......kkkkkkkkk"
    "................",
    // paste
    ".....kkkk......."
    ".kkkkyyyykkkk..."
    "kooook..kooook.."
    "kookkkkkkkkook.."
    "kooooooooooook.."
    "koooookkkkkkkk.."
    "kooook.wwwwwkwk."
    "kooook.wkkkwkwwk"
    "kooook.wwwwwkkkk"
    "kooook.wkkkkkwwk"
    "kooook.wwwwwwwwk"
    "kooook.wkkkkkkwk"
    "kooook.wwwwwwwwk"
    ".kkkkk.kkkkkkkkk"
    "................",
    // undo
    "................"
    "................"
    "...b............"
    "..bb............"
    ".bbbbbbbb......."
    "bbbbbbbbbb......"
    ".bb......bb....."
    "..b.......bb...."
    "...........b...."
    "...........b...."
    "..........bb...."
    ".........bb....."
    ".......bbb......"
    "................"
    "................",
    // redo
    "................"
    "................"
    "............b..."
    "............bb.."
    "......bbbbbbbb.."
    ".....bbbbbbbbbb."
    "....bb......bb.."
    "...bb.......b..."
    "...b............"
    "...b............"
    "...bb..........."
    "....bb.........."
    ".....bbb........"
    "................"
    "................",
    // delete
    "................"
    "..rr........rr.."
    "...rr......rr..."
    "....rr....rr...."
    ".....rr..rr....."
    "......rrrr......"
    ".......rr......."
    "......rrrr......"
    ".....rr..rr....."
    "....rr....rr...."
    "...rr......rr..."
    "..rr........rr.."
    "................"
    "................"
    "................",
    // new
    "..kkkkkkkk......"
    "..kwwwwwwkk....."
    "..kwwwwwwkwk...."
    "..kwwwwwwkkkk..."
    "..kwwwwwwwwwk..."
    "..kwwwwwwwwwk..."
    "..kwwwwwwwwwk..."
    "..kwwwwwwwwwk..."
    "..kwwwwwwwwwk..."
    "..kwwwwwwwwwk..."
    "..kwwwwwwwwwk..."
    "..kwwwwwwwwwk..."
    "..kwwwwwwwwwk..."
    "..kkkkkkkkkkk..."
    "................",
    // open
    "................"
    "..........kkk..."
    ".........k...k.k"
    "..............kk"
    "..kkk........kkk"
    ".kyyykkkkkkk...."
    ".kywywywywyk...."
    ".kwywywkkkkkkkkk"
    ".kywywkooooooook"
    ".kwywkooooooook."
    ".kywkooooooook.."
    ".kwkooooooook..."
    ".kkkkkkkkkkkk..."
    "................"
    "................",
    // save
    "kkkkkkkkkkkkkk.."
    "kookwwwwwwkkok.."
    "kookwwwwwwkkok.."
    "kookwwwwwwkkok.."
    "kookwwwwwwkkok.."
    "kookkkkkkkkook.."
    "koooooooooooook."
    "kookkkkkkkkkook."
    "kookkkkkkwwkook."
    "kookkkkkkwwkook."
    "kookkkkkkwwkook."
    ".kkkkkkkkkkkkk.."
    "................"
    "................"
    "................",
    // printPreview
    ".kkkkkkkkk......"
    ".kwwwwwwwkk....."
    ".kwkkkkwwkwk...."
    ".kwwwwwkkkkkk..."
    ".kwkkkkwwwwwk..."
    ".kwwwwkkkwwwk..."
    ".kwkkkwwwkwwk..."
    ".kwwwkwwwwkwk..."
    ".kwwwkwwwwkwk..."
    ".kwwwkwwwwkwk..."
    ".kwwwwkwwkkwk..."
    ".kwwwwwkkkkkk..."
    ".kkkkkkkkkkkkk.."
    "............kkk."
    ".............kk.",
    // properties
    "kkkkkkkkkkkkkkk."
    "kbbbbbbbbbbbbbk."
    "kkkkkkkkkkkkkkk."
    "kwwwwwwwwwwwwwk."
    "kwkkkkwwkkkkkwk."
    "kwwwwwwwwwwwwwk."
    "kwkkkkwwkkkkkwk."
    "kwwwwwwwwwwwwwk."
    "kwkkkkwwkkkkkwk."
    "kwwwwwwwwwwwwwk."
    "kwwwwwwwwgkgkwk."
    "kwwwwwwwwwwwwwk."
    "kkkkkkkkkkkkkkk."
    "................"
    "................",
    // help
    ".....kkkkk......"
    "....kbbbbbk....."
    "...kbbk.kbbk...."
    "...kbbk.kbbk...."
    "....kk..kbbk...."
    ".......kbbk....."
    "......kbbk......"
    "......kbbk......"
    "......kbbk......"
    ".......kk......."
    "................"
    "......kbbk......"
    "......kbbk......"
    ".......kk......."
    "................",
    // find
    "................"
    ".kkkkk...kkkkk.."
    ".kgggk...kgggk.."
    ".kgggk...kgggk.."
    ".kkkkkkkkkkkkk.."
    "kgggkgggkgggggk."
    "kgggkgggkgggggk."
    "kkkkkkk.kkkkkkk."
    "kwwgggk.kwwgggk."
    "kwwgggk.kwwgggk."
    "kwwgggk.kwwgggk."
    "kkkkkkk.kkkkkkk."
    "................"
    "................"
    "................",
    // replace
    "kkkkkkkk........"
    "kwwwwwwk........"
    "kwkkkkwk....b..."
    "kwwwwwwk...bb..."
    "kwkkkkwk..bbbbb."
    "kwwwwwwk...bb.b."
    "kkkkkkkk....b.b."
    ".........b....b."
    "........bb...bb."
    ".......bbbbbbb.."
    "........bb......"
    ".........b......"
    "................"
    "................"
    "................",
    // print
    "................"
    "....kkkkkkkk...."
    "....kwwwwwwk...."
    "....kwkkkkwk...."
    "....kwwwwwwk...."
    "..kkkkkkkkkkkk.."
    ".klllllllllllk.."
    "kkkkkkkkkkkkkkk."
    "klllllllllllyyk."
    "klllllllllllllk."
    "kkkkkkkkkkkkkkk."
    ".klllllllllllk.."
    "..kkkkkkkkkkk..."
    "................"
    "................",
};

// Catches a picture added without its constant, and also a lost comma between two pictures, which
// would silently join them into one string. It checks neither the order of the pictures nor the
// length of their rows.
static_assert(std::size(kPictures) == stdImage::count);

// Letters without a case, the dot among them, turn transparent, so a mistyped letter shows up as a
// hole in the picture and not as an error.
Pixel pixelOfLetter(char c) {
  switch (c) {
    case 'k': return 0x000000;
    case 'w': return 0xFFFFFF;
    case 'g': return 0x808080;
    case 'l': return 0xC0C0C0;
    case 'y': return 0xFFFF00;
    case 'o': return 0x808000;
    case 'b': return 0x000080;
    case 'r': return 0xFF0000;
    default: return kTransparent;
  }
}

}  // namespace

int addStandardImages(ImageList list) {
  // Tested before anything is created, so a list of another size is left as it was and there is
  // nothing to free.
  if (imageSize(list) != Size{kWidth, kHeight}) return -1;
  // One row of pictures, 16 * 15 = 240 pixels wide and 15 high, filled with the key colour from
  // the start.
  const SurfacePtr strip = makeSurface(kWidth * stdImage::count, kHeight, kTransparent);
  for (int i = 0; i < stdImage::count; ++i)
    for (int y = 0; y < kHeight; ++y) {
      // Row y starts at letter y * 16, so row 8 starts at letter 128. A map short of letters gives
      // a shorter last row, but substr throws once the start lies beyond the end of the string.
      const std::string_view row = std::string_view(kPictures[i]).substr(y * kWidth, kWidth);
      // Running to the row's real size keeps a short row within its string; the pixels it lacks
      // keep the key colour. Picture i starts at column i * 16, so column 5 of picture 3 lands at
      // 53 in the strip.
      for (int x = 0; x < static_cast<int>(row.size()); ++x)
        strip->row(y)[i * kWidth + x] = pixelOfLetter(row[x]);
    }
  const Hbitmap bitmap = bitmapFromSurface(strip);
  // The key passed here has to be the colour the strip was filled with, converted from a Pixel to
  // a Colour.
  const int first = addImages(list, bitmap, colourOf(kTransparent));
  // The bitmap was made here and is deleted here, whatever addImages returned; that result goes to
  // the caller unchanged.
  deleteObject(bitmap);
  return first;
}

}  // namespace pl
