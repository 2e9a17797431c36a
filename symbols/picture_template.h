#pragma once
// Picture mode: a drawing read as the template of a picture file shows that
// picture. Its bitmap symbols show the picture, and two fields of its texts
// name it.
#include <string>

struct Picture_Template_Record {
  std::string pictureFile;  // the picture; empty outside picture mode
};
extern Picture_Template_Record Picture_Template;

namespace yv::picture_template {
inline constexpr char kNameField[] = "$$JPGFILE_NAME";
inline constexpr char kTimeField[] = "$$JPGFILE_TIME";
inline constexpr std::size_t kExtensionChars = 4;  // ".JPG"
}  // namespace yv::picture_template

// A plain text of the template: "$$JPGFILE_NAME" becomes the picture's name
// without folder and extension, "$$JPGFILE_TIME" the time the picture was
// last written. Outside picture mode the text stays.
std::string pictureTemplateText(const std::string& text);
// The text of a bitmap symbol of the template: the picture in picture mode,
// else the text as it was.
std::string pictureTemplateBitmap(const std::string& text);
