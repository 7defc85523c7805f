#pragma once
// A sample for the layer check: a file in no folder of the order.
