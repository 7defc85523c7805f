// A sample for the layer check: includes a file of a circle, and is in none.
#include "one/alpha.h"
