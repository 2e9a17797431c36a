#pragma once
// A kit drawing of its own for the entity writers: model and paper space in
// slots 3 and 9, four layers written, the registered application, a colour
// map, the line types and the standard text style; and the ways to read back
// what the writers appended, from memory and from the saved file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"
#include "exchange/dxf_output_state.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/export_writer_state.h"
#include "exchange/export_writers.h"

namespace yv::test {

struct Written_Entity {
  adenhd header;
  adEntityRecord record;
  std::string kind() const { return header.dxfname; }
};

// The groups of code in the entity's groups.
inline std::vector<adGroup> groupsOf(const Written_Entity& e, int code) {
  std::vector<adGroup> out;
  for (const adGroup& g : e.record.groups)
    if (g.code == code) out.push_back(g);
  return out;
}

inline std::vector<Written_Entity> entitiesOf(adEntList* list) {
  std::vector<Written_Entity> out;
  Written_Entity e;
  if (!list || !adEntListRewind(list)) return out;
  while (adEntListNext(list, &e.header, &e.record)) out.push_back(e);
  return out;
}

// The entities of the model-space (model 1) or paper-space block of a drawing.
inline std::vector<Written_Entity> spaceEntities(adDrawing* dwg, int model) {
  adBlkhdr block;
  if (!adSeekBlockheader(dwg, adIsSpaceBlock(dwg, model), &block)) return {};
  return entitiesOf(adBlkhdrEntList(dwg, &block));
}

// The entities of the block of that name.
inline std::vector<Written_Entity> blockEntities(adDrawing* dwg, const std::string& name) {
  adBlkhdr block;
  const adHandle h = adBlkhdrFindName(dwg, name);
  if (!h || !adSeekBlockheader(dwg, h, &block)) return {};
  return entitiesOf(adBlkhdrEntList(dwg, &block));
}

inline std::vector<std::string> kindsOf(const std::vector<Written_Entity>& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e.kind());
  return out;
}

class Export_Writer_Drawing {
 public:
  static constexpr const char* kLayers[] = {"0", "LAYER1", "WALLS", "DOORS"};

  explicit Export_Writer_Drawing(int release = 12) { open(release); }
  ~Export_Writer_Drawing() { close(); }
  Export_Writer_Drawing(const Export_Writer_Drawing&) = delete;
  Export_Writer_Drawing& operator=(const Export_Writer_Drawing&) = delete;

  void open(int release) {
    close();
    // Every record the writers read starts afresh with each drawing.
    wdwg_reset_writer_state();
    Dxf_Output_State = Dxf_Output_State_Record{};
    Export_Settings = Export_Settings_Record{};
    Export_Setup_State = Export_Setup_State_Record{};
    Block_Name_List = Block_Name_List_Record{};
    Text_Style_Slots = Text_Style_Slots_Record{};
    Output_Colour_Map = Output_Colour_Map_Record{};
    Dxf_Output_State.release = release;
    Export_Settings.acadver = release;
    adDrawing* dwg = adDrawingCreate(release);
    ASSERT_NE(dwg, nullptr);
    Dwg_Work_Buffers.drawing = dwg;
    for (int model : {1, 0}) {
      adBlkhdr block;
      ASSERT_TRUE(adSeekBlockheader(dwg, adIsSpaceBlock(dwg, model), &block));
      Layer_Slot_Table.list[model ? yv::dxf_slot::kModel : yv::dxf_slot::kPaper] =
          adBlkhdrEntList(dwg, &block);
    }
    Export_Layer_Table = Export_Layer_Table_Record{};
    for (int i = 0; i < 4; ++i) {
      Export_Layer_Row row;
      row.name = kLayers[i];
      if (i == 0) {
        row.handle = adLayerFindName(dwg, "0");
      } else {
        adLayer layer;
        adLayerInit(dwg, &layer);
        layer.name = kLayers[i];
        layer.color = i + 1;
        layer.linetype = "Continuous";
        ASSERT_TRUE(adLayerAppend(dwg, &layer));
        row.handle = layer.handle;
      }
      Export_Layer_Table.row.push_back(row);
    }
    Export_Layer_Table.lowest = 0;
    Export_Layer_Table.highest = 3;
    adRegapp app;
    adRegappInit(dwg, &app);
    app.name = "YORVANE";
    ASSERT_TRUE(adRegappAppend(dwg, &app));
    Export_Setup_State.regapp = app.handle;
    Linetype_Handle_Table = Linetype_Handle_Table_Record{};
    Linetype_Handle_Table.handle[0] = adLtypeFindName(dwg, "Continuous");
    adLtype dashed;
    adLtypeInit(dwg, &dashed);
    dashed.name = "DASHED_YV";
    dashed.description = "__ __ __";
    dashed.patternlength = 6;
    dashed.numdashes = 2;
    dashed.dashlength = {3.6, -2.4};
    ASSERT_TRUE(adLtypeAppend(dwg, &dashed));
    Linetype_Handle_Table.handle[4] = dashed.handle;
    Text_Style_Slots.slot[0].styleName = "Standard";
    // Column 0 of the colour map: program colour c writes output colour c + 10.
    for (int c = 0; c < 64; ++c) Output_Colour_Map.colour[c][0] = c + 10;
  }

  void close() {
    if (Dwg_Work_Buffers.drawing) adCloseFile(Dwg_Work_Buffers.drawing);
    Dwg_Work_Buffers.drawing = nullptr;
    Layer_Slot_Table = Layer_Slot_Table_Record{};
    if (!path_.empty()) std::remove(path_.c_str());
  }

  adDrawing* drawing() const { return Dwg_Work_Buffers.drawing; }
  std::vector<Written_Entity> model() const { return spaceEntities(drawing(), 1); }
  std::vector<Written_Entity> paper() const { return spaceEntities(drawing(), 0); }

  // Saves the drawing (binary when asked) and gives the file's path.
  std::string save(bool binary = false) {
    path_ = (std::filesystem::temp_directory_path() /
             ("yv_writers_" + std::to_string(::getpid()) + "_" + std::to_string(++saves_) + ".dxf"))
                .string();
    const int release = Dxf_Output_State.release;
    EXPECT_EQ(adDrawingSave(drawing(), path_.c_str(), binary ? 2 : 1, release, 6), 1)
        << adErrorText(adLastError());
    return path_;
  }

 private:
  std::string path_;
  int saves_ = 0;
};

}  // namespace yv::test
