#pragma once
// A sample for the layer check: the other half of the first circle.
