#pragma once
// Reference chain nodes: pairs {word, next node}. Node N lives in band
// N / kBandSize at index N mod kBandSize of that band's pair store.

namespace yv::chain {
inline constexpr int kBandSize = 10000000;
inline constexpr int kBands = 8;
inline constexpr int kLastNode = 79999999;
inline constexpr int kPointHeadLast = 30000000;    // nodes 1..30,000,000 head point chains
inline constexpr int kCurveOffset = 30000000;      // curve n: node 30,000,000 + n
inline constexpr int kPlaneOffset = 40000000;      // plane n: node 40,000,000 + n
inline constexpr int kDimensionOffset = 50000000;  // dimension n: node 50,000,000 + n
inline constexpr int kFirstFreeNode = 60000001;    // the next-node counter after a clear
inline constexpr int kFreePoint = -32000;          // head word of a free point number
inline constexpr int kPairBytes = 8, kPerPage = 512;
inline constexpr int kTooManyWordsMessage = 51;
inline constexpr int kPointDeletedOp = 102;  // journal: point deleted
inline constexpr double kDeletedPointX = -1e19;
}  // namespace yv::chain
