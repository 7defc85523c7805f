#pragma once
// A sample for the layer check: two peer folders including each other.
#include "b/second.h"
