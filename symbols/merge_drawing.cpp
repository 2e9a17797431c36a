#include "symbols/merge_drawing.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/fixed_text.h"
#include "console/file_prompts.h"
#include "console/text_height_adaptation.h"
#include "console/prompt_line.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_chain.h"
#include "files/drawing_names.h"
#include "files/loaded_settings.h"
#include "files/pen_colours.h"
#include "files/whole_drawing.h"
#include "geometry/drawing_scale.h"
#include "symbols/held_drawing_recording.h"
#include "symbols/merge_placement.h"
#include "symbols/merge_pens.h"
#include "symbols/explode_mode.h"
#include "symbols/merge_settings.h"
#include "symbols/reference_placement.h"
#include "symbols/symbol_services.h"

namespace {

// The chain cannot be read from where the reader stands.
constexpr int kCannotReadMessage = 397;
// The drawing takes over the reference points of the merged one.
constexpr int kReferencePointsTaken = 255;
constexpr int kDataFileNameMode = 9;
constexpr char kTakenNameMark = '^';
constexpr int kLastInteractiveFlag = -89;

// Where a settings-only merge left the reader: the merge of the rest
// (mode -2) goes on only from there.
struct Settings_Left {
  bool held = false;
  int record = 0, wordPos = 0;
};
Settings_Left Left_After_Settings;

bool interactive(int recordFlag) {
  return recordFlag >= kLastInteractiveFlag || recordFlag == yv::merge::kWithNames;
}

// The store and entry the reader has open: the entry by the directory code
// the store keeps for it (blank when the open file is no store).
std::string openStoreName() { return yv::store::storeOpen() ? yv::store::currentStorePath() : ""; }
std::string openEntryName() {
  const int code = Store_File_State.entryCode;
  const int entry = code % yv::store::kEntryCodeFactor;
  if (openStoreName().empty() || entry < 1 || entry > yv::store::kEntries) return "";
  std::string name(yv::store::kNameChars, ' ');
  Get_Entry_Name(entry, name, code / yv::store::kEntryCodeFactor);
  return std::string(yv::trimmedRight(name));
}

// A -99 chain names the drawing it was saved from. Those names came from
// the file and are never taken as paths: a drawing without a file name of
// its own takes the names of the store and entry actually opened.
void takeOverNames(const std::string& file, const std::string&) {
  auto& names = Current_Drawing_Names;
  if (!yv::trimmedRight(names.fileName.view()).empty() || file.empty()) return;
  const std::string opened = openStoreName();
  if (opened.empty()) return;
  const std::string bare = opened[0] == kTakenNameMark ? opened.substr(1) : opened;
  names.fileName.set(std::string(1, kTakenNameMark) + bare);
  Set_Data_File_Name(yv::fixedField(bare, 256), kDataFileNameMode);
  names.nameInStore.set(openEntryName());
}

}  // namespace

void Merge_Drawing_File(int& mode, int& recordFlag, double& sx, double& sy, double& sz, double& dx,
                        double& dy, double& dz, double& a1, double& a2, double& a3, double& factor,
                        int& skipDimensions, int& penMap, int& keepColours) {
  using namespace yv::merge;
  using namespace yv::settings;
  factor = 1.0;
  const int given = mode;
  if (mode == kUnlisted || mode == kRepeatPlacement) mode = 0;
  const bool past = given == kPastSettings;
  if (past) {
    const auto& left = Left_After_Settings;
    if (!left.held || left.record != Store_File_State.currentRecord ||
        left.wordPos != Store_File_State.wordPos) {
      // Only a settings-only merge of this chain leaves the reader past
      // its settings; from anywhere else nothing can be read.
      Prompt_Message(kCannotReadMessage);
      recordFlag = kFailed;
      return;
    }
  }
  Left_After_Settings.held = false;
  const int level = Refsym_Level();
  const bool explode = Explode_Mode.on != 0;
  double text = given == kSettingsOnly ? 1.0 : Drawing_Scale_Common.sizeFactor;
  double scales[3] = {sx * text, sy * text, sz * text};
  if (level == 0 && !past) Adapt_Default_Text_Height(0, nullptr);
  yv::clearMergePlacement();
  yv::setMergePlacement(scales[0], scales[1], scales[2], 0, 0, 0, 0, 0, 0, explode);
  // The scales alone are the caller's transform until the placement is known.
  Merge_State.transform = 0;
  const int drawingReferences = Drawing_Counts.w[kReferenceCountWord];
  int flagOut = recordFlag;

  yv::drawing::Full_Read_Options options;
  options.nameBlock = recordFlag == kWithNames && !past;
  options.settingsOnly = given == kSettingsOnly;
  options.pastSettings = past;
  options.skipDimensions = skipDimensions != 0;
  options.mapPens = penMap != 0;
  // The sub-drawing layout, the enquiry and the database service ask nothing;
  // neither does a drawing read for an instance.
  options.askQuestions = given != kQuiet && level == 0;
  // The drawing's pen colours: at the top level taken unless the option
  // keeps them and the caller does not insist; inside an instance recorded,
  // and taken only when the instance shows its own colours.
  bool coloursTaken = false;
  options.penColours = [&](const int* colours) {
    if (level != 0) {
      Record_Pen_Colours(colours);
      if (Reference_Read_Flags.ownColours == 0) return;
    } else if (Merge_Pens.keepColours != 0 && keepColours != 1) {
      return;
    }
    if (yv::takePenColours(colours)) coloursTaken = true;
  };
  options.names = takeOverNames;
  options.afterSettings = [&](bool empty) {
    const bool noShift = empty || level != 0;
    yv::setMergeIntoEmpty(empty);
    // The reference points as the drawing read has them: its placement
    // puts these onto their targets.
    double points[6];
    for (int i = 0; i < 6; ++i) points[i] = Drawing_Settings.r[kRealReferencePoints + i];
    if (!past) {
      Apply_Loaded_Settings(mode, factor, recordFlag, 0);
      if (std::fabs(factor) < yv::loaded::kNoFactor) return false;
      if (mode >= 0) {
        // Opened or inserted: the drawing's sheet frame is offered and its
        // settings become the drawing's.
        int answer = yv::reposition::kApply, state = 0;
        Reposition_Drawing(yv::reposition::kMerge, answer, state);
      } else if (empty && level == 0) {
        // The settings the reader took over include the sheet frame.
        yv::frameFromSettings();
      }
    }
    if (options.settingsOnly) return true;
    // A referenced drawing may have brought its own text size factor.
    if (Drawing_Scale_Common.sizeFactor != text) {
      text = Drawing_Scale_Common.sizeFactor;
      scales[0] = sx * text;
      scales[1] = sy * text;
      scales[2] = sz * text;
      yv::setMergePlacement(scales[0], scales[1], scales[2], 0, 0, 0, 0, 0, 0, explode);
      Merge_State.transform = 0;
    }
    const auto& loaded = Drawing_Settings;
    // Points of the merged drawing keep their place against its origin.
    for (double& v : Merge_State.originShift) v = 0;
    if (!noShift) {
      Merge_State.originShift[0] = loaded.origin[0] - Current.pointX;
      Merge_State.originShift[1] = loaded.origin[1] - Current.pointY;
    }
    // The placement by the reference points.
    int count = loaded.w[kReferenceCountWord];
    if (count < 0 || count > kReferencePoints) count = 0;
    for (int i = 0; i < 6; ++i) points[i] += Merge_State.originShift[i % 3];
    std::int32_t names[kReferencePoints * kNameWordsPerPoint];
    std::memcpy(names, &loaded.w[kReferenceNameWords], sizeof names);
    int kind = 0;
    if (given >= 0)
      kind = count;
    else if (given == kUnlisted) {
      kind = count == 0 ? -1 : -count;
      if (count == 0)
        for (double& p : points) p = 0;
    }
    bool placed = false;
    if (interactive(recordFlag) &&
        (given >= 0 || given == kUnlisted || given == kRepeatPlacement)) {
      if (given == kRepeatPlacement) {
        placed = yv::restorePlacement();
      } else if (kind != 0) {
        Position_By_Reference_Points(kind, points, names, recordFlag);
        if (kind == yv::placement::kCancelled) return false;
        placed = kind != 0;
        yv::savePlacement();
      }
    } else if (!interactive(recordFlag) && count > 0) {
      Reference_Point_To_Origin(count, points, names);
      placed = true;
    }
    yv::composeCallerTransform(scales[0], scales[1], scales[2], dx, dy, dz, a1, a2, a3);
    // The file's reference points become those of a drawing without any.
    if (level == 0 && given >= 0 && count > 0 && drawingReferences == 0 && !placed) {
      Show_Message(kReferencePointsTaken);
      Drawing_Counts.w[kReferenceCountWord] = count;
      std::memcpy(&Drawing_Counts.w[kReferenceNameWords], names, sizeof names);
      for (int i = 0; i < 6; i += 3) {
        double p[3] = {points[i], points[i + 1], points[i + 2]};
        Merge_Transform_Point(p[0], p[1], p[2]);
        for (int j = 0; j < 3; ++j) Drawing_Counts.setReal(kRealReferencePoints + i + j, p[j]);
      }
    }
    return true;
  };
  int status = 0;
  yv::drawing::readFullChain(status, options);
  yv::clearMergePlacement();
  if (status != 0 && coloursTaken) {
    // The read was taken out again and the table is as it was: so are the
    // pens on the device.
    Apply_Colour_Table();
  }
  if (keepColours != 0) Merge_Pens.coloursChanged = 0;
  if (status != 0) {
    flagOut = kFailed;
  } else if (given == kSettingsOnly) {
    Left_After_Settings = {true, Store_File_State.currentRecord, Store_File_State.wordPos};
  }
  // Opened or read whole at the top level: its pens are switched off as
  // they were when it was saved.
  if (status == 0 && given <= 0 && given != kSettingsOnly && level == 0) {
    const auto& loaded = Drawing_Settings;
    Set_Pen_Off_Masks(loaded.w[kPenOffMaskWords], loaded.w[kPenOffMaskWords + 1]);
  }
  recordFlag = flagOut;
}

void Merge_Hook_1() {}
void Merge_Hook_2() {}
