#pragma once
// Environment variables set for the life of an object and put back as they
// were after it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace k26::test {

class EnvironmentVariables {
public:
    // Each variable of `values` := its value, or unset for none.
    using Values = std::vector<std::pair<std::string, std::optional<std::string>>>;
    explicit EnvironmentVariables(const Values& values);
    ~EnvironmentVariables();
    EnvironmentVariables(const EnvironmentVariables&) = delete;
    EnvironmentVariables& operator=(const EnvironmentVariables&) = delete;

private:
    Values previous_;
};

}  // namespace k26::test
