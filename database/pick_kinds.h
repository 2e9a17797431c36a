#pragma once
// The entity kinds the multi-kind picks go through: which kinds a pick-kind
// code admits, one kind's search at a position and its candidate count.

namespace yv::pick_kinds {

// Search modes of the multi-kind picks: one candidate taken silently, or
// asked for even when alone (another entity lies under the cursor too).
inline constexpr int kOneSilently = 998, kAlwaysAsk = 999;
// Codes above this admit every kind and return a find without flashing it.
inline constexpr int kAllKindsAbove = 90;
// Codes 22 .. 27 admit the class code - 20 alone.
inline constexpr int kSingleClassOffset = 20;
inline constexpr int kCodeKindsModulo = 1000;
// Symbol filter sub-kinds: every symbol, ordinary and reference symbols.
inline constexpr int kEverySymbol = 7, kOrdinaryAndReferenceSymbols = 3;
inline constexpr int kAskPrompt = 1452, kNothingHereMessage = 1437, kListPrompt = 1441;

// The kinds a code selects (its magnitude modulo 1000).
inline int codeKinds(int code) { return (code < 0 ? -code : code) % kCodeKindsModulo; }
// Whether the kinds k of a code admit class cls: k at most cls, above 90 or
// 20 + cls.
inline bool admits(int k, int cls) {
  return k <= cls || k > kAllKindsAbove || k == kSingleClassOffset + cls;
}
// The search mode with count candidates under the cursor.
inline int searchModeFor(int count) { return count < 2 ? kOneSilently : kAlwaysAsk; }

// The message that names the kind of a find (1431 line, 1432 circle, 1433
// curve, 1434 symbol, 1435 plane, 1436 dimension).
int foundMessage(int cls);

// One kind's search at the position: number is the entity found (0 none);
// cancelled when the user cancelled the choice among its candidates, with
// the status the search reported in answer. The position becomes the
// entity's point only when something is found.
struct Kind_Search {
  int number = 0;
  bool cancelled = false;
  int answer = 0;
};
Kind_Search searchKind(int cls, int mode, int symbolSubKind, double& x, double& y, double& z);
// The number of candidates of one kind at the position, asking nothing.
int countKind(int cls, double x, double y, double z);

}  // namespace yv::pick_kinds
