// The IMAGE reader: the image's picture file placed as a bitmap symbol at
// its insertion point with its size in drawing units, its clip boundary
// drawn as a frame polyline, and an image that cannot be placed named with
// its reason in the end report. The entity is never handed to the item
// loop: everything happens here.
#include <cmath>
#include <numbers>
#include <string>

#include "bridge/dwg_kit.h"
#include "database/new_symbol_record.h"
#include "exchange/dxf_converters.h"
#include "exchange/image_entities.h"
#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_untranslated.h"
#include "exchange/later_readers.h"
#include "exchange/raster_entities.h"
#include "exchange/reader_frame.h"
#include "graphics/picture_files.h"
#include "links/bitmap_symbols.h"
#include "shell/text_slots.h"

namespace {

constexpr int kPlaced = 0, kNotPlaced = 2;
constexpr int kRectangle = 1;
constexpr int kTextSlotRoom = 256;
constexpr int kCurrent = -1;
constexpr int kNoWord = 0;

// The IMAGE's definition: the picture file it names; null when none.
const Rdwg_Image_Definition* definitionOf(adHandle handle) {
  for (const Rdwg_Image_Definition& d : Rdwg_Raster_State.definitions)
    if (d.handle == handle) return &d;
  return nullptr;
}

// The image's clip boundary in pixels, counted from the picture's bottom
// row: the rectangle of its two corners (the whole picture when they are
// missing), or its polygon.
void clipBoundary(const adRasterRun& run, Rdwg_Clip_Row& row) {
  const double h = run.height;
  if (run.cliptype == kRectangle || run.clip.empty()) {
    double corners[4] = {-0.5, -0.5, run.width - 0.5, h - 0.5};
    if (run.clip.size() >= 2)
      corners[0] = run.clip[0].x, corners[1] = run.clip[0].y, corners[2] = run.clip[1].x,
      corners[3] = run.clip[1].y;
    rdwg_rect_clip(row.points, corners, h);
  } else {
    row.points.clear();
    for (const adPoint& p : run.clip)
      row.points.insert(row.points.end(), {p.x + 0.5, h - (p.y + 0.5)});
  }
  row.count = static_cast<int>(row.points.size() / 2);
}

// The image's angle in degrees: the direction of its u vector.
double angleOf(const adRasterRun& run) {
  return std::atan2(run.uvector.y, run.uvector.x) * 180.0 / std::numbers::pi;
}

// A point of the box stored as a drawing point.
void storePoint(double x, double y, double z) {
  Rdwg_Outputs.point[0] = x;
  Rdwg_Outputs.point[1] = y;
  Rdwg_Outputs.point[2] = z;
  int n = 0, status = 0, window = 0;
  Dxf_Point(n, status, window);
}

// The name the end report gives an image: its picture file, else the
// IMAGE's handle.
std::string imageName(const Rdwg_Image_Definition* d) {
  if (d && !d->file.empty()) return d->file;
  const adenhd* h = rdwg_entity_header();
  return "IMAGE " + (h ? adHandleToHex(h->enthandle) : std::string("?"));
}

bool finite(const adRasterRun& run) {
  const double values[] = {run.insertion.x, run.insertion.y, run.insertion.z,
                           run.uvector.x,   run.uvector.y,   run.vvector.x,
                           run.vvector.y,   run.width,       run.height};
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// A picture of a size in pixels that whole numbers hold.
bool sized(const adRasterRun& run) {
  constexpr double kMostPixels = 1e9;
  return run.width >= 1 && run.height >= 1 && run.width <= kMostPixels && run.height <= kMostPixels;
}

}  // namespace

void rdwg_image_not_placed(const std::string& name, const char* reason) {
  yv::addImportNote("Image not placed: " + name + " (" + reason + ")");
}

void rdwg_show_placed_images() {
  // Started during the read, the picture display would draw each picture
  // at the view of the moment: the pictures are drawn once the drawing
  // stands in its view, the display erased first.
  if (Rdwg_Located_Files.imagesPlaced == 0) return;
  Start_Bitmap_Link_Display();
  Reload_Bitmap_Symbols(1, 0);
}

int rdwg_read_image() {
  int paper = 0;
  if (!yv::frame::start(paper)) return kNotPlaced;
  adRasterRun run;
  if (!yv::frame::takeRun(pl::adRasterGet, run)) return kNotPlaced;
  const Rdwg_Image_Definition* d = run.imagedef != 0 ? definitionOf(run.imagedef) : nullptr;
  if (d == nullptr) {
    rdwg_image_not_placed(imageName(d), kNoDefinition);
    return kNotPlaced;
  }
  if (!finite(run) || !sized(run)) {
    rdwg_image_not_placed(imageName(d), kNoSize);
    return kNotPlaced;
  }
  const std::string& stored = d->file;
  const std::string name = imageName(d);
  // A file the picture readers do not read is not looked for either.
  const bool noExtension = stored.find('.', stored.find_last_of("\\/") + 1) == std::string::npos;
  if (!noExtension && !rdwg_picture_type_read(stored)) {
    rdwg_image_not_placed(name, kTypeNotRead);
    return kNotPlaced;
  }

  const double angle = angleOf(run);
  rdwg_clip_row_add(0);
  Rdwg_Clip_Row& row = Rdwg_Raster_State.clipRows.back();
  clipBoundary(run, row);
  row.display = run.display & 0xff;
  row.frameLoaded = 0;
  double at[3] = {};
  yv::frame::takePoint(run.insertion, at);

  std::string path;
  const bool located = rdwg_locate_image_file(stored, path) == 1;
  const double pixels[2] = {run.width, run.height};
  const double u[3] = {run.uvector.x, run.uvector.y, run.uvector.z};
  const double v[3] = {run.vvector.x, run.vvector.y, run.vvector.z};
  double width = 0, height = 0;
  int pw = 0, ph = 0;
  rdwg_image_geometry(row.display, row, row.count, angle, pixels, at[0], at[1], u, v, width, height,
                      pw, ph);
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
    rdwg_image_not_placed(name, kNoSize);
    return kNotPlaced;
  }
  if (rdwg_quarter_turn(angle)) {
    storePoint(at[0], at[1], at[2]);
    storePoint(at[0] + width, at[1] + height, at[2]);
  }
  if (!located) {
    rdwg_image_not_placed(name, kNotFound);
    return kNotPlaced;
  }
  int loadedWidth = 0, loadedHeight = 0;
  if (!rdwg_picture_type_read(path)) {
    rdwg_image_not_placed(name, kTypeNotRead);
    return kNotPlaced;
  }
  if (static_cast<int>(path.size()) > kTextSlotRoom ||
      !yv::pictureFileSize(path, loadedWidth, loadedHeight)) {
    rdwg_image_not_placed(name, kNotLoaded);
    return kNotPlaced;
  }

  yv::frame::end(paper);
  int layer = 0, pen = 0, style = 0, lineWidth = 0;
  rdwg_get_attrs(layer, pen, style, lineWidth);
  const int framesOn = Rdwg_Raster_State.imageFrames != 0 ? 1 : 0;
  rdwg_image_frame(row, at[0], at[1], framesOn);

  yv::dxfTakeAttributes(layer, pen, style, lineWidth);
  New_Symbol_With_Attrs(kCurrent, kCurrent, kCurrent, kCurrent);
  // The symbol takes its file from text slot 1, which holds the import's
  // own file name: it is given back after.
  std::string kept;
  int keptLength = 0;
  Get_Text_Slot(1, kept, keptLength);
  Set_Text_Slot(1, path, static_cast<int>(path.size()));
  Place_Bitmap_Symbol(at[0], at[1], width, height, pw, ph, kNoWord,
                      yv::bitmap_symbols::kSizeAsGiven | yv::bitmap_symbols::kNotDrawn, kNoWord,
                      angle * std::numbers::pi / 180.0, kNoWord);
  Set_Text_Slot(1, kept, keptLength);
  ++Rdwg_Located_Files.imagesPlaced;
  return kPlaced;
}
