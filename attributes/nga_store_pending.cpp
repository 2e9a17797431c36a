#include "attributes/nga.h"
#include "base/pending.h"

// Pending: the chain listing, matching and the copies between kinds.
void List_NGA_Codes(int, int, std::vector<int>& list, int& count) {
  YV_PENDING();
  list.clear();
  count = 0;
}
void Match_NGA_Value(int, int, int, const std::string&, int, int& flag) {
  YV_PENDING();
  flag = 0;
}
void Has_NGA_Record(int, int, int, int& value) {
  YV_PENDING();
  value = 0;
}
void Copy_NGA_Across_Kinds(int, int, int, int) { YV_PENDING(); }
void Copy_NGA_By_Entity_Word(int, int) { YV_PENDING(); }
