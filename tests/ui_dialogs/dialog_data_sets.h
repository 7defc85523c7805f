#pragma once
// The data sets every editor is opened on: what File New builds, what a read
// of a blank radio gives, a record of raw 0xFF bytes, the largest legal
// configuration, and a data set holding every signalling kind with its codes
// filled to their windows.
#include <functional>
#include <string>
#include <vector>

#include "core/data_state.h"

namespace k26::test {

struct DialogDataSet {
    const char* name;
    // Puts the data set into the working data (Data()); the feature
    // switches are left to the caller.
    std::function<void()> load;
};

const std::vector<DialogDataSet>& DialogDataSets();

// The data set File New builds from the model template of the built program.
void LoadTemplateDataSet();

// Every signalling kind on the channels, and every code of the DTMF, 2-tone
// and 5-tone settings filled, in the forms the dialogs store.
DataState FullSignallingDataSet();

}  // namespace k26::test
