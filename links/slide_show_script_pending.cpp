// Pending: slide-show scripts are not read yet. A transition value adds
// nothing and keeps the effect; a reset keeps the settings and is never
// cancelled.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/slide_show_script.h"

void Parse_Transition_List(const std::string& /*value*/, int& /*effect*/, int& status) {
  YV_PENDING();
  status = 0;
}

void Reset_Slideshow_Settings(int& cancelled) {
  YV_PENDING();
  yv::notePendingCall("Reset_Slideshow_Settings");
  cancelled = 0;
}

// Scripts are not read yet: no script opens.
void Slide_Script_File::open(const std::string& /*path*/, int& status) {
  YV_PENDING();
  open_ = false;
  status = 1;
}

void Slide_Script_File::next(std::string& line, int& status) {
  YV_PENDING();
  line.clear();
  status = yv::slide_script::kEndOfScript;
}

void Slide_Script_File::rewind() { at_ = 0; }

void Slide_Script_File::close() {
  open_ = false;
  text_.clear();
}

bool Slide_Script_File::isOpen() const { return open_; }

void Split_Start_Label(const std::string& name, std::string& fileName, std::string& label,
                       int& count, int& hasLabel) {
  YV_PENDING();
  fileName = name;
  label.clear();
  count = 0;
  hasLabel = 0;
}

void Skip_To_Start_Label(Slide_Script_File& /*script*/, const std::string& /*label*/, int /*count*/,
                         int& found) {
  YV_PENDING();
  found = 0;
}

yv::slide_script::Line_Kind Classify_Script_Line(std::string& /*line*/, int& /*skipping*/) {
  YV_PENDING();
  return yv::slide_script::Line_Kind::Passed;
}

void Slideshow_Directive(const std::string& /*directive*/) { YV_PENDING(); }

void Collect_Slide_Step(const std::string& /*step*/, yv::slide_script::Step_Kind& kind) {
  YV_PENDING();
  kind = yv::slide_script::Step_Kind::Nothing;
}
