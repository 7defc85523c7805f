#include "one/owner.h"
#include "one/builder.h"
