#include "base/pending.h"
#include "exchange/attribute_tags.h"

// The tag table comes with the attribute readers: until then no tag is
// kept, so no control file is written and no attribute is numbered.
void rdwg_tag_add(const std::string&, const std::string&, int& index, int& status) {
  YV_PENDING();
  index = -1;
  status = yv::attribute_tags::kFull;
}
int rdwg_tag_find(const std::string&, int& index, int) {
  YV_PENDING();
  index = -1;
  return 0;
}
int rdwg_tags_write(std::FILE* file) {
  YV_PENDING();
  if (file) std::fclose(file);
  return 0;
}
void rdwg_tag_name_out(std::string& field, int& length, int& number, int& status) {
  YV_PENDING();
  field.assign(yv::attribute_tags::kEngineFieldChars, ' ');
  length = 0;
  number = 0;
  status = 1;
}
void rdwg_tags_clear() { Rdwg_Attribute_Tags = {}; }
void rdwg_attr_point_out(double (&point)[3], int& layer, int& pen, int& width, int& flags,
                         int& spare) {
  YV_PENDING();
  for (double& v : point) v = 0;
  layer = pen = width = flags = spare = 0;
}
double rdwg_point_distance(int, int) {
  YV_PENDING();
  return 0;
}
double rdwg_angle_mod180(double degrees) {
  YV_PENDING();
  return degrees;
}
bool rdwg_header_point(const std::string&, double (&point)[3]) {
  YV_PENDING();
  for (double& v : point) v = 0;
  return false;
}
