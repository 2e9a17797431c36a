#pragma once
// Layer record: 64 bytes, 16 words, record n = layer n.

namespace yv::layer {
inline constexpr int kWords = 16, kBytes = 64, kPerPage = 64;
inline constexpr int kName = 0;  // words 0-7: 32 characters, upper case
inline constexpr int kNameWords = 8, kNameChars = 32;
inline constexpr int kPen = 8;     // 0..63
inline constexpr int kColour = 9;  // colour code + 1, 1..9
inline constexpr int kStyle = 10;  // line-style code + 1, 1..12
inline constexpr int kState = 15;  // on bit + 2 x background flag
inline constexpr int kOnBit = 1, kBackgroundBit = 2;
inline constexpr int kMaxLayers = 4096;
inline constexpr int kMaxNumber = 4095;  // a layer word holds layers up to 4095
inline constexpr int kListEntryChars = 36;
inline constexpr int kMaxPrefixes = 32;
inline constexpr int kMaxPen = 63;
inline constexpr int kMaxColour = 9, kMaxStyle = 12;
inline constexpr int kPurgeAskMessage = 1622, kPurgeNameMessage = 977, kPurgeOneMessage = 978;
}  // namespace yv::layer
