#pragma once
// The text of a reference symbol read from a drawing chain names the drawing
// it shows: "FILE|ENTRY" an entry of a drawing store, "FILE|" and blanks a
// part file, "??NAME" a block of the parts library.
#include <string>

namespace yv::reference_text {
// The file kind of the part file a blank entry names (".DF3").
inline constexpr int kPartFileKind = 29;
}  // namespace yv::reference_text

// The text as the drawing keeps it. Its file part, completed (folder prefix
// expanded, the default extension of its kind: ".DTA" when an entry follows
// "|", else the part-file kind), is looked for beside the store read, as
// given and in the installation folder. With replaceMissing (explode mode)
// a file found nowhere is taken from the work folder instead, and the text
// names it there completed; otherwise the text stays as written, so a
// drawing saves to the bytes it was read from. Library blocks and texts
// without "|" come back as they are.
std::string completedReferenceText(const std::string& text, bool replaceMissing);
