#pragma once
// Where the program's configuration lives: the main INI file, the
// installation's own INI file, the file of the window layers, the
// installation, work and INIFILES directories, the directory for writable
// files and the prompt file. Filled once at start-up by Find_Ini_File.
//
// Texts are blank-padded fields of the widths below with their trimmed
// lengths; directories are in the drive form with a final backslash.
#include <string>

constexpr int kConfigPathWidth = 256;
constexpr int kConfigDirWidth = 224;

struct Config_Paths {
  std::string Install_Ini_Path = std::string(kConfigPathWidth, ' ');
  std::string Ini_File_Path = std::string(kConfigPathWidth, ' ');
  // Empty unless INIFILES\YORVANE.INI exists under the work directory.
  std::string Settings_Ini_Path;
  std::string Install_Dir = std::string(kConfigDirWidth, ' ');
  int installLength = 0;
  std::string Work_Dir = std::string(kConfigDirWidth, ' ');
  int workLength = 0;
  std::string Inifiles_Dir = std::string(kConfigDirWidth, ' ');
  int inifilesLength = 0;
  std::string Second_Directory = std::string(kConfigDirWidth, ' ');
  std::string Prompt_File_Path = std::string(kConfigPathWidth, ' ');
  std::string Kirn_Cont_Path = std::string(kConfigPathWidth, ' ');
  // [Miscellaneous] NOWRITEPROFILE of the installation's INI file was set.
  int Ini_Write_Off = 0;
};
extern Config_Paths Config;

// Locates YORVANE.INI and the directories, switches INI writing off when
// asked, and opens the prompt file on unit 2; without a prompt file the
// program ends here (Quit_No_Prompt_File).
void Find_Ini_File();

namespace yv {
// The trimmed text of a configuration field.
std::string configText(const std::string& field);
// The folder the program runs from (drive form, final backslash): the
// environment variable YV_INSTALL_DIR when set, else the program's folder.
std::string programDirectory();
}  // namespace yv
