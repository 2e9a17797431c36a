#pragma once
// A compiled program's page printed into a file: the file page stored and
// the print command run at once, with no dialog, into the EMF file (or the
// SVG file when SVG output was asked for first).
#include <cstdint>
#include <string>

// dpi dots per inch; the page's width and height and its left, top, right
// and bottom margins in millimetres. Status 1 when the file cannot be
// opened for writing (nothing is printed), else 0.
void set_print_file_page(const std::string& name, int& status, int dpi, double width, double height,
                         double left, double top, double right, double bottom);
// The compiled programs' form: a blank-padded name of length characters
// (cut to 259), and each length as the two 32-bit halves of its double,
// the low-order half first.
void set_print_file_page_f(const char* name, int length, int& status, int& dpi,
                           const std::int32_t* width, const std::int32_t* height,
                           const std::int32_t* left, const std::int32_t* top,
                           const std::int32_t* right, const std::int32_t* bottom);
// The file branch of print_page: the page drawn into the EMF or SVG file
// through the plot item, as onto a printer.
void print_page_to_file();
