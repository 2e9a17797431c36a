#include "console/file_prompts.h"

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "console/dialog_forms.h"
#include "console/messages.h"
#include "console/text_utils.h"

YV_ENGINE_RECORD(DrawingChooserSwitches, Drawing_Chooser_Switches);

void Prompt_File_Name(int saveFlag, int n, std::string_view name, std::string& answer, int /*type*/,
                      int& length, int& cancel) {
  YV_PENDING();  // the file types and folder lines come with the file prompts
  File_Name_Dialog(saveFlag, yv::messageText(n), name, answer, cancel);
  First_Nonblank(answer, static_cast<int>(answer.size()), length);
}
