#pragma once
// Where the DWG kit's and the DXF exchange's settings files are looked for.
#include <string>

// The full name of the settings file `name`: the name itself when it is a
// full name (drive, "\" or "/" in front) that exists; else the first of the
// work folder, its INIFILES folder and the program folder that holds it.
// Empty when none does.
std::string dwg_find_settings_file(const std::string& name);
