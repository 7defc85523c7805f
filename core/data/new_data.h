#pragma once
// A new data set: the section defaults, one default VFO channel, then the
// model template from the program folder's Init/ folder over them. Built at
// start-up, by File New and at the start of every full radio read.
#include <string>

#include "core/records/channel_record.h"

namespace k26 {

// "K-26" for the radio model "NV-3700", "" for any other model.
std::string ProductNameOfModel(const std::string& modelName);

// The default VFO channel, centred in the receive band of WorkingBand():
// (receive high rounded to whole MHz + receive low) / 2.
ChannelRecord DefaultVfoChannel();
// Puts DefaultVfoChannel() into slot 0 of the working table; the channel
// count is left as it is.
void CreateDefaultChannel();

// Builds a new data set; afterwards the data counts as not modified. Keeps
// the band (unless a template brings one), the current model code, the
// names of the code-list entries, the 5-tone PTT-ID entries, the embedded
// information, the feature switches and the channel clipboard.
void NewData();
// File New: a new data set, then the main window redraws.
void NewFile();

// Loads the product's template when it exists, else the general one.
void LoadInitTemplate();
// The product's own template: its band, settings and its VFO channel (all
// its channels while FactoryFresFlag or InitModeFlag is set).
bool LoadInitFile(const std::string& path);
// The general template: its band and settings, with a fresh default VFO in
// the template's band instead of its channels.
bool LoadTemplateFile(const std::string& path);

}  // namespace k26
