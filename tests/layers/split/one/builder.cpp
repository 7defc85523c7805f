#include "one/builder.h"
#include "one/owner.h"
