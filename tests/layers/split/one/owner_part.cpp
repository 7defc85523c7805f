#include "one/owner_part.h"
#include "one/user.h"
