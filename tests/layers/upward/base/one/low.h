#pragma once
// A sample for the layer check: a lower folder including a higher one.
#include "base/two/high.h"
