/*
 * Keeps two growing last-in, first-out word stacks, so callers must restore values in the reverse
 * order of saving them. The first push allocates both stacks, and again after they are freed.
 * Popping too far leaves the caller's value alone on stack A but is a fatal error on stack B.
 */
#include "database/int_stacks.h"

#include <algorithm>
#include <cstring>

#include "base/engine_reset.h"
#include "database/store_errors.h"

using namespace yv;

YV_ENGINE_RECORD(Int_Stacks_Record, Int_Stacks, {}, 0, {}, 0);

namespace {
// Grows stack A, 4096 words at a time, until n more words fit below the
// headroom: any push fits.
void roomA(int n) {
  if (Int_Stacks.a.empty()) Init_Int_Stacks();
  std::size_t capacity = Int_Stacks.a.size();
  // A push must end at least 1000 words below the capacity: with 4096 words, depth 3096 is the
  // limit, and one more word grows the stack to 8192.
  while (static_cast<long>(Int_Stacks.depthA) + n >
         static_cast<long>(capacity) - stacks::kHeadroomA) {
    capacity += stacks::kGrowthA;
  }
  if (capacity != Int_Stacks.a.size()) Int_Stacks.a.resize(capacity, 0);
}

void roomB(int n) {
  if (Int_Stacks.b.empty()) Init_Int_Stacks();
  // Stack B keeps no headroom: at depth 2040 of 2048, pushing 10 words adds 2048 more.
  if (static_cast<std::size_t>(Int_Stacks.depthB) + static_cast<std::size_t>(n) >
      Int_Stacks.b.size()) {
    Int_Stacks.b.resize(
        Int_Stacks.b.size() + static_cast<std::size_t>(std::max(n, stacks::kMinGrowthB)), 0);
  }
}
}  // namespace

void Init_Int_Stacks() {
  Int_Stacks.a.assign(stacks::kStartCapacityA, 0);
  Int_Stacks.b.assign(stacks::kStartCapacityB, 0);
  Int_Stacks.depthA = stacks::kStartDepth;
  Int_Stacks.depthB = stacks::kStartDepth;
}

void Free_Int_Stacks() {
  Int_Stacks.a = std::vector<int>();
  Int_Stacks.b = std::vector<int>();
  Int_Stacks.depthA = 0;
  Int_Stacks.depthB = 0;
}

void Push_Int(int value) {
  roomA(1);
  Int_Stacks.a[static_cast<std::size_t>(Int_Stacks.depthA++)] = value;
}

void Save_Int(int value) { Push_Int(value); }

void Pop_Int(int& value) {
  // An empty stack leaves value as the caller had it.
  if (Int_Stacks.depthA <= 0) {
    Int_Stacks.depthA = 0;
    return;
  }
  value = Int_Stacks.a[static_cast<std::size_t>(--Int_Stacks.depthA)];
}

void Restore_Int(int& value) { Pop_Int(value); }

void Push_Ints(const int* values, int n) {
  if (n <= 0) return;
  roomA(n);
  for (int i = 0; i < n; ++i)
    Int_Stacks.a[static_cast<std::size_t>(Int_Stacks.depthA++)] = values[i];
}

void Pop_Ints(int* values, int n) {
  // Runs from the last element to the first, so the array regains the order Push_Ints was given.
  for (int i = n - 1; i >= 0; --i) Pop_Int(values[i]);
}

void Push_Double(double x) {
  int w[2];
  std::memcpy(w, &x, sizeof x);
  Push_Ints(w, 2);
}

void Pop_Double(double& x) {
  int w[2] = {0, 0};
  // Seeding the words from x means that an empty stack returns x unchanged.
  std::memcpy(w, &x, sizeof x);
  Pop_Ints(w, 2);
  std::memcpy(&x, w, sizeof x);
}

void Drop_Ints(int n) {
  Int_Stacks.depthA -= n;
  if (Int_Stacks.depthA < 0) Int_Stacks.depthA = 0;
}

void Push_Words_B(const int* values, int n) {
  if (n <= 0) return;
  roomB(n);
  for (int i = 0; i < n; ++i)
    Int_Stacks.b[static_cast<std::size_t>(Int_Stacks.depthB++)] = values[i];
}

void Pop_Words_B(int* values, int n) {
  // Tested for the whole block before a word is taken, unlike stack A, which checks word by word.
  if (Int_Stacks.depthB - n < 0) {
    int code = 1;
    Fatal_Store_Error(code);
  }
  for (int i = n - 1; i >= 0; --i)
    values[i] = Int_Stacks.b[static_cast<std::size_t>(--Int_Stacks.depthB)];
}
