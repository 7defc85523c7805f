#include "one/beta.h"
#include "one/alpha.h"
