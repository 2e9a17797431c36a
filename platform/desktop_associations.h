#pragma once
// The desktop's program for a kind of document, read from the XDG files
// every Linux desktop shares: the file name's extension gives a MIME type
// (shared-mime-info's globs2), the MIME type a default application
// (mimeapps.list, then defaults.list and mimeinfo.cache) and the
// application's .desktop file its command (the Exec key).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// The MIME type of an extension (".pdf" or "pdf"), case ignored; the
// heaviest glob of the first globs2 file that has one wins.
std::optional<std::string> mimeTypeForExtension(std::string_view extension);
// The desktop file id ("org.example.Viewer.desktop") the desktop opens the
// MIME type with, the first one that exists.
std::optional<std::string> defaultApplication(std::string_view mimeType);
// The command of a desktop file id: its Exec line with the field codes for
// files and URLs (%f %F %u %U) and the obsolete ones left out, %% as %.
std::optional<std::string> desktopCommand(std::string_view desktopId);
// All three steps: the command the desktop runs a document of that extension
// with (the document's name not yet in it).
std::optional<std::string> programForExtension(std::string_view extension);

// ---- the readers (each takes a file's whole text) ----------------------

// The MIME type of "*.ext" in a globs2 text ("weight:type:glob" lines).
std::optional<std::string> globs2Lookup(std::string_view text, std::string_view extension,
                                        int* weight = nullptr);
// The desktop ids a [section] of a mimeapps.list-like text gives the MIME
// type ("type=a.desktop;b.desktop;"), in order.
std::vector<std::string> associationsIn(std::string_view text, std::string_view section,
                                        std::string_view mimeType);
// The Exec value of a desktop file's [Desktop Entry] group, the field codes
// taken out; nothing when there is none.
std::optional<std::string> desktopExecIn(std::string_view text);

}  // namespace pl
