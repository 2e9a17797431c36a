#pragma once
// A page printed into a file instead of a printer: an enhanced metafile
// (EMF) or an SVG document of a page size, margins and resolution the
// caller gives. While it is on, the page metrics come from the file page
// and the print command asks no dialog.
#include <string>

// Nothing while multi-page printing is on. A non-empty name must open for
// writing (status 1 otherwise); then the next print goes into that file.
void set_print_to_file(const std::string& name, int& status);
// The next print to file writes SVG instead of EMF.
void set_svg_output();
// Ends the request (after every print outside multi-page printing).
void clear_print_to_file();
// Whether the SVG stream of a page is open.
int svg_output_active();
// The file the page goes into.
std::string print_file_name();
// Stores the file page: its resolution, its size in millimetres and its
// margins, which the page metrics and the file pixels are taken from.
void store_file_page(int dpi, double width, double height, double left, double top, double right,
                     double bottom);
// A length in millimetres as file pixels at the file page's resolution.
int mm_to_print_pixels(double mm);
// Opens the SVG stream and writes the document's head (status 1 when the
// file cannot be opened), and writes its end and closes it.
void svg_begin(int& status);
void svg_end();
// An image element for the picture file named in text slot 1, at device
// point (x, y) of the current viewport, width x height pixels.
void svg_image(int x, int y, int width, int height);

// The print job's side of a page into a file.
// The page metrics of the print job taken from the file page: both
// resolutions the file's, the printable area the page less its margins,
// the sheet the page, the offsets the left and top margins.
void take_file_page_metrics();
// As the page's document begins: the SVG stream opened when SVG was asked
// for. Status 1, with a message, when it cannot be: the job fails before
// anything is drawn.
void file_page_begin(int& status);
// As the page ends: the SVG document ended and closed.
void file_page_end();

// The metafile's frame in 0.01 mm: the file page from its top-left sheet
// corner (minus the margins, as drawing counts from the printable area) to
// its bottom-right one, in file pixels scaled by the screen's millimetres
// per pixel (the screen is the metafile's reference device).
struct Metafile_Frame {
  int left = 0, top = 0, right = 0, bottom = 0;
};
Metafile_Frame metafile_frame(int horzSizeMm, int vertSizeMm, int horzRes, int vertRes);
