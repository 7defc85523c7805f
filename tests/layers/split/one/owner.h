#pragma once
// A sample for the layer check: a class split into files (owner.cpp,
// owner_events.cpp), one of which includes its builder, whose file includes
// the class again.
