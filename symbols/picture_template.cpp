/*
 * Fills the picture fields in a template's texts and replaces its bitmap text, both from one
 * shared picture path; while that path is empty, texts come back unchanged.
 */
#include "symbols/picture_template.h"

#include <cstdint>

#include "base/directories.h"
#include "base/engine_reset.h"

YV_ENGINE_RECORD(Picture_Template_Record, Picture_Template);

namespace {

void replaceAll(std::string& text, const std::string& field, const std::string& by) {
  // The search resumes after the inserted text, so a picture name that itself contains the field
  // cannot loop forever.
  for (std::size_t at = text.find(field); at != std::string::npos;
       at = text.find(field, at + by.size()))
    text.replace(at, field.size(), by);
}

std::string pictureName(const std::string& file) {
  const std::size_t slash = file.find_last_of("\\/:");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // Cuts by count, without looking for a dot: photo.jpg gives photo, while a name of four
  // characters or fewer stays whole.
  if (name.size() > yv::picture_template::kExtensionChars)
    name.resize(name.size() - yv::picture_template::kExtensionChars);
  return name;
}

// The calendar text of the picture's last write, without its line end.
std::string pictureTime(const std::string& file) {
  std::int64_t seconds = 0;
  fileModTime(file.c_str(), seconds);
  char text[32] = {};
  timeText(text, sizeof text, seconds);
  std::string t(text);
  while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
  return t;
}

}  // namespace

std::string pictureTemplateText(const std::string& text) {
  using namespace yv::picture_template;
  const std::string& file = Picture_Template.pictureFile;
  if (file.empty()) return text;
  std::string out = text;
  if (out.find(kNameField) != std::string::npos) replaceAll(out, kNameField, pictureName(file));
  // The file's time is looked up only when the text asks for it.
  if (out.find(kTimeField) != std::string::npos) replaceAll(out, kTimeField, pictureTime(file));
  return out;
}

std::string pictureTemplateBitmap(const std::string& text) {
  const std::string& file = Picture_Template.pictureFile;
  return file.empty() ? text : file;
}
