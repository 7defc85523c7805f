#pragma once
// A sample for the layer check: the higher folder.
