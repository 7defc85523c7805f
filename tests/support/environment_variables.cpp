#include "environment_variables.h"

#include <stdlib.h>

#include <algorithm>

namespace k26::test {
namespace {

void Set(const EnvironmentVariables::Values& values) {
    for (const auto& [name, value] : values) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
}

}  // namespace

EnvironmentVariables::EnvironmentVariables(const Values& values) {
    for (const auto& [name, value] : values) {
        const char* now = ::getenv(name.c_str());
        previous_.emplace_back(name, now ? std::optional<std::string>(now) : std::nullopt);
    }
    Set(values);
}

// The last first, so that a variable named twice gets what it had before
// the first.
EnvironmentVariables::~EnvironmentVariables() {
    std::reverse(previous_.begin(), previous_.end());
    Set(previous_);
}

}  // namespace k26::test
