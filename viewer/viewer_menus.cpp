// The viewer's pop-up menu on the right mouse button: the tree with its item
// ids and texts, the check marks read from the configuration, and the
// bookkeeping that keeps the marks and the mode's "Controls" submenu in step
// with the commands the event handler carries out.
#include <string>

#include "viewer/data_model.h"
#include "viewer/profile.h"
#include "viewer/view_mode.h"
#include "viewer/viewer_app.h"

namespace vz {
namespace {

// GLUT's menu callback is a plain function that carries no object, so it reaches the handler
// through the global application.
void menuChosen(int item) { glutApplication()->handler()->onMenu(item); }

struct Entry {
  int id;
  const char* text;
};

// menuBookkeeping subtracts 2001 from these ids to index both the controls menus and the icon
// buttons, so they must stay consecutive and in this order. The photo mode's 2004 has no entry
// here.
constexpr Entry kViewModeEntries[] = {
    {2001, "   Model View Mode  "}, {2002, "   Walk View Mode  "}, {2003, "   Zoom View Mode  "}};
// The ids up to 3008 fall into branches of menuBookkeeping that keep marks; 3009 and 3010 fall
// into none, so choosing them leaves the marks as they are.
constexpr Entry kModelControlEntries[] = {{3001, "   Reset Position  "},
                                          {3002, "   Hide Axis  "},
                                          {3003, "   Hide Mesh  "},
                                          {3004, "   Hide Back Scene  "},
                                          {3005, "   Turn Floor Shadow ON  "},
                                          {3006, "   Turn Model Shadow ON  "},
                                          {3007, "   Auto Rotate  "},
                                          {3008, "   Rotate Model Only "},
                                          {3009, "   Reset Model  "},
                                          {3010, "   Centralizing Control  "}};
// As in the model view, the last id, 3108, has no branch in menuBookkeeping and so no mark.
constexpr Entry kWalkControlEntries[] = {{3101, "   Reset Position  "},
                                         {3102, "   Hide Axis  "},
                                         {3103, "   Hide Mesh  "},
                                         {3104, "   Hide Back Scene  "},
                                         {3105, "   Turn Floor Shadow ON  "},
                                         {3106, "   Turn Model Shadow ON  "},
                                         {3107, "   Enable Torch  "},
                                         {3108, "   Centralizing Control  "}};
// Gives the Controls submenu something to show in zoom mode; no branch of menuBookkeeping reacts
// to 1000.
constexpr Entry kZoomControlEntries[] = {{1000, "   NULL  "}};
constexpr Entry kPhotoControlEntries[] = {{3201, "   Reset Position  "},
                                          {3202, "   Hide Axis  "},
                                          {3203, "   Hide Ground Mesh  "},
                                          {3204, "   Turn Floor Shadow ON  "},
                                          {3205, "   Turn Model Shadow ON  "}};
// One choice out of six: menuBookkeeping clears the whole menu before it marks the chosen item,
// and recognises the group by the range 2120 to 2125.
constexpr Entry kRenderingEntries[] = {
    {2120, " * General  "},     {2121, "   General Draft  "},   {2122, "   Color Mesh  "},
    {2123, "   Color Draft  "}, {2124, "   Monochrome Mesh  "}, {2125, "   Monochrome Draft  "}};
// 1002 is added as a plain item and serves as the anchor that leadControlsTo turns into the
// submenu of the current mode.
constexpr Entry kMainEntries[] = {{1002, "   Controls  "},
                                  {1003, "   Print  Ctrl+P "},
                                  {1004, "   Help   F1 "},
                                  {1005, "   Exit   Esc "}};

// A mark set from the configuration: the item is toggled on when the key of
// the section has (or, with `unequal`, has not) the value.
struct MarkRule {
  int item;
  const char* section;
  const char* key;
  int value;
  // Inverts the comparison, so that one rule can cover every value but one.
  bool unequal = false;
};
// The "Hide" items are marked when their state is 0, the "Turn ON" items when it is 1. 3004 has no
// rule, so its mark starts cleared and a reset clears it.
constexpr MarkRule kModelMarks[] = {{3002, "MODEL_VIEW_MODE", "axis_state", 0},
                                    {3003, "MODEL_VIEW_MODE", "ground_mesh_state", 0},
                                    {3005, "MODEL_VIEW_MODE", "shadow_state", 1},
                                    {3006, "MODEL_VIEW_MODE", "new_shadow_state", 1},
                                    {3007, "MODEL_VIEW_MODE", "auto_rotate", 1},
                                    {3008, "MODEL_VIEW_MODE", "rotate_model_only", 1}};
constexpr MarkRule kWalkMarks[] = {{3102, "WALK_VIEW_MODE", "axis_state", 0},
                                   {3103, "WALK_VIEW_MODE", "ground_mesh_state", 0},
                                   {3105, "WALK_VIEW_MODE", "shadow_state", 1},
                                   {3106, "WALK_VIEW_MODE", "new_shadow_state", 1}};
constexpr MarkRule kPhotoMarks[] = {{3202, "PHOTO_VIEW_MODE", "axis_state", 0},
                                    {3203, "PHOTO_VIEW_MODE", "ground_mesh_state", 0}};
// Any value but 0 marks these, so a RenderFloorShadow of 2 marks 3204 just as 1 does. They are
// kept apart from kPhotoMarks because they apply only under a further condition.
constexpr MarkRule kPhotoShadowMarks[] = {{3204, "SCENE2D", "RenderFloorShadow", 0, true},
                                          {3205, "SCENE2D", "RenderModelShadow", 0, true}};

// An integer key; `missing` when the key is absent or not a number.
int profileInt(CProfile& profile, const char* section, const char* key, int missing) {
  int value = missing;
  // Only a return of 1 counts as a value read; on any other result whatever is in value is
  // ignored.
  if (profile.getInt(section, key, &value) != 1) return missing;
  return value;
}

template <std::size_t N>
std::unique_ptr<CGlutMenu> menuOf(const Entry (&entries)[N]) {
  auto menu = std::make_unique<CGlutMenu>(menuChosen);
  for (const Entry& entry : entries) menu->addItem(CGlutMenuItem(entry.id, entry.text));
  return menu;
}

template <std::size_t N>
void applyRules(CProfile& profile, CGlutMenu& menu, const MarkRule (&rules)[N]) {
  for (const MarkRule& rule : rules) {
    // A missing key matches no rule.
    const int value =
        profileInt(profile, rule.section, rule.key, rule.value + (rule.unequal ? 0 : 1));
    // For 3002, which wants 0, a missing key yields 0 + 1 = 1 and leaves the item unmarked. For
    // 3204, which wants anything but 0, a missing key yields 0 and also leaves it unmarked, while
    // a stored 1 differs from 0 and marks it.
    if ((value == rule.value) != rule.unequal) menu.check(rule.item, true);
  }
}

}  // namespace

// With menus disabled every slot stays null, which is why dispatchEvent tests kMain before it
// touches any menu. Otherwise the submenus are built first, because the main menu takes references
// to them.
void CViewerApp::buildMenus() {
  if (viewerWindowState().menuDisabled) return;
  CProfile& profile = *dataModel_->getProfile();
  menus_[kViewMode] = menuOf(kViewModeEntries);
  // Must precede the two checks below, which use the options menu it creates.
  buildOptionsMenu();
  if (profileInt(profile, "SYSTEM", "activate_display_group_mesh", 0) == 1)
    menus_[kOptions]->check(2014, true);
  if (profileInt(profile, "SYSTEM", "activate_display_group_mesh_negative", 0) == 1)
    menus_[kOptions]->check(2015, true);
  auto main = std::make_unique<CGlutMenu>(menuChosen);
  main->addSubMenu("   View Mode  ", *menus_[kViewMode]);
  main->addSubMenu("   Options  ", *menus_[kOptions]);
  for (const Entry& entry : kMainEntries) main->addItem(CGlutMenuItem(entry.id, entry.text));
  // Stored before leadControlsTo runs, since that looks the main menu up in its slot.
  menus_[kMain] = std::move(main);
  menus_[kModelControls] = menuOf(kModelControlEntries);
  applyControlMarks(kModelControls);
  menus_[kWalkControls] = menuOf(kWalkControlEntries);
  applyControlMarks(kWalkControls);
  menus_[kZoomControls] = menuOf(kZoomControlEntries);
  menus_[kPhotoControls] = menuOf(kPhotoControlEntries);
  applyControlMarks(kPhotoControls);
  // A starting point only: the menu event from initialise leads Controls to the start mode's own
  // menu.
  leadControlsTo(kModelControls);
  menus_[kMain]->attach();
}

void CViewerApp::buildOptionsMenu() {
  CProfile& profile = *dataModel_->getProfile();
  menus_[kOptions] = std::make_unique<CGlutMenu>(menuChosen);
  CGlutMenu& options = *menus_[kOptions];
  // A missing or non-numeric count reads as 0 and takes the branch without a submenu.
  const int choices = profileInt(profile, "BACKGROUND_MENU", "item_num", 0);
  if (choices > 0) {
    menus_[kEnvironment] = std::make_unique<CGlutMenu>(menuChosen);
    for (int i = 0; i < choices; ++i) {
      std::string name;
      // The names are stored under the keys "0", "1" and so on, and the item id is 2018 plus that
      // number: the third choice has key "2" and id 2020.
      profile.getString("BACKGROUND_MENU", std::to_string(i), name);
      menus_[kEnvironment]->addItem(CGlutMenuItem(2018 + i, "   " + name + "  "));
    }
    menus_[kEnvironment]->addItem(CGlutMenuItem(2012, "   Release environment  "));
    menus_[kEnvironment]->addItem(CGlutMenuItem(2016, "   Background Color  "));
    menus_[kEnvironment]->addItem(CGlutMenuItem(2017, "   Sky Background  "));
    options.addSubMenu("   Environment  ", *menus_[kEnvironment]);
  } else {
    // Without choices a single item stands in for the submenu, and the environment menu's slot
    // stays null.
    options.addItem(CGlutMenuItem(2011, "   Environment  "));
  }
  menus_[kRendering] = menuOf(kRenderingEntries);
  options.addSubMenu("   Rendering  ", *menus_[kRendering]);
  options.addItem(CGlutMenuItem(2014, "   Display Group Mesh  "));
  options.addItem(CGlutMenuItem(2015, "   Display Group Mesh Negative  "));
  options.addItem(CGlutMenuItem(2013, "   Scale Background  "));
}

// Only adds marks and never removes one, so the menu must come in unmarked, either newly built or
// cleared by resetControlMarks. An index other than the three tested here changes nothing.
void CViewerApp::applyControlMarks(MenuIndex index) {
  CProfile& profile = *dataModel_->getProfile();
  CGlutMenu& menu = *menus_[index];
  if (index == kModelControls) applyRules(profile, menu, kModelMarks);
  if (index == kWalkControls) applyRules(profile, menu, kWalkMarks);
  if (index == kPhotoControls) {
    applyRules(profile, menu, kPhotoMarks);
    // The shadow marks count only when LoadPosition is present and not 0; otherwise both items
    // stay unmarked, whatever their own keys say.
    if (profileInt(profile, "SCENE2D", "LoadPosition", 0) != 0)
      applyRules(profile, menu, kPhotoShadowMarks);
  }
}

void CViewerApp::resetControlMarks(MenuIndex index) {
  // Cleared first because the rules cannot take away a mark the user has set since.
  menus_[index]->uncheckAll();
  applyControlMarks(index);
}

void CViewerApp::leadControlsTo(MenuIndex index) {
  CGlutMenu& main = *menus_[kMain];
  // Does nothing when the main menu has no item 1002.
  if (const CGlutMenuItem* controls = main.findItem(1002))
    main.changeToSubMenu(*controls, *menus_[index]);
}

void CViewerApp::toggleMark(MenuIndex index, int item) { menus_[index]->check(item, true); }

void CViewerApp::togglePair(MenuIndex index, int item, int other) {
  toggleMark(index, item);
  // Keeps floor and model shadow from being marked together: with 3006 marked, choosing 3005
  // clears 3006. The other item is touched only if it is found and marked.
  const CGlutMenuItem* pair = menus_[index]->findItem(other);
  if (pair != nullptr && pair->isMarked()) menus_[index]->check(other, false);
}

// Brings marks, Controls submenu and buttons in line with one chosen item. The order of the
// branches matters: the resets and the shadow pairs are tested before the wider ranges that
// contain the pairs, or 3005 would be toggled without clearing 3006. An id that matches no branch,
// such as 1005, changes nothing.
void CViewerApp::menuBookkeeping(int item) {
  constexpr MenuIndex kModeControls[] = {kModelControls, kWalkControls, kZoomControls};
  if (item >= 2001 && item <= 2003) {
    menus_[kViewMode]->uncheckAll();
    menus_[kViewMode]->check(item, true);
    // 2003 gives index 2, which is the zoom controls here and the third icon button in the next
    // line.
    leadControlsTo(kModeControls[item - 2001]);
    selectButton(item - 2001);
  } else if (item == 2004) {
    // The photo mode has neither an entry in this menu nor an icon button, so every mark goes and
    // the selected button is released. selectedButton_ keeps its index.
    menus_[kViewMode]->uncheckAll();
    leadControlsTo(kPhotoControls);
    buttons_[std::size_t(selectedButton_)].select(false);
  } else if (item == 2014 || item == 2015) {
    toggleMark(kOptions, item);
  } else if (item >= 2120 && item <= 2125) {
    // Clearing all six first leaves just the chosen one marked.
    menus_[kRendering]->uncheckAll();
    menus_[kRendering]->check(item, true);
  } else if (item == 3001) {
    resetControlMarks(kModelControls);
  } else if (item == 3005 || item == 3006) {
    togglePair(kModelControls, item, item == 3005 ? 3006 : 3005);
  } else if (item >= 3002 && item <= 3008) {
    toggleMark(kModelControls, item);
  } else if (item == 3101) {
    resetControlMarks(kWalkControls);
  } else if (item == 3105 || item == 3106) {
    togglePair(kWalkControls, item, item == 3105 ? 3106 : 3105);
  } else if (item >= 3102 && item <= 3107) {
    toggleMark(kWalkControls, item);
  } else if (item == 3201) {
    resetControlMarks(kPhotoControls);
  } else if (item == 3204 || item == 3205) {
    togglePair(kPhotoControls, item, item == 3204 ? 3205 : 3204);
  } else if (item == 3202 || item == 3203) {
    toggleMark(kPhotoControls, item);
  }
}

}  // namespace vz
