#pragma once
// Attribute records: ten bands of 12-byte records {code, value, next};
// record N lives in band N / kBandSize at index N mod kBandSize.

namespace yv::nga {
inline constexpr int kRecordBytes = 12, kPerPage = 256;
inline constexpr int kBandSize = 10000000;
inline constexpr int kLastRecord = 99999999;
inline constexpr int kNumericCode = 10000;  // code above: numeric value of attribute code - 10000
// Head bases of classes 1..7 and the drawing-wide class 8.
inline constexpr int kBases[9] = {0,        1,        30000001, 40000001, 50000001,
                                  60000001, 70000001, 80000001, 90000001};
// Class-8 heads own records kBases[8] .. kBases[8] + kClass8Heads - 1; the
// records after the heads come from the next-free counter, which starts
// above them, so the two ranges never meet.
inline constexpr int kClass8Heads = 1000;
inline constexpr int kFirstOverflow = 90000001 + kClass8Heads;
}  // namespace yv::nga
