#pragma once
// The view-direction path of the 3D view set-up: the view-direction dialog
// for viewport n (1 to 5), and on OK the viewport's eye placed along the
// chosen direction at the default eye distance, looking at the origin.
// status: 0 done, 1 cancelled (the viewport's view untouched).
namespace yv {
inline constexpr int kViewDirectionCode = 2;
void viewDirectionSetup(int n, int& status);
}  // namespace yv
