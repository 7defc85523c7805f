#pragma once
// A sample for the layer check: alpha and beta include each other through
// their .cpp files.
