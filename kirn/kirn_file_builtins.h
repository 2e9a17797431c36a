#pragma once
// KIRN built-ins for drawing files, DXF and DWG, units, the scale and the
// view window: parameterised fronts to the file, exchange and view commands.
#include <string>

namespace yv::kirn {
// Status words of the file built-ins.
inline constexpr int kFileDone = 0, kFileFailed = 1;
// Modes of Kirn_Drawing_File.
inline constexpr int kCoordinateFileMode = 1, kDrawingMode = 2;
// Option bits of the DXF/DWG built-ins.
inline constexpr int kResolveName = 1, kKeepDefaultName = 2, kNoOptionsDialog = 4, kDwg = 8;
// Shown when a program names its message file.
inline constexpr int kMessageFileSet = 2576;
}  // namespace yv::kirn

// mode 1 reads the coordinate file named by store; mode 2 loads (direction
// non-zero) or saves (direction 0) a drawing; any other mode with a
// non-zero direction reads a store's settings into the empty drawing. The
// store (256) and drawing (32) names count only with their given flags;
// drawing receives the name of the drawing now current, store the store
// last written by a save. status 0 done, else 1 or the failure's status.
void Kirn_Drawing_File(int& mode, int& direction, std::string& store, std::string& drawing,
                       int& status, int& storeGiven, int& nameGiven);
// kind below 0: unit := the current unit index; otherwise the drawing unit
// becomes unit, shown in the form kind * 10 + subUnit.
void Kirn_Drawing_Unit(int& unit, int& kind, int& subUnit);
// The drawing scale := scale (below 1e-6: 1); held drawings are released.
void Kirn_Set_Scale(double& scale);
// The drawing's extents as x min, y min, z min, x max, y max, z max.
void Kirn_Drawing_Extents(double& xMin, double& yMin, double& zMin, double& xMax, double& yMax,
                          double& zMax);
// setFlag 0 reads the world rectangle under the drawing window; otherwise
// the rectangle becomes the displayed window.
void View_Window_Rect(double& x1, double& y1, double& x2, double& y2, int& setFlag);
// Imports the DXF (or, option bit 8, DWG) file; status 0 done.
void Kirn_Import_Dxf_Dwg(std::string& name, int& options, int& status);
// Exports the drawing as DXF (or DWG); an empty drawing writes nothing.
void Kirn_Export_Dxf_Dwg(std::string& name, int& options, int& status);
// Completes a data file name (256, in place): result 0 found by the name
// itself, -1 found nowhere (the work folder in front of both), other
// results the folder it was found in, the name as it was.
void Kirn_Resolve_Data_File(std::string& name, int& result);
// A name with a backslash stays; a plain name stays when the file is in
// the current folder, else it is completed as Kirn_Resolve_Data_File does.
void Kirn_Find_File(std::string& name);
// Makes the named file that of the programs' messages; status 0 when it
// exists, 1 when not (the messages then read blank).
void Kirn_Message_File(std::string& name, int& status);
