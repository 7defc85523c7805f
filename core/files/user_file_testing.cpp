#include "core/files/user_file_testing.h"

#include <utility>

namespace k26 {
namespace {

FileStepHook& Hook() {
    static FileStepHook hook;
    return hook;
}

// Much longer than writing a file takes, short enough for the user to wait.
std::chrono::milliseconds& Wait() {
    static std::chrono::milliseconds wait = std::chrono::seconds(5);
    return wait;
}

}  // namespace

void SetFileStepHook(FileStepHook hook) { Hook() = std::move(hook); }

int FileStepFault(const FileStepAt& at) { return Hook() ? Hook()(at) : 0; }

std::chrono::milliseconds SetLockWait(std::chrono::milliseconds wait) { return std::exchange(Wait(), wait); }

std::chrono::milliseconds LockWait() { return Wait(); }

}  // namespace k26
