#pragma once
// The texts' codes: the control codes of single-line texts, the formatting
// codes of MTEXT, and the character maps of the special fonts (as_sym,
// spec, Greek, right-to-left, full-width) and of Unicode escapes.
#include <string>

#include "exchange/mtext_layout.h"

namespace yv::text_codes {
inline constexpr char kKeepBlank = 1;     // a blank that stays a blank
inline constexpr char kNoBreakBlank = 2;  // non-breaking blank
inline constexpr int kPositionCode = 8982;
inline constexpr int kMaxFormatDepth = 8;
}  // namespace yv::text_codes

// The format state of the MTEXT codes, pushed on "{" and popped on "}".
struct Rdwg_Format_Level {
  int underline = 0, overline = 0;
  int stackAlign = 0;
  int font = 0;
  double height = 0;
};
struct Rdwg_Format_State_Record {
  Rdwg_Format_Level current;
  Rdwg_Format_Level stack[yv::text_codes::kMaxFormatDepth];
  int depth = 0;
};
extern Rdwg_Format_State_Record Rdwg_Format_State;

// Single-line texts: text into the program's symbol string; 1 when the
// text held a position code. The input is prepared in place first.
int rdwg_text_codes(std::string& in, std::string& out, const std::string& style, int length);
int rdwg_fold_fullwidth(std::string& text, const std::string& style);
void rdwg_insert_code(std::string& text, int input, int& output, const char* code);
void rdwg_reverse_text(std::string& text);
int rdwg_degree_codes(std::string& text);

// MTEXT: the formatting pass over the whole text (its new length) and the
// building of one paragraph of the layout.
int rdwg_mtext_format_pass(std::string& text, int raw, int report);
void rdwg_build_paragraph(int paragraph);
int rdwg_read_number_code(const std::string& text, int& position, int end);
void rdwg_skip_code(const std::string& text, int& position, int end, std::string& argument);
void rdwg_copy_stack(const std::string& text, int& position, std::string& output, int& outPosition,
                     int end);
void rdwg_blank_fill_forward(std::string& text, int position);
void rdwg_blank_fill_back(std::string& text, int position);
void rdwg_append_blank(std::string& text);
void rdwg_format_push();
void rdwg_format_pop();
int rdwg_gdt_codes(std::string& text);
int rdwg_number_check(const std::string& text);
int rdwg_true();

// Character maps.
int rdwg_unicode_char(int code, int raw);
int rdwg_special_code(int code, std::string& out);
int rdwg_is_position_code(int code);
int rdwg_as_sym_char(char prefix, char character);
int rdwg_spec_chars(char prefix, char character, std::string& out);
int rdwg_greek_latin1(unsigned char character);
int rdwg_rtl_char(unsigned char character);
// 1 or 2 when the font stands in the first or second right-to-left list.
int rdwg_right_to_left(const std::string& font);
void rdwg_free_rtl_lists();

namespace yv {
// The longest start of text, at most limit bytes, that ends on a character
// boundary: never inside a "\X...;" code, a "%%" code, a "\U+XXXX" escape
// or a stacked fraction.
std::size_t textCutPoint(const std::string& text, std::size_t limit);
}  // namespace yv
