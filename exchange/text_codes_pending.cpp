#include "base/pending.h"
#include "exchange/text_codes.h"

// Pending: the codes of texts are not converted yet; texts pass as read.
int rdwg_text_codes(std::string& in, std::string& out, const std::string&, int length) {
  YV_PENDING();
  out = in.substr(0, length < 0 ? 0 : static_cast<std::size_t>(length));
  return 0;
}
int rdwg_fold_fullwidth(std::string&, const std::string&) {
  YV_PENDING();
  return 0;
}
void rdwg_insert_code(std::string&, int, int&, const char*) { YV_PENDING(); }
void rdwg_reverse_text(std::string&) { YV_PENDING(); }
int rdwg_degree_codes(std::string& text) {
  YV_PENDING();
  return static_cast<int>(text.size());
}
int rdwg_mtext_format_pass(std::string& text, int, int) {
  YV_PENDING();
  return static_cast<int>(text.size());
}
void rdwg_build_paragraph(int) { YV_PENDING(); }
int rdwg_read_number_code(const std::string&, int& position, int end) {
  YV_PENDING();
  position = end;
  return 0;
}
void rdwg_skip_code(const std::string&, int& position, int end, std::string& argument) {
  YV_PENDING();
  position = end;
  argument.clear();
}
void rdwg_copy_stack(const std::string&, int& position, std::string&, int&, int end) {
  YV_PENDING();
  position = end;
}
void rdwg_blank_fill_forward(std::string&, int) { YV_PENDING(); }
void rdwg_blank_fill_back(std::string&, int) { YV_PENDING(); }
void rdwg_append_blank(std::string& text) {
  YV_PENDING();
  text += ' ';
}
void rdwg_format_push() { YV_PENDING(); }
void rdwg_format_pop() { YV_PENDING(); }
int rdwg_gdt_codes(std::string& text) {
  YV_PENDING();
  return static_cast<int>(text.size());
}
int rdwg_number_check(const std::string&) {
  YV_PENDING();
  return 1;
}
int rdwg_true() { return 1; }
int rdwg_unicode_char(int code, int) {
  YV_PENDING();
  return code >= 1 && code <= 255 ? code : 0;
}
int rdwg_special_code(int, std::string& out) {
  YV_PENDING();
  out.clear();
  return 0;
}
int rdwg_is_position_code(int code) { return code == yv::text_codes::kPositionCode ? 1 : 0; }
int rdwg_as_sym_char(char, char character) {
  YV_PENDING();
  return static_cast<unsigned char>(character);
}
int rdwg_spec_chars(char, char, std::string& out) {
  YV_PENDING();
  out.clear();
  return 0;
}
int rdwg_greek_latin1(unsigned char) {
  YV_PENDING();
  return 0;
}
int rdwg_rtl_char(unsigned char) {
  YV_PENDING();
  return 0;
}
int rdwg_right_to_left(const std::string&) {
  YV_PENDING();
  return 0;
}
void rdwg_free_rtl_lists() { YV_PENDING(); }
std::size_t yv::textCutPoint(const std::string& text, std::size_t limit) {
  YV_PENDING();
  return text.size() < limit ? text.size() : limit;
}
