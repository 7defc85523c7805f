/*
 * Holds the one shared link state; ResetLinkState replaces it with defaults.
 */
#include "link/link_state.h"

namespace k26 {
namespace {
LinkGlobals g_link;
}

LinkGlobals& Link() { return g_link; }
void ResetLinkState() { g_link = LinkGlobals{}; }

}  // namespace k26
