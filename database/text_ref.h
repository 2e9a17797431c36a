#pragma once
// Text_Ref: one word locating a stored text,
// page x kPageFactor + offset x kOffsetFactor + length; 0 means no text.

namespace yv::text_ref {
inline constexpr int kPageFactor = 524288;  // page from bit 19
inline constexpr int kOffsetFactor = 512;   // offset in bits 9-18
inline constexpr int kLengthMask = 511;     // length in bits 0-8
inline constexpr int kOffsetMask = 1023;
inline constexpr int kPageChars = 1024;
inline constexpr int kPagesPerStorePage = 4;
inline constexpr int kFirstPage = 45;  // text pages below 45 are never used
}  // namespace yv::text_ref
