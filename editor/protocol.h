// The messages the editor and the main program exchange: the eight names of
// the start-up file registered as message numbers, the requests the Yorvane
// menu posts, and the answers and orders the main window takes, whose
// values arrive one 32-bit piece per message and are assembled slot by slot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/window/window.h"

namespace yve {

enum ProtocolMessage {
  MSG_PICKUP = 0,
  MSG_SEND,
  MSG_READ_OUTPUT,
  MSG_EXIT,
  MSG_GET_TEXT,
  MSG_DEFINE_BOX,
  MSG_CHANGE_GROUP,
  MSG_GROUP_INFORMATION,
  MSG_COUNT
};

// The request tags in the high word of wParam: "BD" and "GC".
inline constexpr std::uint32_t kDefineBoxTag = 0x4442;
inline constexpr std::uint32_t kChangeGroupTag = 0x4347;

// One answer kind's values as they arrive.
struct Assembly {
  bool complete = true;
  std::vector<bool> present;
  std::vector<std::uint32_t> values;
  std::uint32_t layer_present = 0;  // Group Information: the last slot's high word
  explicit Assembly(int slots) : present(slots), values(slots) {}
};

struct ProtocolState {
  std::array<std::uint32_t, MSG_COUNT> ids{};  // 0: the name did not register
  Assembly define_box{8}, change_group{8}, group_information{10};
  // Where requests go and whose messages are taken: the process that
  // started the editor, over the user's message bus; or, for a program that
  // runs the editor in its own process, its window. Neither while the editor
  // runs alone.
  int main_program_process = 0;
  pl::Window main_program = pl::kNoWindow;
  // How many times each kind of answer or order has been applied.
  std::array<int, MSG_COUNT> applied{};
};
ProtocolState& protocol_state();

// Joins the user's message bus with the process that started the editor as
// the main program; false when that process is not on the bus or the bus
// cannot be used.
bool join_main_program(int process);
// Registers the eight names of the start-up settings; an empty name is not
// registered and that message is neither posted nor taken.
void register_protocol_messages();
// The main window's first look at a message: true when it was one of the
// protocol's and has been handled.
bool protocol_message(std::uint32_t message, pl::WParam wp, pl::LParam lp);

void on_read_output();
void on_exit_message();
void on_define_box_value(pl::WParam wp, pl::LParam lp);
void on_change_group_value(pl::WParam wp, pl::LParam lp);
void on_group_information(pl::WParam wp, pl::LParam lp);

// The Yorvane menu's commands 1400 to 1405.
void yorvane_command(int command);
// Whether the commands can run: a main program to ask, a text to insert, a
// placement or group to replace.
bool main_program_known();
bool can_replace();

}  // namespace yve
