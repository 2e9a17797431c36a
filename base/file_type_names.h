#pragma once
// The type of a file by the extension of its name, as the command line, the
// picture readers and the import's picture files tell files apart.
#include <string_view>

// File_Type_Code: 0 no file named, -1 no known type; the others count the
// known extensions from 1 ("DTA", "DXF", "DWG", "DF3", "BMP", "TIF", "JPG",
// "TGA", "PNG", "CMP", "GIF", "PCX", "PSD", "EPS", "EMF", "WMF", "AVI").
enum File_Type_Code : int {
  kFileTypeNone = 0,
  kFileTypeDta = 1,
  kFileTypeDxf = 2,
  kFileTypeDwg = 3,
  kFileTypeDf3 = 4,
  kFileTypeBmp = 5,
  kFileTypeTif = 6,
  kFileTypeJpg = 7,
  kFileTypeUnknown = -1,
};

// The type of the last name fileTypeOfName looked at.
extern int Last_File_Type;

// The type by the name's last three characters (case ignored; a name ending
// in "JPEG" is 7); also stored in Last_File_Type.
int fileTypeOfName(std::string_view name);
