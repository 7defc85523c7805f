#include "ui/common/dialog_openers.h"

namespace k26 {

// The one opener table, a function-local static made on first call.
DialogOpeners& Openers() {
    static DialogOpeners openers;
    return openers;
}

}  // namespace k26
