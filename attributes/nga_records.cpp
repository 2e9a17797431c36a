// The head and integer records of the attribute chains, journalled.
#include "attributes/nga.h"
#include "database/journal.h"
#include "database/nga_record.h"
#include "database/nga_store.h"

namespace {

constexpr int kHeadRecord = 808, kNumberRecord = 809;
// A chain longer than this is taken as broken (a loop) and left alone.
constexpr int kLongestChain = 10000000;

void journal(int code, int number, int w1, int w2, int w3, int w4) {
  if (Journal_Suspended() != 0) return;
  Journal.pending[1] = w1;
  Journal.pending[2] = w2;
  Journal.pending[3] = w3;
  Journal.pending[4] = w4;
  Journal.pendingCount = 4;
  Journal_Record(code, number);
}

}  // namespace

void Put_NGA_Head(int cls, int n, const int* head) {
  const int record = Nga_Head_Record(cls, n);
  if (record == 0) return;
  int code = 0, value = 0, next = 0;
  if (head != nullptr && head[0] != 0) {
    code = head[0];
    value = head[1];
    next = head[2];
  }
  int oldCode = 0, oldValue = 0, oldNext = 0;
  Get_Nga_Record(record, oldCode, oldValue, oldNext);
  // A head that stays as it is needs no undo record (a deleted entity
  // without attributes).
  if (oldCode == code && oldValue == value && oldNext == next) return;
  journal(kHeadRecord, n, cls, oldCode, oldValue, oldNext);
  Put_Nga_Record(record, code, value, next);
}

void Put_NGA_Number(int kind, int number, int attr, int value) {
  const int head = Nga_Head_Record(kind, number);
  if (head == 0) return;
  const int wanted = attr + yv::nga::kNumericCode;
  int record = head, code = 0, old = 0, next = 0;
  for (int steps = 0;; ++steps) {
    if (steps > kLongestChain) return;
    Get_Nga_Record(record, code, old, next);
    if (next == 0) {
      // The terminator receives the attribute; a new record ends the chain.
      int failed = 0;
      Take_Nga_Record(next, failed);
      if (failed != 0) return;
      old = 0;
      break;
    }
    if (code == wanted) break;
    record = next;
  }
  journal(kNumberRecord, number, kind, attr, old, value);
  Put_Nga_Record(record, wanted, value, next);
}

void Swap_NGA_Chains(int kind, int a, int b) {
  const int ha = Nga_Head_Record(kind, a), hb = Nga_Head_Record(kind, b);
  if (ha == 0 || hb == 0 || ha == hb) return;
  int ca = 0, va = 0, na = 0, cb = 0, vb = 0, nb = 0;
  Get_Nga_Record(ha, ca, va, na);
  Get_Nga_Record(hb, cb, vb, nb);
  Put_Nga_Record(ha, cb, vb, nb);
  Put_Nga_Record(hb, ca, va, na);
}
