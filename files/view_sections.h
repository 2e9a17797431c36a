#pragma once
// The full layout's view sections: the stored views and stored local axes
// after the dimensions, and, after the attribute section, the text settings
// of each symbol file written and the trailer with the rest of the view and
// axes names.
namespace yv::drawing {
inline constexpr int kViewNameLeadWords = 2;  // name words written with the view
inline constexpr int kViewNameRestWords = 6;  // name words 3 to 8, in the trailer
inline constexpr int kFlaggedView = 100000;   // view mode word + this: an area follows
inline constexpr int kOwnClipMessage = 3554;
inline constexpr int kSettingsCountMessage = 160;
inline constexpr double kSmallestViewScale = 1e-6;
inline constexpr double kViewAngleShift = 100.0;
inline constexpr int kWrittenSettingReals = 19;
inline constexpr int kSettingNameWords = 16;
inline constexpr int kSettingRealsMin = 15, kSettingRealsMax = 30;
inline constexpr int kSettingWordsMin = 15, kSettingWordsMax = 40;

// Writing (through the full layout's word buffer).
// The stored views and stored axes, then -999.
void writeStoredViews();
// The number of symbol files written and the settings of each, in the
// order of their new indexes (the word -1234 is already written).
void writeSymbolFileSettings(int count);
// -1235 and names words 3 to 8 of each stored view and stored axes.
void writeViewTrailer();

// Reading. take: the chain's views and axes replace the drawing's (a chain
// read into an empty drawing); otherwise they are read over. False when the
// section makes no sense.
bool readStoredViews(bool take);
// Everything after the attribute section: the symbol-file settings when
// the chain has them (taken for the files of the same name in the drawing),
// then the trailer's names (taken with takeNames). An older chain without
// these sections, or one that ends in them, keeps what was read.
void readChainTrailer(bool takeNames);
}  // namespace yv::drawing
