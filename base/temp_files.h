#pragma once
// Temporary files made with a three-letter prefix ("<prefix><hex>.TMP") in
// the directory for writable files, and the deleters of old work files.
//
// A temporary file made here stays this process's: it holds a shared advisory
// lock while the process runs, so the start-up clean-up of another instance
// passes it over.
#include <cstdint>
#include <string>

// Makes a new empty file with a unique name beginning with the prefix in the
// directory for writable files; its name becomes the last temporary name and
// goes into text slot 1. A failure shows "Could not create temp file in
// directory\n\n%s" (caption "Error Code = %d") and the error box.
void makeTempFile(const char* prefix);
// The parts library's work file (prefix "PTA").
void makeTempPTA();
// A unique name that no file has (prefix "YVA", made and deleted again).
void reserveTempYVA();
// Start-up clean-up: deletes the parts-library work files (PTA<hex>.TMP) of
// the directory for writable files that were made more than 120 seconds ago
// and that no running process holds.
void cleanOldPTA();
// Deletes the files of the folder matching the pattern whose creation time is
// older than now minus the age ("." and ".." passed over; a trailing
// backslash of the folder ignored).
void deleteOldFiles(const char* folder, const char* pattern, int ageSeconds);
// Deletes the files of the folder matching the pattern (not subfolders).
void deleteFilesIn(const char* folder, const char* pattern);
// Deletes every file of the folder and removes it when it is then empty; a
// folder text shorter than 3 characters is refused. Gives 1 when removed.
int removeFolder(const char* folder);

namespace yv {
// The name made most recently by makeTempFile ("" before the first).
const std::string& lastTempName();
// cleanOldPTA as at the given time (seconds since the epoch): only regular
// files named PTA*.TMP (case ignored) directly in the directory for writable
// files; links and folders are left.
void cleanOldPtaAt(std::int64_t nowSeconds);
}  // namespace yv
