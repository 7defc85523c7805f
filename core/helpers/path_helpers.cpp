#include "core/helpers/path_helpers.h"

namespace k26 {

std::string FileNameOfPath(std::string_view path) {
    const std::size_t sep = path.find_last_of("/\\");
    if (sep == std::string_view::npos) return std::string(path);
    return std::string(path.substr(sep + 1));
}

}  // namespace k26
