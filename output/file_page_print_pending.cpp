#include "base/pending.h"
#include "output/file_page_print.h"

// Print to a file is not built yet: no request is taken.
void set_print_to_file(const std::string&, int& status) {
  YV_PENDING();
  status = 1;
}
void set_svg_output() { YV_PENDING(); }
void clear_print_to_file() {}
int svg_output_active() { return 0; }
std::string print_file_name() { return {}; }
int mm_to_print_pixels(double) {
  YV_PENDING();
  return 0;
}
void svg_begin(int& status) {
  YV_PENDING();
  status = 1;
}
void svg_end() {}
void svg_image(int, int, int, int) { YV_PENDING(); }
void print_page_to_file() { YV_PENDING(); }
