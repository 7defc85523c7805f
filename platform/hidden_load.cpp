/*
 * A process-wide nesting counter: the outermost scope installs the silent screen services through
 * a ScopedUi guard, and the last one to close drops it.
 */
#include "platform/hidden_load.h"

#include <memory>

#include "core/state/ui_services.h"

namespace k26 {
namespace {

int g_depth = 0;
SilentUiServices g_silentScreen;
std::unique_ptr<ScopedUi> g_screenGuard;

}  // namespace

HiddenLoadScope::HiddenLoadScope() {
    if (g_depth++ == 0) g_screenGuard = std::make_unique<ScopedUi>(&g_silentScreen);
}

HiddenLoadScope::~HiddenLoadScope() {
    if (--g_depth == 0) g_screenGuard.reset();
}

bool InHiddenLoad() { return g_depth > 0; }

}  // namespace k26
