#pragma once
// The data sets every editor is opened on: what File New builds (with and
// without an own 5-tone ID), what a read of a blank radio gives, a record of
// raw 0xFF bytes, the largest legal configuration, a data set holding every
// signalling kind with its codes filled to their windows (its first channel
// with other values in neighbouring fields), one holding Windows-1252 and
// one holding GBK characters in every text field (and in both, bytes
// neither code page shows), and each radio image kept in tests/images as a
// read gives it.
#include <functional>
#include <string>
#include <vector>

#include "core/state/data_state.h"
// FullSignallingDataSet, CodePageTextDataSet
#include "support/image_data_sets.h"

namespace k26::test {

struct DialogDataSet {
    std::string name;
    // Puts the data set into the working data (Data()); the feature
    // switches are left to the caller.
    std::function<void()> load;
    // Its texts are edited at the front and in the middle as well, not only
    // typed into at the end (the sets of code-page characters).
    bool editsEverywhere = false;
};

const std::vector<DialogDataSet>& DialogDataSets();

// The data set File New builds from the model template of the built program.
void LoadTemplateDataSet();

}  // namespace k26::test
