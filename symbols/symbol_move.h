#pragma once
// Moving, copying and rotating picked symbols: to a point, relative to a
// line, circle or symbol, at an offset from a point, turned about their
// insertion points (with an angle step), or turned and then moved.

namespace yv::symbol_move {
inline constexpr int kOneSymbol = 1;
inline constexpr int kOrdinaryKind = 7, kBitmapKind = 4;
// The options the menu presets.
inline constexpr int kLine = 1, kCircle = 2, kSymbol = 3, kPoint = 4, kPickMode = 5, kRotate = 6,
                     kMoveRotate = 7, kCopyDrag = 8, kBlanking = 10, kLineCentred = 11,
                     kRotateMove = 17;
inline constexpr int kAngleConstraint = 2;
inline constexpr int kMoveMessage = 474, kBitmapMessage = 1193, kStepMessage = 714;
inline constexpr int kOffsetMessage = 479, kOptionsTitle = 2162, kNoMoreUndo = 70;
inline constexpr int kMarginMessage = 1373, kCopyPointMessage = 474;
}  // namespace yv::symbol_move

// The angle step of the rotations: 90 at first, then the last answer.
struct Symbol_Move_State {
  double angleStep = 90.0;
};
extern Symbol_Move_State Symbol_Move_Settings;

// Sub-item 1 moves one picked symbol to a point and ends; otherwise the
// option the menu preset decides, and symbols are picked until a pick is
// cancelled. Kind 7 the ordinary move family, 4 bitmaps.
void Move_Symbols_Command(int subItem, int kind);
// The move of symbol n that a program asks for, without a pick: mode 1 (one
// given symbol) treats it as the menu's preset option would (7: the user
// places it and then turns it), as one undo step. Other modes do nothing.
void Move_Symbol_Command(int n, int mode, int option);
// Whether the command is built for the sub-item, kind and preset option.
bool Move_Symbols_Built(int subItem, int kind, int option);
// The insertion point of a text centred along its direction by half its
// width, or (negative option) across it by half its height.
void Centre_On_Placement(bool across, double width, double height, double cosine, double sine,
                         double& x, double& y);
