/*
 * Gives names to the message numbers, and to one fault passed as plain text, as inline constants
 * that all including sources share.
 */
#pragma once
// Messages of the KIRN loader and machine.

namespace yv::kirn {
inline constexpr int kReadErrorMessage = 101;
inline constexpr int kFileNotFoundMessage = 620;
inline constexpr int kStoppedMessage = 1354;
inline constexpr int kBadReturnMessage = 1357;
inline constexpr int kOverflowMessage = 1359;
inline constexpr int kRealDivideMessage = 1360;
inline constexpr int kBannerMessage = 2345;
inline constexpr int kLoadingMessage = 2346;
// 4210 to 4221 run without a gap. A number absent from this list may still be taken:
// kirn_outline_planes.cpp keeps 4244 as a constant of its own, so look there too before adding
// one.
inline constexpr int kPoolFullMessage = 4210;
inline constexpr int kRanPastEndMessage = 4211;
inline constexpr int kInterruptedMessage = 4212;
inline constexpr int kUnbuiltOpcodeMessage = 4213;
inline constexpr int kCellRangeMessage = 4214;
inline constexpr int kStackRangeMessage = 4215;
inline constexpr int kIndexRangeMessage = 4216;
inline constexpr int kNegativeRootMessage = 4217;
inline constexpr int kLogarithmMessage = 4218;
inline constexpr int kRealToIntMessage = 4219;
inline constexpr int kSlotsFullMessage = 4220;
inline constexpr int kRealDivideOverflowMessage = 4221;
inline constexpr int kJustificationRangeMessage = 4430;
// The fault text of an integer division or remainder by zero.
inline constexpr const char* kIntegerDivideByZero = "Integer Divide By 0;";
}  // namespace yv::kirn
