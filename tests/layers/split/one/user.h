#pragma once
// A sample for the layer check: uses the split class.
#include "one/owner.h"
