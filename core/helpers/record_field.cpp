/*
 * Holds RecordField's type check: a field named on one record type throws on any other, and a
 * field with no record throws on every use.
 */
#include "core/helpers/record_field.h"

#include <stdexcept>
#include <string>

namespace k26 {

void CheckRecordType(const std::type_info* held, const std::type_info& used, const char* what) {
    if (!held) throw std::logic_error(std::string("no record ") + what);
    if (*held != used)
        throw std::logic_error(std::string("a ") + what + " of " + held->name() + " used on " + used.name());
}

void RecordField::Check(const std::type_info& record) const { CheckRecordType(record_, record, "field"); }

}  // namespace k26
