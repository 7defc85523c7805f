#pragma once
// A sample for the layer check: a file of its own beside the split class,
// whose name begins like the class's; it is no part of it, so its include of
// a user of the class makes no circle.
