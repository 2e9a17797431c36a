#pragma once
// Two small numbers in the two 16-bit halves of one record word.

namespace yv::packed {
inline constexpr double kScaleFactor = 10000.0;  // direction cosine and sine
inline constexpr int kScaleLimit = 10000;
inline constexpr double kMilliFactor = 1000.0;  // slant and spacing
}  // namespace yv::packed

void Pack_Scale_Pair(int& word, double cosine, double sine);
void Unpack_Scale_Pair(int word, double& cosine, double& sine);
void Pack_Milli_Pair(int& word, double a, double b);
void Unpack_Milli_Pair(int word, double& a, double& b);
