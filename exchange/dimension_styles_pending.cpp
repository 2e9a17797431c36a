#include "base/pending.h"
#include "exchange/dimension_styles.h"

// The dimension styles come with the dimension kinds: none is read, every
// entity has the default style and no overrides.
Rdwg_Dimstyle_Table rdwg_dimstyle_table;

void rdwg_dim_tables_init(int& status) {
  YV_PENDING();
  rdwg_dimstyle_table = Rdwg_Dimstyle_Table{};
  status = 0;
}
void rdwg_dim_tables_free() { rdwg_dimstyle_table = Rdwg_Dimstyle_Table{}; }
void rdwg_read_dimstyles(int& status) {
  YV_PENDING();
  status = 0;
}
void rdwg_dimstyle_from_header() { YV_PENDING(); }
void rdwg_set_flagged_dimscale(double) { YV_PENDING(); }
int rdwg_find_dimstyle(const std::string&) {
  YV_PENDING();
  return 0;
}
bool rdwg_dimstyle_by_handle(adHandle, Rdwg_Dim_Style&) {
  YV_PENDING();
  return false;
}
void rdwg_dim_overrides(Rdwg_Dim_Style&, Rdwg_Dim_Override_Names& names, int& flags) {
  YV_PENDING();
  names = {};
  flags = 0;
}
