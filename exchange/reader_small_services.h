#pragma once
// Small services of the import's conversion side: name copies, directories
// for the drawing store, handle traces, the DirectTTF option and the hooks
// that do nothing.
#include <string>

#include "bridge/dwg_kit.h"

// At most 31 characters into a 32-byte field, terminated.
void rdwg_copy_name(char (&dst)[32], const char* src);
// n characters, terminated at n.
void rdwg_copy_text(char* dst, const char* src, int n);
// At most 255 characters into a 256-byte field, terminated.
void rdwg_copy_text255(char (&dst)[256], const char* src);
// Makes the directory of the first length characters of path and keeps
// it; status 0 when it was made or is there already.
void rdwg_make_dir(const char* path, int length, int& status);
// The kept directory into the buffer (256 bytes); its length plus 1.
int rdwg_last_dir(char (&buffer)[256]);
// "label:OBJHANDLE==.." with the handle's eight bytes to the C trace.
void rdwg_trace_handle(const char* label, adHandle handle);
void rdwg_set_direct_ttf(int value);
int rdwg_direct_ttf();
// 1 when a block name, after its first character, begins with
// "paper_space" (any case) and every character from the 13th on is a digit.
int rdwg_is_layout_name(const std::string& name);
// True when a block name begins with "*paper_space" or "$paper_space" (any
// case): a paper-space layout block, numbered or not.
bool rdwg_has_layout_prefix(const std::string& name);
// A block header's name as the import keys it: without its backslashes and
// plus signs.
std::string rdwg_block_header_name(const std::string& name);
// Block index of the block table: is_layout 1 for a paper-space layout
// block ("*Paper_Space" and digits); index -1 beyond the table.
void rdwg_block_is_layout(int& index, int& is_layout, int& spare);
int rdwg_close_hook();
int rdwg_noop();
int rdwg_count_skip();
int rdwg_zero_a();
int rdwg_zero_b();
