#pragma once
// Style words of the oldest drawing chains (before version 220): their low
// half held three decimal fields, v / 500, (v mod 500) / 50 and v mod 50,
// which today are the three-field form of a style word (pen in bits 0-5,
// field b in bits 6-9, field c in bits 10-14).
namespace yv::old_style {
inline constexpr int kNewCodesFrom = 220;  // chains of this version on use today's style words
inline constexpr int kFieldC = 500, kFieldB = 50;
}  // namespace yv::old_style

// Converts the low half of style in place; the high half stays. A negative
// low half is no old code and stays as it is.
void Convert_Old_Style_Code(int& style);
