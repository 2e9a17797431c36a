#pragma once
// Link targets that are not drawings: texts, pictures, sounds, macros,
// macro symbol files, KIRN programs, programs, documents and web
// addresses, with the table of file associations (ASSOCIAT.YVA).
#include <string>

namespace yv::link_targets {
inline constexpr int kAssociations = 30;
inline constexpr int kExtensionChars = 5;
inline constexpr int kProgramChars = 256;
// Shows a text file in the text-file viewer as a link's text (the text
// page mode on for the call).
void showTextFile(const std::string& file);
}  // namespace yv::link_targets

void Open_Link_File(const std::string& target);
void Show_Text_Target(const std::string& target);
void Show_Link_Picture(const std::string& target);
void Associated_Program(const std::string& extension, std::string& program, int& cancel);
void Read_Associations();
void Write_Associations();
void Registered_Program(const std::string& extension, std::string& program);
void Remove_Association(const std::string& extension);
void Find_File_Extension(const std::string& name, std::string& extension, int& position);
void Check_Link_File(std::string& name, int& status);
void Load_Sound_List(const std::string& file);
// Also what the sound timer (timer 4) runs when it fires.
void Play_Next_Listed_Sound();
void Add_Startup_Drive(int mode, std::string& name);
void Run_Link_Macro(const std::string& file);
void Load_Link_Bitmap(const std::string& file);
