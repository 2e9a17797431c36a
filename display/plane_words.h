#pragma once
// The outline words of a plane as a list (with the reference word after
// each negative word), the list of the distinct points they name, the kind
// helpers of plane codes, and the completion of a plane a command built.
#include <vector>

namespace yv::plane_words {
// Outline words a plane may hold; a longer outline is cut here with a
// message, and nothing past the bound is read or drawn.
inline constexpr int kMaxWords = 131072;
inline constexpr int kFullMessage = 181, kLimitMessage = 634;
// Cylinder and cone kinds 15..20 are kinds 9..14 in their second form.
inline constexpr int kSecondCylinderForm = 15, kCylinderFormStep = 6;
// Drawings before this file version wrote arc markers in an older form.
inline constexpr int kMarkerVersion = 831;
inline constexpr int kOldMarkerLow = 30000000, kOldMarkerBase = 31000000;
inline constexpr int kMarkerBase = 370000000, kOldMarkerStep = 20;
}  // namespace yv::plane_words

// Word list (entries 1..words) and point-number list (1..points) that
// Get_Plane_Points fills; truncated is set when the outline reached the bound.
struct Plane_Word_Lists_Record {
  std::vector<int> words = std::vector<int>(yv::plane_words::kMaxWords + 2, 0);
  std::vector<int> points = std::vector<int>(yv::plane_words::kMaxWords + 2, 0);
  int truncated = 0;
};
extern Plane_Word_Lists_Record Plane_Word_Lists;

// For k of 15 or more: k - 6 in place, result 1; else 0 and k unchanged.
int Split_Cylinder_Kind(int& k);
// For drawings older than version 831: an old arc marker word becomes the
// marker 370000000 + 20 (|w| - 31000000) with the sign of w.
void Convert_Old_Marker_Word(int version, int& w);
// The outline words and the distinct point numbers of plane |n| (negative n
// adds the centres of circle pieces). noClose 0 closes the word list on its
// first word (unless the plane is drawn as an outline only) and lists each
// point once.
void Get_Plane_Points(int n, int& wordCount, int& pointCount, int noClose);
// Completes plane n that a command built: its code word from a pending
// compound kind, the outline-only flag or the current hatch settings, its
// attributes, then stores it with a journal record and draws it.
void End_Plane_Entity(int n, int outlineOnly);
// Plane n takes the current hatch settings, without journal or drawing.
void Apply_Current_Hatch(int n);
double Plane_Module_Constant();
