#pragma once
// The import's settings file dxf.ini and its mapping files.
#include <optional>
#include <string>

// The value of a key of a section of dxf.ini; none when dxf.ini was not
// found or lacks the key.
std::optional<std::string> dxf_ini_value(const std::string& section, const std::string& key);
// Reads the [DefaultsIn] keys into the import settings.
void Read_Dxf_Defaults_In();
// Writes the [DefaultsIn] keys back (after a confirmed options dialog).
void Write_Dxf_Defaults_In();
// The mapping files: dxfblock.ini, dxfltyp7.ini (status out, 0 done).
void rdwg_read_block_map(int& status);
void rdwg_read_ltype_map(int& status);
// dxflayer.ini: the layer map (count out, capacity, UNMAPPED_LAYERS flag
// out, status out).
void Read_Layer_Map(int& count, int capacity, int& unmapped, int& status);
// Whether dxf.ini and the mapping files were found for this import.
struct Dxf_Ini_Found_Record {
  int dxfIni = 0, blockIni = 0, ltypeIni = 0, layerIni = 0;
};
extern Dxf_Ini_Found_Record Dxf_Ini_Found;
// Looks for the four files and notes which were found.
void dxf_ini_find_all();
