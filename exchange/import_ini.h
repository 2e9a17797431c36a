#pragma once
// The import's settings file dxf.ini and its mapping files dxflayer.ini,
// dxfblock.ini and dxfltyp7.ini: where they are found, the [DefaultsIn]
// settings read once a program run and written back after a confirmed
// options dialog, and the readers of the mapping files.
#include <cstdio>
#include <optional>
#include <string>

// The value of a key of a section of dxf.ini; none when dxf.ini was not
// found or lacks the key. dxf.ini is looked for (quietly) when no import
// has looked for it yet.
std::optional<std::string> dxf_ini_value(const std::string& section, const std::string& key);
// Reads the [DefaultsIn] keys into the import settings: a key the file
// lacks, or one whose value does not read, takes its default (the latter is
// named in the message window with the file and its line).
void Read_Dxf_Defaults_In();
// Writes the [DefaultsIn] keys back (after a confirmed options dialog):
// SaveDefaults, and with SaveDefaults not 0 the dialog's keys in their
// order, ChainLines last.
void Write_Dxf_Defaults_In();
// The mapping files: dxfblock.ini, dxfltyp7.ini (status out, 0 done).
void rdwg_read_block_map(int& status);
void rdwg_read_ltype_map(int& status);
// dxflayer.ini: the layer map (count out, capacity, UNMAPPED_LAYERS flag
// out, status out: 0 done, 3 no memory for the map).
void Read_Layer_Map(int& count, int capacity, int& unmapped, int& status);

// Whether dxf.ini and the mapping files were found for this import, and
// where.
struct Dxf_Ini_Found_Record {
  int dxfIni = 0, blockIni = 0, ltypeIni = 0, layerIni = 0;
  std::string dxfIniPath, blockIniPath, ltypeIniPath, layerIniPath;
  int lookedFor = 0;  // an import (or dxf_ini_value) has looked for dxf.ini
};
extern Dxf_Ini_Found_Record Dxf_Ini_Found;

// The four finders: each sets its found flag and keeps the path; a file not
// found is named in the message window (message 2418).
void dxf_ini_find();
void dxfblock_ini_find();
void dxfltyp7_ini_find();
void dxflayer_ini_find();
// Looks for the four files (the flags cleared first) and notes which were
// found.
void dxf_ini_find_all();
// The settings-file search for a name: the path found (empty and status 1
// when none is; status 0 when found). With the status preset to -99 the
// path found also replaces the name.
void dxf_settings_path(std::string& name, std::string& path, int& status);

// A mapping file open for reading, with the number of the line where the
// text dxf_map_line gave last began (1 for the first line).
struct Dxf_Map_Stream {
  std::FILE* file = nullptr;
  int line = 0;      // where the last line given began
  int nextLine = 1;  // the line the next character belongs to
};
// Reads one line of a mapping file into the buffer: at most 99 characters
// are kept, "/*" to "*/" comments are left out across lines (the rest of the
// line holding "*/" with them). Gives 10 when a character was stored, else
// the line end character (13 or 10), -1 at the end of the file.
int dxf_map_line(std::string& buffer, Dxf_Map_Stream& stream);
