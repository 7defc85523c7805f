#pragma once
#include "one/epsilon.h"
