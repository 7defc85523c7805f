/*
 * Keeps the one ProgramState; reset assigns a fresh default-constructed copy.
 */
#include "core/state/program_state.h"

namespace k26 {
namespace {
ProgramState g_program;
}

ProgramState& Program() { return g_program; }
void ResetProgramState() { g_program = ProgramState{}; }

}  // namespace k26
