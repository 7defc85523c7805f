#pragma once
// A sample for the layer check: the builder the owner opens.
