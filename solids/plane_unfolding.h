#pragma once
// Unfolding: a plain plane folded about an edge it shares with a
// neighbouring plane until it lies in the neighbour's plane, and joined to
// it into one plane. Repeated, it develops a folded surface into one flat
// outline.
#include <vector>

// The unfold dialog's settings, kept while the program runs.
struct Unfold_Settings_Record {
  int singleEdgeAtOnce = 1;  // take a lone shared edge without asking
  double gap = 0.0;          // non-zero: the folded plane keeps this gap
};
extern Unfold_Settings_Record Unfold_Settings;

namespace yv::unfolding {
inline constexpr int kTitle = 3029, kSingleEdgeLabel = 3039, kGapLabel = 3040, kPlanePrompt = 3030,
                     kNoSharedEdge = 3031, kEdgePrompt = 3032, kOtherWayQuestion = 3036,
                     kJoinedMessage = 3037, kCandidatesMessage = 972, kNotPlainMessage = 1208;
inline constexpr int kPlanePickCode = 9;
// Folds steeper than this ask which way to fold.
inline constexpr double kSteepFold = 1.6022122533307939;
inline constexpr double kAxisTolerance = 0.001;

// The angle that folds plane A about the hinge (unit direction u) into
// the plane of B, from the directions across the hinge into A and into B.
// false when a direction is missing.
bool foldAngle(const double* u, const double* intoA, const double* intoB, double& angle);
// The angle of a steep fold folded through the other side.
double otherWay(double angle);
// The gap offset's distance: the gap itself, or for a negative gap |gap|
// scaled by the fold angle over a right angle.
double gapDistance(double gap, double angle);

// A's closed outline (entries 0..n-1, the last equal to the first), the
// hinge at entries k and k + 1 (a then b, both original points), the copies
// already in A's entries; aCopied and bCopied tell whether the hinge points
// were copied. B's closed outline holds the original a and b. The joined
// closed outline.
std::vector<int> joinOutlines(const std::vector<int>& a, int k, int hingeA, int hingeB,
                              bool aCopied, bool bCopied, const std::vector<int>& b);
}  // namespace yv::unfolding
