#pragma once
// Merging a drawing chain of a drawing store (or a part file) into the
// current drawing: every entity numbered after the current last number of
// its kind, layers and symbol files matched by name, all coordinates through
// the merge placement.

namespace yv::merge {
inline constexpr int kWithNames =
    -99;                             // record flag: the chain starts with its file and entry names
inline constexpr int kFailed = 999;  // record flag out: failed or refused
inline constexpr int kSettingsOnly = -1;  // mode: only the settings block is taken over
inline constexpr int kPastSettings = -2;  // mode: the reader is already past the settings
inline constexpr int kQuiet = -3;         // mode: sub-drawing layout, enquiry, database service
inline constexpr int kUnlisted = -5, kRepeatPlacement = -6;
}  // namespace yv::merge

// Reads from the store reader the caller opened and positioned. factor out:
// the unit factor of the read drawing (1.0).
void Merge_Drawing_File(int& mode, int& recordFlag, double& sx, double& sy, double& sz, double& dx,
                        double& dy, double& dz, double& a1, double& a2, double& a3, double& factor,
                        int& skipDimensions, int& penMap, int& keepColours);

// Places where a site's own steps join the merge; they do nothing here.
void Merge_Hook_1();
void Merge_Hook_2();
