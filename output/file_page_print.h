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
// A length in millimetres as file pixels at the file page's resolution.
int mm_to_print_pixels(double mm);
// Opens the SVG stream and writes the document's head (status 1 when the
// file cannot be opened), and writes its end and closes it.
void svg_begin(int& status);
void svg_end();
// An image element for the picture file named in text slot 1, at device
// point (x, y) of the current viewport, width x height pixels.
void svg_image(int x, int y, int width, int height);
// The file branch of print_page: the page drawn into the EMF or SVG file.
void print_page_to_file();
