/*
 * Gives each integer work array its own pair of get and set functions, all passing through two
 * helpers that pick the store by its index in Stores.workArrays. The arrays are shared state, so a
 * value set by one caller stays until another overwrites it.
 */
#include "database/work_arrays.h"

#include "database/records.h"

using namespace yv;

namespace {
// The index counts from 0 while the numbered functions count from 1: Get_Work_Int_3 reads array 2.
// Neither helper checks n.
int get(int array, int n) { return Get_Store_Int(Stores.workArrays[array], n); }
void set(int array, int n, int value) { Put_Store_Int(Stores.workArrays[array], n, value); }
}  // namespace

int Get_Work_Int_1(int n) { return get(0, n); }
int Get_Work_Int_2(int n) { return get(1, n); }
int Get_Work_Int_3(int n) { return get(2, n); }
int Get_Work_Int_4(int n) { return get(3, n); }
int Get_Work_Int_5(int n) { return get(4, n); }
int Get_Work_Int_6(int n) { return get(5, n); }
int Get_Work_Int_7(int n) { return get(6, n); }
void Set_Work_Int_1(int n, int value) { set(0, n, value); }
void Set_Work_Int_2(int n, int value) { set(1, n, value); }
void Set_Work_Int_3(int n, int value) { set(2, n, value); }
void Set_Work_Int_4(int n, int value) { set(3, n, value); }
void Set_Work_Int_5(int n, int value) { set(4, n, value); }
void Set_Work_Int_6(int n, int value) { set(5, n, value); }
void Set_Work_Int_7(int n, int value) { set(6, n, value); }
int Get_Old_Symbol_Number(int n) { return get(work::kSymbolSourceMap, n); }
void Set_Old_Symbol_Number(int n, int value) { set(work::kSymbolSourceMap, n, value); }
int Get_List_Int(int n) { return get(work::kDisplayList, n); }
void Set_List_Int(int n, int value) { set(work::kDisplayList, n, value); }
