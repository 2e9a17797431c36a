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

// Opens a target that is not a drawing by its kind (text, sound list,
// picture, sound, macro, macro symbol file, KIRN program, program, document
// or web address); every start is an argument vector, and programs and
// macros outside the program's own folders run only once the user agrees.
void Open_Link_File(const std::string& target);
// A sound list (RQS_*), a slide-show script (YSH_, YSH#) or a text file.
void Show_Text_Target(const std::string& target);
// A picture in the installation's frame drawing its name's code picks.
void Show_Link_Picture(const std::string& target);
// The program for an extension (5 characters): the table's, the desktop's
// ("xdg-open"), else the one the user names (kept in the table); cancel 1
// when the user cancelled.
void Associated_Program(const std::string& extension, std::string& program, int& cancel);
// Reads ASSOCIAT.YVA at start-up; a damaged file is named in a message and
// the entries read before the fault are kept.
void Read_Associations();
// Rewrites ASSOCIAT.YVA from the table (not under NOWRITEPROFILE).
void Write_Associations();
// "xdg-open" when the desktop has a program for the extension's type, "0"
// when it has none.
void Registered_Program(const std::string& extension, std::string& program);
void Remove_Association(const std::string& extension);
// The extension's five characters from its dot, upper case, and the dot's
// position (1-based; 0 none). ".EXE" is found first, wherever it stands.
void Find_File_Extension(const std::string& name, std::string& extension, int& position);
// Looks for the file where links look: status 0 or below found (the name
// becomes the full path), 1 or more missing (messages 623 and 3427 shown).
void Check_Link_File(std::string& name, int& status);
// Loads up to 40 sounds of the list found and plays one of them.
void Load_Sound_List(const std::string& file);
// Plays an entry of the sound list chosen by the time of day; also what the
// sound timer (timer 4) runs when it fires.
void Play_Next_Listed_Sound();
// Under NOWRITEPROFILE: a name beginning "\" gets the start-up drive in
// front, any other name without a drive (mode 0) the drive and "\".
void Add_Startup_Drive(int mode, std::string& name);
// Runs a recorded macro named by a link, the link's state kept around it.
void Run_Link_Macro(const std::string& file);
// Measures a picture for KIRN programs: picture state 2 with its size, else 0.
void Load_Link_Bitmap(const std::string& file);
