#pragma once
// The pick list while Pick_Entity_List runs: the store that receives the
// picked entity words and how many it holds. Flashing keeps listed entities
// highlighted while the list is active.
#include <vector>

struct Pick_List_State_Record {
  int active = 0;
  int count = 0;                      // entity words at store[0 .. count-1]
  std::vector<int>* store = nullptr;  // the caller's store, only while active
};
extern Pick_List_State_Record Pick_List_State;
