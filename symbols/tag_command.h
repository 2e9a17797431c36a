#pragma once
// Set > Tags: tagging picked entities, clearing every tag, and showing only
// the tagged entities, suppressing them or ignoring tags.

namespace yv::tag_command {
inline constexpr int kSetTags = 21, kClearTags = 22, kOnlyTagged = 23, kSuppressTagged = 24,
                     kIgnoreTags = 25;
inline constexpr int kAnyEntity = 99;
}  // namespace yv::tag_command

void Tag_Command(int option);
