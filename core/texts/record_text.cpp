/*
 * The record-type check behind every Show, Store and Print call.
 */
#include "core/texts/record_text.h"

#include "core/helpers/record_field.h"

namespace k26 {

void RecordText::Check(const std::type_info& record) const { CheckRecordType(record_, record, "text"); }

}  // namespace k26
