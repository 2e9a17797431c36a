#include "base/pending.h"
#include "base/pending_calls.h"
#include "solids/animation_commands.h"
#include "solids/animation_keys.h"
#include "solids/conveyor_player.h"
#include "solids/picture_palette.h"
#include "solids/picture_player.h"

// Pending: the camera animations, the player, the conveyor and the key
// prompts (which never stop a loop).
Conveyor_State Conveyor;

void Fly_Over() {
  YV_PENDING();
  yv::notePendingCommand("Fly_Over");
}
void Walk_Through() {
  YV_PENDING();
  yv::notePendingCommand("Walk_Through");
}
void Check_Key_Interrupt(int& result) {
  YV_PENDING();
  result = 0;
}
void Wait_Key_Prompt(int& result) {
  YV_PENDING();
  result = 0;
}
void Wait_Key_Step(int& result) {
  YV_PENDING();
  result = 0;
}
void Play_Animation_Pictures(const std::string&) { YV_PENDING(); }
void Run_Conveyor(const std::string&) { YV_PENDING(); }
void Set_Picture_Palette(int, const int*, int& result) {
  YV_PENDING();
  result = 0;
}
