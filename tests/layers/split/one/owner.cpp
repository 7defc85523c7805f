#include "one/owner.h"
