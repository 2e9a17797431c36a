#pragma once
// The pieces of the snap menu shared by its files: the items it offers, the
// dialog or list that chooses one, and what a chosen code does.

namespace yv::snap_menu {

inline constexpr int kItems = 35;
inline constexpr int kKeyedItems = 29;         // items with a key of their own
inline constexpr int kShortItems = 7;          // the short menu: free positions and view steps
inline constexpr int kPlainItems = 33;         // without the two symbol steps
inline constexpr int kItemMessageBase = 1957;  // item k (1..29): message 1957 + k
inline constexpr int kFractionItem = 11;       // carries the snap fraction
inline constexpr int kReverseItem = 29, kAngleLockItem = 30;
inline constexpr int kFirstSettingItem = 31;
inline constexpr int kFirstFieldChoice = 30;  // a field ending the dialog counts as item 2
inline constexpr int kFieldChoiceItem = 2;

// Statuses of one call: 1 plain, 2 the repeat key was typed, 3 or more ended.
inline constexpr int kPlain = 1, kRepeated = 2, kEnded = 3, kCancelled = 4;

// Result codes.
inline constexpr int kSymbolStep = -66;  // the key scaled or turned symbols
inline constexpr int kFreeNoGrid = 28, kFreeOnGrid = 29;
inline constexpr int kPan = 1, kZoomMenu = 2, kStoredView = 3, kTurnView = 4;
inline constexpr int kFirstSnap = 5, kLastSnap = 17;
inline constexpr int kGridToggle = 18, kGridOffset = 19;
inline constexpr int kFirstPairSnap = 20, kLastPairSnap = 23;
inline constexpr int kViewStepMode = -99;  // the snap mode while a view step runs

// What the menu offers on this call.
struct Offer {
  int layout = 0;
  int count = 0;           // items 1 .. count take part
  int title = 0;           // message of the menu title
  bool pointPick = false;  // a point may be picked inside the menu
};

// Works out the offered items for the layout word and command phase (the
// items a phase-2 call removes stay removed until a phase other than 1 and
// 2), and says message 2902 for the short menus.
Offer offerItems(int layout, int phase, bool symbolSteps);
// The message of item k (1..35) as offered now; 0 when it is not offered.
int offeredMessage(int item, const Offer& offer);
// The offered item whose key (the third character of its text) is the
// typed byte; 0 when none.
int itemForKey(char key, const Offer& offer);
// Back to every item offered (the start-up state).
void resetOfferedItems();

// The menu itself: the dialog, or the text list for layout 3. Returns the
// choice (an item number, 0 or more) or below 0 when cancelled; reverse
// comes back as the reverse field's value.
int chooseFromMenu(const Offer& offer, int& reverse);

// Whether moved or copied symbols take the "+", "-" and "1" to "6" keys now.
bool symbolsTakeKeys();
// Scales or turns the moved or copied symbols for one of those keys.
void stepMovedSymbols(char key);

// The point picked inside the menu; false when the user refused it.
bool takeMenuPoint();
// The grid for this one point (codes 18 and 19).
void switchGridForPoint(int code);
// A view step (codes 1 to 4) in the middle of the command.
void runViewStep(int code, int status);

}  // namespace yv::snap_menu
