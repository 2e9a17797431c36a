#include "base/pending.h"
#include "exchange/block_table.h"

// The lookups of the block table come with the inserts: no block is found
// by name or handle, none is a symbol, and no layout is listed.
int rdwg_find_or_add_block(const std::string&, adHandle, int& index) {
  YV_PENDING();
  index = -1;
  return 0;
}
void rdwg_block_symbol_for_engine(std::string& file, int& length, int& code, double& size) {
  YV_PENDING();
  file.clear();
  length = 0;
  code = 0;
  size = 1.0;
}
int rdwg_find_block_by_name(const std::string&, int& index, int) {
  YV_PENDING();
  index = -1;
  return 0;
}
int rdwg_find_block_by_handle(adHandle, int& index, int, std::string&) {
  YV_PENDING();
  index = -1;
  return 0;
}
bool rdwg_block_source(const std::string&, int& external, std::string& file) {
  YV_PENDING();
  external = 0;
  file.clear();
  return false;
}
void rdwg_block_table_free() { Rdwg_Block_Table = {}; }
void rdwg_layout_remove(int& index) {
  YV_PENDING();
  index = -1;
}
void rdwg_layout_set_subd(int, int, int& index) {
  YV_PENDING();
  index = -1;
}
void rdwg_layout_name(int, int& number) {
  YV_PENDING();
  number = 0;
}
