/*
 * Holds the process's one listener in an atomic pointer; setting it replaces the former, and null
 * means none.
 */
#include "platform/gdi/text_shown.h"

#include <atomic>

namespace pl::detail {

namespace {
std::atomic<TextShownListener> g_listener{nullptr};
}  // namespace

void setTextShownListener(TextShownListener listener) { g_listener.store(listener); }

TextShownListener textShownListener() { return g_listener.load(std::memory_order_relaxed); }

}  // namespace pl::detail
