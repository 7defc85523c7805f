#include "one/epsilon.h"
#include "one/gamma.h"
