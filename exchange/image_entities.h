#pragma once
// IMAGE entities: each becomes a bitmap symbol of its picture file, placed
// at the image's insertion point with its size in drawing units, and a frame
// polyline of its clip boundary on a layer of its own. Picture files that
// are not where the drawing says are looked for beside the drawing, with the
// usual picture extensions, among the files located earlier in the import,
// and finally by asking the user.
#include <string>
#include <vector>

struct Rdwg_Clip_Row;

// --- the picture files located in this import ------------------------------

// Each pair: the name as a drawing stores it and the file found for it.
// `asked` keeps the names the
// user was asked for and did not give, so that nobody is asked twice.
struct Rdwg_Located_File {
  std::string stored, found;
};
struct Rdwg_Located_Files_Record {
  std::vector<Rdwg_Located_File> pairs;
  std::vector<std::string> asked;
  int imagesPlaced = 0;  // bitmap symbols made in this import
};
extern Rdwg_Located_Files_Record Rdwg_Located_Files;

// Empties the located files (the end of an import).
void rdwg_located_free();
// Once the import has set the drawing's scale: the pictures of the images
// placed are shown at the size they were placed at.
void rdwg_show_placed_images();
// 1 with the picture file's path in found: the name beside the drawing
// (with a drive: where it says), else with each picture extension when it
// has none, else a file located before for the same name, else the file
// the user points to in the Locate dialog (asked once per name).
int rdwg_locate_image_file(const std::string& name, std::string& found);
// Whether the picture readers read a file of that name (BMP, TIFF, JPEG).
bool rdwg_picture_type_read(const std::string& name);

// --- geometry ---------------------------------------------------------------

// 1 when the angle (degrees) lies within 0.01 of 0, 90, 180, 270 or 360 or
// their negatives.
int rdwg_quarter_turn(double angle);
// The five points (x, y pairs, the first again) of a rectangular clip
// boundary from its two corners (x1, y1, x2, y2 in pixels from the
// picture's top left), turned to rows counted from the bottom of a picture
// height pixels high.
void rdwg_rect_clip(std::vector<double>& row, const double (&corners)[4], double height);
// The image in drawing units: width and height from the pixel counts
// (pixels: W, H) and the u and v vectors; the pixel counts as whole
// numbers; the row's count boundary points (pixels) turned into drawing
// units relative to the insertion point, which a half or quarter turn
// moves so that the box stays the picture's footprint.
void rdwg_image_geometry(int display, Rdwg_Clip_Row& row, int count, double angle,
                         const double (&pixels)[2], double& x, double& y, const double (&u)[3],
                         const double (&v)[3], double& width, double& height, int& pixelWidth,
                         int& pixelHeight);

// --- frames -----------------------------------------------------------------

// The layers image frames go on: shown, or off when the drawing's
// RASTERVARIABLES hides frames.
inline constexpr const char* kImageFramesOnLayer = "IMAGE_FRAMES_ON";
inline constexpr const char* kImageClipLayer = "IMAGE_CLIP";
// The frame polyline of the clip row, its points offset by (x, y), on the
// frame layer (framesOn 1: IMAGE_FRAMES_ON, else IMAGE_CLIP); the current
// layer is left as it was. Nothing for fewer than 2 points.
void rdwg_image_frame(const Rdwg_Clip_Row& row, double x, double y, int framesOn);
// Makes the last clip row the rectangle of the ten reals (five x, y
// points), marks it loaded, turns image frames off and draws its frame on
// the current layer. flag is the row's display properties.
void rdwg_rect_frame(const double (&points)[10], int flag);

// --- the reader -------------------------------------------------------------

// The reasons an image is not placed, as the end report names them.
inline constexpr const char* kNoDefinition = "no definition";
inline constexpr const char* kNoSize = "no size";
inline constexpr const char* kTypeNotRead = "file type not read";
inline constexpr const char* kNotFound = "file not found";
inline constexpr const char* kNotLoaded = "picture does not load";
// "Image not placed: NAME (reason)" for the end report's message window.
void rdwg_image_not_placed(const std::string& name, const char* reason);
