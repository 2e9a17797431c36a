#pragma once
// Roof sheeting: a sloped roof plane cut into sheets of one width,
// perpendicular to its eave, laid along the eave from a start position.

// The sheet width, kept while the program runs.
struct Roof_Sheeting_Record {
  double width = 500.0;
};
extern Roof_Sheeting_Record Roof_Sheeting;

namespace yv::roof_sheeting {
inline constexpr int kPlanePrompt = 3121, kStartPrompt = 3123, kFirstWidthPrompt = 3418,
                     kNoEaveMessage = 3419, kOpenOutlineMessage = 1215;
inline constexpr double kReachWidths = 50.0;  // reach of the cuts in sheet widths
inline constexpr int kMostCuts = 200;
inline constexpr double kHeightTolerance = 0.1, kEndTolerance = 0.01;
inline constexpr double kFarAway = 89999998976.0;
}  // namespace yv::roof_sheeting

// The eave of plane n: its lowest point E1 and the first point at E1's
// height (within 0.1) at least 0.1 from it, E2. failed 1 (and message
// 3419) when there is none.
void Find_Roof_Eave(int n, double& e1x, double& e1y, double& e1z, double& e2x, double& e2y,
                    double& e2z, int& failed);
