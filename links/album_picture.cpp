// One picture of an album page: fitted into its cell as a bitmap symbol,
// with its album attributes, its name and time labels, its zoom action and
// the link symbols of its document, sound and movie.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/directories.h"
#include "database/new_symbol_record.h"
#include "graphics/data_file_lookup.h"
#include "graphics/pen_attributes.h"
#include "links/album_page.h"
#include "links/album_page_parts.h"
#include "links/bitmap_symbols.h"
#include "links/pictures.h"
#include "shell/text_slots.h"

using namespace yv::album;

namespace {

constexpr double kPlainCell = 150.0;
constexpr double kTallness = 0.99;  // a picture this near the cell's shape fills its height
constexpr int kLabelPen = 60;
constexpr double kLabelHeightPerWidth = 5.0 / 150.0;
constexpr double kLargeCell = 32.0, kMiddleCell = 21.0;
constexpr int kNoWord = 0;
constexpr int kDateChars = 24;
constexpr int kFoundByName = 0;

constexpr const char* kFramedZoom = "GO_DISPLAY_IN_VP";
constexpr const char* kPlainZoom = "GO_ZOOM_SYM_BITMAP_ONLY";
constexpr std::array<const char*, 5> kMovieExtensions = {".MPG", ".MP3", ".MPE", ".AVI", ".MOV"};

struct Fit {
  double x0 = 0, y0 = 0, width = 0, height = 0, right = 0, top = 0;
};

Fit fitPlain(double w, double h, double x, double y) {
  Fit f;
  if (h > w) {
    f.height = kPlainCell;
    f.width = w * kPlainCell / h;
    f.x0 = x + (kPlainCell - f.width) / 2;
    f.y0 = y;
    f.right = f.x0 + f.width;
    f.top = y + kPlainCell;
  } else {
    f.width = kPlainCell;
    f.height = h * kPlainCell / w;
    f.x0 = x;
    f.y0 = y + (kPlainCell - f.height) / 2;
    f.right = x + kPlainCell;
    f.top = f.y0 + f.height;
  }
  return f;
}

Fit fitFramed(double w, double h, double x, double y) {
  const Album_Layout_Record& l = Album_Layout;
  Fit f;
  if (h > w * kTallness * l.cellHeight / l.cellWidth) {
    f.height = l.cellHeight;
    f.width = w * f.height / h;
    f.x0 = x + (l.cellWidth - f.width) / 2;
    f.y0 = y;
    f.right = f.x0 + f.width;
    f.top = l.cellHeight + y + l.rowGap;
  } else {
    f.width = l.cellWidth;
    f.height = h * f.width / w;
    f.x0 = x;
    f.y0 = y + (l.cellHeight - f.height) / 2;
    f.right = l.cellWidth + x + l.columnGap;
    f.top = f.y0 + f.height;
  }
  return f;
}

// The label spacing and where the labels start below the picture.
struct Label_Start {
  double spacing, y1;
};
Label_Start labelStart(double y0) {
  if (!framedPage()) return {8.0, y0};
  const double cell = Album_Layout.cellHeight;
  if (a4Page()) return {1.8, y0 - 0.4};
  if (cell > kLargeCell) return {2.4, y0 - 0.8};
  return {cell > kMiddleCell ? 1.8 : 1.2, y0 - 0.4};
}

// The companion file of the picture with another extension, looked for
// under its own name, then in the installation: empty when there is none.
std::string companionFile(const std::string& path, const char* extension) {
  if (path.size() < 4) return {};
  const std::string name = path.substr(0, path.size() - 4) + extension;
  int code = 1;
  Find_Data_File(name, code);
  if (code == kFoundByName) return name;
  return yv::dataFilePath(name);
}

std::string modificationTime(const std::string& path) {
  std::int64_t seconds = 0;
  fileModTime(path.c_str(), seconds);
  char text[32] = {};
  timeText(text, sizeof text, seconds);
  return std::string(text).substr(0, kDateChars);
}

int placeLink(const char* symbol, double x, double y, const std::string& target,
              const std::string& group) {
  const int n = placeReferenceSymbol(symbol, x, y, Album_Layout.linkScale, kNoPen, false);
  putAttribute(n, kLinkTargetAttribute, target);
  putAttribute(n, kNameTagAttribute, group);
  putAttribute(n, kLinkOptionAttribute, kLinkOption);
  return n;
}

// The document, sound and movie links under the picture's lower-right and
// lower-left corners.
void placeMediaLinks(int picture, const std::string& path, const std::string& base, const Fit& f,
                     double y1) {
  const Album_Layout_Record& l = Album_Layout;
  const int* on = Album_Options.flags;
  const double y = y1 + l.linkDrop;
  double offset = l.linkOffset;
  if (on[kDocumentLink] != 0) {
    // A text is shown by the picture itself; a document only by its link.
    const std::string text = companionFile(path, ".TXT");
    const std::string document = text.empty() ? companionFile(path, ".DOC") : text;
    if (!text.empty()) putAttribute(picture, kLinkTargetAttribute, text);
    if (!document.empty()) {
      placeLink("LINK_SYM|DOC", f.x0 + f.width - offset, y, document, base + "_D");
      offset += l.linkStep;
    }
  }
  if (on[kSoundLink] != 0) {
    const std::string sound = companionFile(path, ".WAV");
    if (!sound.empty()) placeLink("LINK_SYM|SOUND", f.x0 + f.width - offset, y, sound, base + "_S");
  }
  if (on[kMovieLink] != 0) {
    for (const char* extension : kMovieExtensions) {
      const std::string movie = companionFile(path, extension);
      if (movie.empty()) continue;
      placeLink("LINK_SYM|MOVIE", f.x0, y, movie, base + "_M");
      break;
    }
  }
}

int placeLabel(const std::string& text, double x, double y, double height, const std::string& tag,
               const char* kind) {
  const int n = placeText(kTextFont, text, height, 0.0, x, y);
  putAttribute(n, kNameTagAttribute, tag);
  putAttribute(n, kKindAttribute, kind);
  return n;
}

}  // namespace

void Place_Album_Picture(int linkFlag, const std::string& path, double x, double y, double& right,
                         double& top, int count) {
  int pw = 0, ph = 0, status = yv::pictures::kNotFound;
  Load_Bitmap_File(path, pw, ph, status);
  // The symbol names the file as listed (its case kept, so that the folder
  // it lies in is known when it is drawn), also when it cannot be read; such
  // a picture fills its cell, and no size divides by zero.
  Set_Text_Slot(1, path, static_cast<int>(path.size()));
  const double w = pw > 0 && ph > 0 ? pw : 1.0, h = pw > 0 && ph > 0 ? ph : 1.0;
  const Fit f = framedPage() ? fitFramed(w, h, x, y) : fitPlain(w, h, x, y);
  right = std::max(right, f.right);
  top = std::max(top, f.top);

  New_Symbol_With_Attrs(-1, -1, -1, -1);
  Bitmap_Display_Mode_Word.lastCreated = 0;
  Place_Bitmap_Symbol(f.x0, f.y0, f.width, f.height, pw, ph, kNoWord, 0, 0, 0.0, 0);
  const int picture = Bitmap_Display_Mode_Word.lastCreated;
  if (picture <= 0) return;

  const std::string base = baseName(path);
  const double labelHeight = Album_Layout.cellWidth * kLabelHeightPerWidth;
  Set_Pen_By_Index(kLabelPen);
  const Label_Start start = labelStart(f.y0);

  putAttribute(picture, kNameTagAttribute, base + pageTag());
  putAttribute(picture, kKindAttribute, "IMAGE");
  int column = 0, row = 0;
  double cornerX = 0, cornerY = 0;
  Album_Cell_Of_Point(x, y, column, row, cornerX, cornerY);
  putAttribute(picture, kCellAttribute, std::to_string((row + 1000) * 10000 + (column + 1000)));
  putAttribute(picture, kCountAttribute, std::to_string(count));

  const double labelX = x + Album_Layout.cellWidth / 2.0;
  double labelY = start.y1;
  if (Album_Options.flags[kNameLabel] != 0) {
    labelY -= start.spacing;
    placeLabel(base, labelX, labelY, labelHeight, base + "_N", "IM_NAME");
  }
  if (Album_Options.flags[kTimeLabel] != 0) {
    labelY -= start.spacing;
    placeLabel(modificationTime(path), labelX, labelY, labelHeight, base + "_T", "IM_TIME");
  }
  if (linkFlag >= 1) {
    putAttribute(picture, kLinkActionAttribute, framedPage() ? kFramedZoom : kPlainZoom);
    putAttribute(picture, kLinkOptionAttribute, kLinkOption);
  }
  placeMediaLinks(picture, path, base, f, start.y1);
}
