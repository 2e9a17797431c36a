/*
 * Asks for a raster picture's file name and then either saves the drawing window into that file or
 * shows the file over the window. Both ways share one prompt, which differs only in its messages
 * and its save flag. Showing ends with a button press, after which the drawing is redrawn.
 */
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/click_waits.h"
#include "console/drawing_store_name.h"
#include "console/file_prompts.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "display/entity_drawing.h"
#include "display/regeneration.h"
#include "files/colour_tables.h"
#include "files/raster_picture.h"
#include "output/raster_images.h"

namespace {

constexpr int kSaveMode = 1;
constexpr int kSaveMessage = 1381, kShowMessage = 1382, kFileQuestion = 623;
constexpr int kRasterKind = 22;
constexpr int kSavedColours = 98;
constexpr const char* kDefaultName = "RASPIC.RAS";
constexpr int kNameChars = 256;

void tell(int message) {
  Open_Message_Window();
  Show_Message(message);
  Show_Message_Window();
}

}  // namespace

void Raster_Picture_Command(int mode) {
  const bool save = mode == kSaveMode;
  tell(save ? kSaveMessage : kShowMessage);
  Set_File_Prompt_Option(save ? 1 : 0);
  std::string proposed = yv::fixedField(kDefaultName, kNameChars);
  int length = 0;
  Full_File_Name(proposed, length, kRasterKind);
  std::string answer(kNameChars, ' ');
  int cancel = 0;
  Prompt_File_Name(save ? 1 : 0, kFileQuestion, yv::usedText(proposed), answer, kRasterKind, length,
                   cancel);
  // The keep-name flag is for this question alone: later file commands
  // name the drawing again.
  Set_File_Prompt_Option(0);
  // A cancelled prompt and a blank answer end the command alike, before any switch or file is
  // touched.
  if (cancel != 0 || yv::usedText(answer).empty()) return;
  const std::string file = yv::usedText(answer);
  if (!save) return Show_Picture_Until_Key(file);
  // Written once now, whatever the switch of every drawing's picture says.
  const int kept = Image_Once_Switch;
  Image_Once_Switch = 1;
  int status = 0;
  Save_Window_Image_File(0, 0, status, file);
  Image_Once_Switch = kept;
}

void Show_Picture_Until_Key(const std::string& file) {
  int picture = 1, status = 0;
  Show_Image_File_Fit(picture, 0, 0, 0, file, status);
  // A picture that could not be shown ends here, so nobody is left waiting for a button with
  // nothing to look at.
  if (status != 0) return;
  // Drawn after the picture, which would otherwise cover the frames.
  Draw_Viewport_Frames();
  int code = 0;
  Wait_For_Button(0, code);
  // The colour table is loaded before the redraw, so that the drawing comes back under it.
  Load_Colour_Table(kSavedColours);
  Redraw_Picture();
}
