// The texture table of a model output: the names in the order first met,
// written last in the model file.
#include <algorithm>

#include "base/engine_reset.h"
#include "base/units.h"
#include "solids/model_output_3d.h"
#include "solids/model_records.h"
#include "solids/model_writers.h"
#include "solids/texture_mapping.h"

// Holds the shared records of a model output, resets them for a new one and writes the collected
// names in table order, on which the numbers given out by chooseTexture depend.
YV_ENGINE_RECORD(Texture_Table_Record, Texture_Table);
YV_ENGINE_RECORD(Model_Writer_State_Record, Model_Writer_State);

namespace {
constexpr int kNameField = 256;
}

void Start_Model_Writers() {
  // Names left from an earlier output would keep their numbers and be written again; the reset
  // also clears the write failure and lets the full-table message appear once more.
  Texture_Table = Texture_Table_Record{};
  Texture_Mapping = Texture_Mapping_Record{};
  Model_Writer_State = Model_Writer_State_Record{};
}

void Write_Texture_Table_Text() {
  using namespace yv::model;
  if (Model_File_Mode != yv::kTextModelFile || Texture_Table.names.empty()) return;
  textLine(kTextUnit, "[TEXTURE TABLE]");
  const int count = static_cast<int>(Texture_Table.names.size());
  textInts(kTextUnit, &count, 1);
  for (const std::string& name : Texture_Table.names) textLine(kTextUnit, name);
}

void Write_Texture_Table_Binary() {
  using namespace yv::model;
  if (Model_File_Mode != yv::kBinaryModelFile || Texture_Table.names.empty()) return;
  const int head[2] = {kTextureTableMark, static_cast<int>(Texture_Table.names.size())};
  putInts(kRecordUnit, &head[0], 1);
  putInts(kRecordUnit, &head[1], 1);
  for (const std::string& name : Texture_Table.names) {
    // The name up to its last non-blank, a zero byte, the field's blanks.
    std::string field = name;
    field.resize(kNameField, ' ');
    const std::size_t last = field.find_last_not_of(' ');
    const std::size_t end =
        last == std::string::npos ? 0 : std::min<std::size_t>(last + 1, kNameField - 1);
    // A name of 8 characters gets its zero byte at index 8; one that fills all 256 loses its last
    // character to it.
    field[end] = '\0';
    // After a failed write no further name is written.
    if (Model_Writer_State.failed != 0) return;
    int status = 0;
    Unit_Write_Record(kRecordUnit, field.data(), kNameField, status);
    if (status != 0) noteWriteFailure(kRecordUnit);
  }
}
