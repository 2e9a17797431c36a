/*
 * Gives the link-target calls bodies that invoke YV_PENDING and do no other work. Where a result
 * is handed back through an argument, it is set after that call, so the caller reads a defined
 * value.
 */
#include "base/pending.h"
#include "links/hot_link_mode.h"
#include "links/link_targets.h"

// Pending: link targets other than drawings are not opened yet.
void Open_Link_File(const std::string&) { YV_PENDING(); }
void Show_Text_Target(const std::string&) { YV_PENDING(); }
void Show_Link_Picture(const std::string&) { YV_PENDING(); }
void Associated_Program(const std::string&, std::string& program, int& cancel) {
  YV_PENDING();
  program.clear();
  // Cancel 1 reads as the user's refusal, which explains the empty program name.
  cancel = 1;
}
void Read_Associations() { YV_PENDING(); }
void Write_Associations() { YV_PENDING(); }
void Registered_Program(const std::string&, std::string& program) {
  YV_PENDING();
  // "0" is the answer for an extension without a program; an empty string would be neither answer.
  program = "0";
}
void Remove_Association(const std::string&) { YV_PENDING(); }
void Find_File_Extension(const std::string&, std::string& extension, int& position) {
  YV_PENDING();
  // Five blanks keep the extension at its fixed width.
  extension.assign(5, ' ');
  position = 0;
}
void Check_Link_File(std::string&, int& status) {
  YV_PENDING();
  // 1 or more means missing; the name stays as it came.
  status = 1;
}
void Load_Sound_List(const std::string&) { YV_PENDING(); }
void Play_Next_Listed_Sound() { YV_PENDING(); }
void Add_Startup_Drive(int, std::string&) { YV_PENDING(); }
void Run_Link_Macro(const std::string&) { YV_PENDING(); }
void Load_Link_Bitmap(const std::string&) { YV_PENDING(); }
void Show_Picture_Until_Key(const std::string&) { YV_PENDING(); }
void Sound_Timer_Tick(int) { YV_PENDING(); }
