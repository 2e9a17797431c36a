#pragma once
// Entity number ranges of the drawing and the saved copy of its counts that
// imports and the file-open flow put aside and restore.
#include <cstdint>

namespace yv::saved_counts {
inline constexpr int kClasses = 7;
// Words pushed by Save_Drawing_Counts (0): the output area, the head of the
// counts block, the chain band highs, the saved copy's nine words and the
// last chain node.
inline constexpr int kPushedCountWords = 240;
inline constexpr int kPushedCopyWords = 9;
inline constexpr int kPushedWords = 1 + kPushedCountWords + 8 + kPushedCopyWords + 1;
inline constexpr int kReserveSave = 1, kReserveRestore = 2;
}  // namespace yv::saved_counts

struct Saved_Drawing_Counts_Record {
  std::int32_t highest[yv::saved_counts::kClasses];  // highest number of classes 1 to 7
  std::int32_t chainNode;                            // highest chain node
  // Header words (highest record seen) of the current-record areas.
  std::int32_t circleArea, curveArea, planeArea, symbolArea, dimensionArea;
  std::int32_t groupWords[2];
  // Text store: page in the buffer, current page, offset.
  std::int32_t textBufferPage, textPage, textOffset;
  // First numbers put aside by Reserve_New_Numbers (1).
  std::int32_t reservedFirst[yv::saved_counts::kClasses];
};
extern Saved_Drawing_Counts_Record Saved_Drawing_Counts;

// First and last number in use of entity class kind (1 to 7); another kind
// gives the empty range 1, 0.
void Kind_Number_Range(int kind, int& first, int& last);
// 1 when the drawing has no points and no symbols, else 0.
int Is_Drawing_Empty();
// 1 puts the first numbers aside and moves each past its highest number, so
// that range loops see only entities made afterwards; 2 puts them back.
void Reserve_New_Numbers(int mode);
// Copies the counts into Saved_Drawing_Counts; mode 0 also pushes them on
// the integer stack (yv::saved_counts::kPushedWords words).
void Save_Drawing_Counts(int mode);
