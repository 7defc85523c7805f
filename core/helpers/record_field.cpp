#include "core/helpers/record_field.h"

#include <stdexcept>
#include <string>

namespace k26 {

void RecordField::Check(const std::type_info& record) const {
    if (!record_) throw std::logic_error("no record field");
    if (*record_ != record)
        throw std::logic_error(std::string("a field of ") + record_->name() + " used on " + record.name());
}

}  // namespace k26
