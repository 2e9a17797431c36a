/*
 * Builds the main window's caption in stages and hands it to the window. chooseTitleFormat puts a
 * format in Title_Base, composeTitle fills its placeholder, and setTitleTexts appends up to three
 * texts and keeps the result in Window_Caption. Caption changes go out through set_window_text,
 * which also records what is shown. set_main_window_text leaves Window_Caption alone, so
 * restore_main_window_title can bring the composed title back.
 */
#include "graphics/window_title.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "graphics/main_window.h"
#include "gui/main_title.h"

YV_ENGINE_RECORD(Title_Texts, Title_Formats);
YV_ENGINE_RECORD(std::string, Title_Base);
YV_ENGINE_RECORD(std::string, Window_Caption);

namespace {
constexpr const char* kStandardTitle = "Yorvane %s";
constexpr const char* kMinimumTitle = "Yorpin 9.7";
constexpr int kMinimumLayout = 4;
// Between the title and each text appended to it.
constexpr const char* kTitleTextSeparator = " - ";
std::string shownCaption;
std::string chosenFormat;
}  // namespace

namespace yv {
const std::string& mainWindowCaption() { return shownCaption; }

void chooseTitleFormat(int layout) {
  // An empty standard format means that the formats have not been filled yet.
  if (Title_Formats.standard.empty()) init_title_texts();
  chosenFormat = layout == kMinimumLayout ? Title_Formats.minimum : Title_Formats.standard;
  Title_Base = chosenFormat;
}

std::string chosenTitleFormat() {
  if (!chosenFormat.empty()) return chosenFormat;
  return Title_Formats.standard.empty() ? std::string(kStandardTitle) : Title_Formats.standard;
}
}  // namespace yv

void init_title_texts() {
  Title_Formats.standard = kStandardTitle;
  Title_Formats.minimum = kMinimumTitle;
}

std::string composeTitle(const std::string& format, const std::string& version) {
  std::string title = format;
  // A format without the placeholder, such as the minimum title, passes through unchanged.
  if (const auto at = title.find("%s"); at != std::string::npos) title.replace(at, 2, version);
  return title.substr(0, std::min<std::size_t>(title.size(), kTitleBaseLimit));
}

void set_window_text(const char* text) {
  shownCaption = text != nullptr ? text : "";
  gxSetMainTitle(shownCaption);
}

void set_main_window_text(const std::string& text, int length) {
  // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned count.
  const std::size_t n = std::min({text.size(), static_cast<std::size_t>(std::max(length, 0)),
                                  static_cast<std::size_t>(kCaptionLimit)});
  set_window_text(text.substr(0, n).c_str());
}

void restore_main_window_title() { set_window_text(Window_Caption.c_str()); }

void setTitleTexts(const char* first, const char* second, const char* third) {
  // If Title_Base still is the standard format, the empty version leaves "Yorvane " and the loop
  // drops the blank, so the text "Part" gives "Yorvane - Part".
  std::string title = composeTitle(Title_Base, "");
  while (!title.empty() && title.back() == ' ') title.pop_back();
  for (const char* text : {first, second, third}) {
    if (text != nullptr && *text != '\0') title += std::string(kTitleTextSeparator) + text;
  }
  Window_Caption = title.substr(0, std::min<std::size_t>(title.size(), kCaptionLimit));
  set_window_text(Window_Caption.c_str());
}
