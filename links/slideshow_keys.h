#pragma once
// The keys of the slide-show player as its running words hold them: a
// plain character, or an extended key (the drawing window's special-key
// marker and its code) as kExtendedKey + code. Slideshow_State.currentKey
// is the key read last; it is new while it differs from lastKey.
namespace yv::slideshow {
inline constexpr int kEscapeKey = 27;
inline constexpr int kExtendedKey = 1000;
// The navigation keys' codes in the key ring: the window system's code + 28.
inline constexpr int kHomeKey = kExtendedKey + 0x24 + 28;
inline constexpr int kLeftKey = kExtendedKey + 0x25 + 28;
inline constexpr int kUpKey = kExtendedKey + 0x26 + 28;

// True while the key read last has not been dealt with.
bool newKeyWaits();
// When no new key waits, the next typed key (if any) becomes the new key.
void readTypedKey();
// The new key has been dealt with.
void keyHandled();
// Both key words cleared (no key, none new).
void clearKeys();
// Drops every typed key and locator event queued now.
void dropPendingInput();
}  // namespace yv::slideshow
