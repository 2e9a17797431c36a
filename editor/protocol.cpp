#include "editor/protocol.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unistd.h>

#include "editor/document.h"
#include "editor/exchange_file.h"
#include "editor/layout.h"
#include "editor/main_window.h"
#include "editor/startup.h"
#include "editor/test_run.h"
#include "editor/text_window.h"
#include "editor/undo.h"
#include "platform/ipc/bus.h"

namespace yve {
namespace {

// The double whose 64 bits are the two halves.
double double_of(std::uint32_t low, std::uint32_t high) {
  const std::uint64_t bits = static_cast<std::uint64_t>(high) << 32 | low;
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// The placement from six slots from the first: the halves of x, y and z.
void place_at(ExchangePlacement& p, const std::vector<std::uint32_t>& v, int first) {
  p.placement_known = true;
  p.x = double_of(v[first], v[first + 1]);
  p.y = double_of(v[first + 2], v[first + 3]);
  p.z = double_of(v[first + 4], v[first + 5]);
}

// Stores one value; true when that completed the assembly (which is then
// marked complete for the caller to apply).
bool assemble(Assembly& a, int slot, std::uint32_t value) {
  if (a.complete) {
    std::fill(a.present.begin(), a.present.end(), false);
    std::fill(a.values.begin(), a.values.end(), 0);
    a.layer_present = 0;
    a.complete = false;
  }
  a.values[slot] = value;
  a.present[slot] = true;
  if (std::find(a.present.begin(), a.present.end(), false) != a.present.end()) return false;
  a.complete = true;
  return true;
}

// A request carries the editor's process id, by which the main program
// knows it comes from the editor it started.
void post_request(ProtocolMessage message, pl::WParam wp) {
  const ProtocolState& s = protocol_state();
  if (s.ids[message] == 0) return;
  const auto self = static_cast<pl::LParam>(::getpid());
  if (pl::isWindow(s.main_program))
    pl::postMessage(s.main_program, s.ids[message], wp, self);
  else if (s.main_program_process > 0)
    pl::ipc::postToProcess(s.main_program_process, "", s.ids[message], wp, self);
}

// Whether a message comes from the main program: over the bus from its
// process, or in this process when the main program is a window of it.
bool from_main_program(std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  const ProtocolState& s = protocol_state();
  const int sender = pl::ipc::takeSender(main_state().window, message, wp, lp);
  if (sender == ::getpid()) return pl::isWindow(s.main_program);
  return sender == s.main_program_process;
}

void refresh_after_protocol_change() { refresh_states(); }

}  // namespace

ProtocolState& protocol_state() {
  static ProtocolState s;
  return s;
}

bool join_main_program(int process) {
  // A program that is not on the bus could not hear the editor.
  if (process <= 0 || !pl::ipc::processOnBus(process) || !pl::ipc::openEndpoint()) return false;
  protocol_state().main_program_process = process;
  return true;
}

void register_protocol_messages() {
  ProtocolState& s = protocol_state();
  const std::vector<std::string>& names = startup_settings().message_names;
  for (int i = 0; i < MSG_COUNT; ++i)
    s.ids[i] = i < static_cast<int>(names.size()) ? pl::registerWindowMessage(names[i]) : 0;
}

bool protocol_message(std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  const ProtocolState& s = protocol_state();
  int kind = -1;
  for (int i = 0; i < MSG_COUNT; ++i)
    if (s.ids[i] != 0 && s.ids[i] == message) kind = i;
  if (kind < 0) return false;
  if (!from_main_program(message, wp, lp)) return true;  // taken, and ignored
  switch (kind) {
    case MSG_READ_OUTPUT: on_read_output(); break;
    case MSG_EXIT: on_exit_message(); break;
    case MSG_DEFINE_BOX: on_define_box_value(wp, lp); break;
    case MSG_CHANGE_GROUP: on_change_group_value(wp, lp); break;
    case MSG_GROUP_INFORMATION: on_group_information(wp, lp); break;
    default: break;  // the editor's own requests coming back
  }
  return true;
}

void on_read_output() {
  if (!ask_discard()) return;
  read_output_file(startup_settings().output_path);
  ++protocol_state().applied[MSG_READ_OUTPUT];
  refresh_after_protocol_change();
}

void on_exit_message() {
  text_state().discard_question = false;
  const StartupSettings& s = startup_settings();
  // The backup is written without the overflow question: the main program's
  // close-down does not wait for an answer.
  write_output_file(s.backup_path, s.segment_limit, kInsertMode, false);
  pl::destroyWindow(main_state().window);
}

void on_define_box_value(pl::WParam wp, pl::LParam lp) {
  const int slot = static_cast<int>(wp & 0xFFFF);
  if (slot < 1 || slot > 8 || (wp >> 16 & 0xFFFF) != kDefineBoxTag) return;
  Assembly& a = protocol_state().define_box;
  if (!assemble(a, slot - 1, static_cast<std::uint32_t>(lp))) return;
  const auto& v = a.values;
  {
    UndoStep step(doc().undo);
    set_box_size(static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]));
  }
  ExchangePlacement& p = exchange_placement();
  place_at(p, v, 2);
  place_caret(true);
  ++protocol_state().applied[MSG_DEFINE_BOX];
  refresh_after_protocol_change();
}

void on_change_group_value(pl::WParam wp, pl::LParam lp) {
  const int slot = static_cast<int>(wp & 0xFFFF);
  if (slot < 1 || slot > 8 || (wp >> 16 & 0xFFFF) != kChangeGroupTag) return;
  Assembly& a = protocol_state().change_group;
  if (!assemble(a, slot - 1, static_cast<std::uint32_t>(lp))) return;
  const auto& v = a.values;
  ExchangePlacement& p = exchange_placement();
  p.group_known = true;
  p.group = static_cast<std::int32_t>(v[0]);
  place_at(p, v, 1);
  p.layer_known = true;
  p.layer = static_cast<std::int32_t>(v[7]);
  ++protocol_state().applied[MSG_CHANGE_GROUP];
  refresh_after_protocol_change();
}

void on_group_information(pl::WParam wp, pl::LParam lp) {
  // Ten slots, 0 to 9: a higher slot number is no value of this answer.
  const int slot = static_cast<int>(wp & 0xFFFF);
  if (slot > 9) return;
  Assembly& a = protocol_state().group_information;
  const bool done = assemble(a, slot, static_cast<std::uint32_t>(lp));
  if (slot == 9) a.layer_present = static_cast<std::uint32_t>(wp >> 16 & 0xFFFF);
  if (!done) return;
  const auto& v = a.values;
  ExchangePlacement& p = exchange_placement();
  place_at(p, v, 1);
  p.group_known = true;
  p.group = static_cast<std::int32_t>(v[0]);
  if (a.layer_present) {
    p.layer_known = true;
    p.layer = static_cast<std::int32_t>(v[9]);
  }
  const double scale = double_of(v[7], v[8]);
  if (std::isfinite(scale) && scale > 0) {
    UndoStep step(doc().undo);
    set_scale(scale, doc().font_scale);
  }
  place_caret(true);
  note_group_information(v, a.layer_present);
  ++protocol_state().applied[MSG_GROUP_INFORMATION];
  refresh_after_protocol_change();
}

bool main_program_known() {
  return pl::isWindow(protocol_state().main_program) || protocol_state().main_program_process > 0;
}

bool can_replace() {
  const ExchangePlacement& p = exchange_placement();
  return p.placement_known || p.group_known;
}

void yorvane_command(int command) {
  const StartupSettings& s = startup_settings();
  switch (command) {
    case 1400: post_request(MSG_PICKUP, 0); break;
    case 1401:
    case 1402:
      if (write_output_file(s.output_path, s.segment_limit,
                            command == 1401 ? kInsertMode : kReplaceMode))
        post_request(MSG_SEND, 0);
      break;
    case 1403: post_request(MSG_DEFINE_BOX, kDefineBoxTag << 16); break;
    case 1404: post_request(MSG_CHANGE_GROUP, kChangeGroupTag << 16); break;
    case 1405: post_request(MSG_GET_TEXT, 0); break;
    default: break;
  }
}

}  // namespace yve
