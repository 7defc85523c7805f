/*
 * Keeps the one DataState; reset assigns a fresh default-constructed copy.
 */
#include "core/state/data_state.h"

namespace k26 {
namespace {
DataState g_data;
}

DataState& Data() { return g_data; }
void ResetDataState() { g_data = DataState{}; }

}  // namespace k26
