#pragma once
// The commands other programs send to the DDE server: "[point_add(...)]"
// and the like, one per execute, the name after the first character.
#include <string>
#include <vector>

#include "base/dde_service.h"

namespace yv::dde {
inline constexpr int kLongestPointName = 31;
}  // namespace yv::dde

// Runs the command of the text: processed when it did what it says, not
// processed for an unknown command, a refused name, too few numbers or a
// point not found.
yv::dde::Answer dde_execute(const std::string& data);
// The command of the table the text names (its first character skipped)
// run with the whole text; 1 when it failed or none is named, else 0.
int dde_parse_commands(const std::string& text);
// The index of the command in the table, or -1.
int dde_get_opcode(const std::string& text);
// The name between the first double quote from `from` and the next one (at
// most 31 characters, not empty, no control characters); `from` is moved
// past the closing quote. false when there is no such name.
bool dde_find_str(const std::string& text, std::size_t& from, std::string& name);
// The first point whose name is this, or 0.
int dde_find_point_id(const std::string& name);
// Reads `count` numbers separated by commas from `at` (blanks may come
// before a number but not before its comma); false when fewer are there.
bool ddeReadNumbers(const std::string& text, std::size_t at, int count, std::vector<double>& out);

int dde_point_add_cmd(const std::string& text);
int dde_point_move_cmd(const std::string& text);
int dde_box_cmd(const std::string& text);
int dde_redraw_cmd(const std::string& text);
