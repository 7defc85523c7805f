#include "one/alpha.h"
#include "one/beta.h"
