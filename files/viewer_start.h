#pragma once
// Starting the 3D viewer on the model the display group has just written:
// the viewer program of the installation, its configuration in the work
// directory's INIFILES folder and the model file in the directory for
// writable files, each one word of the viewer's argument vector.
#include <string>
#include <vector>

// The configuration file path: the work directory, "INIFILES\" and the
// first nameLength characters of the name, blank-padded to at least 256
// characters (never cut); pathLength is its used length.
void Work_Ini_Path(const std::string& name, int nameLength, std::string& path, int& pathLength);
// The program and configuration words of the viewer's argument vector: the
// viewer program and "-c=" joined with the path of VUZO3D.INI.
void Viewer_Command_Prefix(std::vector<std::string>& prefix);
// Starts the viewer on the model file of Model_Output_Mode and clears the
// mode; nothing while the mode is 0. The viewer runs on its own: nothing
// waits for it.
void Start_3D_Viewer();

namespace yv {
// [Miscellaneous] of the main configuration file: the viewer program to
// start in place of the installation's vuzo3d_c/vuzo3d (a Linux path, a
// drive-form name, or a name below the installation directory).
inline constexpr const char* kViewerProgramKey = "Vuzo3DProgram";
// The viewer program (Linux path) the next start uses.
std::string viewerProgramPath();
// The whole argument vector for the model file of a mode.
std::vector<std::string> viewerCommand(int modelMode);
}  // namespace yv
