// Pending: the slide pictures are not built yet. No folder adds a picture,
// no picture has a text or a sound, nothing is drawn, and a fitted picture
// fills its view or box.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/slide_pictures.h"

void Add_Folder_Pictures(const std::string& /*folder*/) {
  YV_PENDING();
  yv::notePendingCall("Add_Folder_Pictures");
}

void Add_Folder_JPG_Files(const std::string& /*folder*/, int length) {
  YV_PENDING();
  yv::notePendingCall("Add_Folder_JPG_Files", {length});
}

void Picture_Has_Text(const std::string&, std::string& textName, int, int& found) {
  YV_PENDING();
  textName.assign(256, ' ');
  found = 0;
}

void Find_Picture_Sound(const std::string&, std::string& soundName, int& found) {
  YV_PENDING();
  soundName.assign(256, ' ');
  found = 0;
}

void Show_Picture_Text(const std::string& /*textName*/) {
  YV_PENDING();
  yv::notePendingCall("Show_Picture_Text");
}

void Show_Slide_Picture(const std::string& /*picture*/, int textFlag) {
  YV_PENDING();
  yv::notePendingCall("Show_Slide_Picture", {textFlag});
}

void Fit_Slide_Picture(double viewWidth, double viewHeight, double, double, double& x, double& y,
                       double& width, double& height) {
  YV_PENDING();
  x = y = 0.0;
  width = viewWidth;
  height = viewHeight;
}

void Fit_Picture_To_Box(int, double boxWidth, double boxHeight, double, double, double&, double&,
                        double& width, double& height) {
  YV_PENDING();
  width = boxWidth;
  height = boxHeight;
}

void Draw_Slide_Title(const std::string& /*picture*/) {
  YV_PENDING();
  yv::notePendingCall("Draw_Slide_Title");
}

void Draw_Picture_Caption(const std::string& /*picture*/, int folderFlag) {
  YV_PENDING();
  yv::notePendingCall("Draw_Picture_Caption", {folderFlag});
}

void Keep_Journal_Switch(int) { YV_PENDING(); }
