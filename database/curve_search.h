#pragma once
// The curve search of the curve pick, with the number of curves it found:
// the pick loop tells a position that hits no curve from a choice the user
// passed over.

namespace yv::curve_search {
// Search modes: 997 only counts; 999 asks even for a single candidate.
inline constexpr int kCountOnly = 997, kAlwaysAsk = 999;
// The pick size is tripled around a curve's stored extents.
inline constexpr double kExtentsMarginFactor = 3.0;
}  // namespace yv::curve_search

// Find_Nearest_Curve (database/nearest_entities.h) that also gives the
// number of curves under the pick.
void Find_Nearest_Curve_Counted(int& found, double x, double y, double z, int& mode,
                                int& candidates);
