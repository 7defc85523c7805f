#pragma once
// A sample for the layer check: a second circle, of three headers.
#include "one/delta.h"
