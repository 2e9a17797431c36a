#pragma once
// The names of the pictures an animation, a walk-through or a fly-over
// saves, and that the picture player finds again: picture 1 is the named
// file itself (ANIRS.SHA, WALKTXXX.SHA); picture n above 1 is the first five
// characters of the file's name, n in three digits and ".TIF", in the named
// file's folder (ANIRS002.TIF, WALKT002.TIF). A name shorter than five
// characters before its '.' is filled with '_' first, so that every base
// has five characters.
#include <string>

namespace yv::pictures {
inline constexpr int kBaseLength = 5;
inline constexpr int kMostPictures = 999;
}  // namespace yv::pictures

// The folder of `first` and the five-character base of its name.
std::string Picture_Base_Name(const std::string& first);
// Picture n (from 1) of the run whose first picture is `first`.
std::string Picture_File_Name(const std::string& first, int n);
