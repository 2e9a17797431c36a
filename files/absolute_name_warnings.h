#pragma once
// The save's warnings about file names that stay absolute after they were
// made relative to the drawing store's folder: such a drawing, moved to
// another computer, looks for its files in folders that may not exist there.
#include <string>

namespace yv::drawing {

// The first message of a warning, by what the name is.
inline constexpr int kAbsoluteSymbolFile = 1024;     // a symbol-file name
inline constexpr int kAbsoluteReferenceText = 3903;  // the text of a reference symbol (code kind 3)
inline constexpr int kAbsoluteBitmapText = 3904;     // the text of a bitmap symbol (code kind 4)
inline constexpr int kAbsoluteAttributeName = 3810;  // a file-name attribute
// The explanation that follows the name.
inline constexpr int kAbsoluteWarningFirst = 3992, kAbsoluteWarningLines = 5;

// Arms the warnings for one save: the full layout warns unless the session
// accepts absolute names or the [Miscellaneous] MessageLevel is 0.
void beginAbsoluteNameWarnings(bool full);

// absolute: what Relative_Path gave for the name. An absolute name shows
// the warning (message, name, messages 3992-3996) while the save warns;
// answering it with escape ends the warnings of this save.
void warnIfAbsolute(int absolute, int message, const std::string& name);

}  // namespace yv::drawing
