/*
 * Gives the print to PDF calls fixed answers: requests and merges come back with a nonzero status,
 * searches and the print itself with 0, and names empty. Print_Job_State is never touched here, so
 * a refused request leaves printToPdf as it was.
 */
#include "base/pending.h"
#include "output/pdf_print.h"

// Print to PDF is not built yet: no request is taken, nothing is captured.
void set_save_pdf_file(const std::string&, int& status) {
  YV_PENDING();
  status = 2;
}
void set_save_pdf_file_f(const char*, int, int& status) {
  YV_PENDING();
  status = 2;
}
void set_print_via_pdf(int& status) {
  YV_PENDING();
  status = 2;
}
void include_pdf_file(const std::string&, int& status) {
  YV_PENDING();
  status = 2;
}
void merge_to_pdf(const std::string&, const std::string&, const std::string&, int& status) {
  YV_PENDING();
  status = 4;
}
void merge_to_pdf_f(const char*, const char*, const char*, int, int& status) {
  YV_PENDING();
  status = 4;
}
void add_merge_input(const std::string&) { YV_PENDING(); }
void add_merge_input_f(const char*, int) { YV_PENDING(); }
void print_finish_pdf() {}
int print_pdf_file(const std::string&) {
  YV_PENDING();
  return 0;
}
int paper_size_changed() { return 0; }
void split_pdf_on_paper_change() {}
int find_ghostscript(std::string& path) {
  YV_PENDING();
  path.clear();
  return 0;
}
void run_ghostscript(const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&, int& status) {
  YV_PENDING();
  status = 1;
}
// With 0 returned, pdf_ask_setup answers true whenever printToPdf is set. The second argument is
// left unwritten.
int find_cutepdf_printer(std::string& name, std::string*) {
  YV_PENDING();
  name.clear();
  return 0;
}
// An empty name tells the caller that there is no file to capture in.
std::string pdf_capture_file() { return {}; }
