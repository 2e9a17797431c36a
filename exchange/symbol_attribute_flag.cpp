#include "exchange/symbol_attribute_flag.h"

#include <cstdlib>

#include "database/nga_store.h"

void Dxf_Sym_Flag(int kind, int n, int& flag) {
  flag = 0;
  const int head = Nga_Head_Record(std::abs(kind), n);
  if (head < 1) return;
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(head, code, value, next);
  // A chain's record is in use while its link is set.
  flag = next != 0 ? 1 : 0;
}
