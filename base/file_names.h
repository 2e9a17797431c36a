#pragma once
// File-name helpers of the system layers over names in the drive form
// (backslashes; forward slashes are accepted as separators). Results go into
// the caller's buffer of size characters, terminated; a result that does not
// fit leaves the buffer empty (for the in-place forms: unchanged) and gives
// false.
#include <string>

// Drive and directory with a trailing backslash (added unless the folder ends
// in "\" or "/"); empty for a name without drive and directory.
bool pathFolder(const char* path, char* out, int size);
// The path with a backslash when it is a directory, else pathFolder.
bool folderOf(const char* path, char* out, int size);
// The extension with its point ("" when none); name and extension; name.
bool pathExtension(const char* path, char* out, int size);
bool pathNameExt(const char* path, char* out, int size);
bool pathName(const char* path, char* out, int size);
bool hasDrive(const char* path);
// Appends the extension (with its point) when the name part has none.
bool addDefaultExtension(char* path, int size, const char* extension);
// Appends the text when there is no point anywhere in the path.
bool addExtensionIfNoPoint(char* path, int size, const char* text);
// With a point fourth from the end, cuts after it; then appends the extension
// (given without its point; a point is put first when the path has none
// there).
bool setExtension(char* path, int size, const char* extension);
// Keeps the path up to its last separator and appends the name.
bool replaceFileName(char* path, int size, const char* name);
// Drive and directory of one path with name and extension of another.
bool joinFolderAndName(const char* folderPath, const char* namePath, char* out, int size);
// A path relative to a base: a drive stays; a leading separator takes the
// base's drive; any other is appended to folderOf(base) and made absolute
// ("." and ".." resolved), up to 260 characters.
bool resolvePath(const char* base, const char* path, char* out, int size);
// Name and extension of path in the folder of base: 1 and the path when that
// file exists, else 0.
int findBesideBase(const char* base, const char* path, char* out, int size);
// The name the desktop shows for the file: the path itself.
bool displayName(const char* path, char* out, int size);
// Engine form: deletes the file named in the field.
void removeFile(const std::string& name);
