#pragma once
// The dialogs that the main window opens but that other libraries build
// (the editors, the print selection, the information dialog). Each library
// installs its opener at start-up; an opener that is not installed opens
// nothing. Every opener shows its dialog modally and returns when it has
// closed.
#include <functional>

namespace k26 {

struct DialogOpeners {
    using Open = std::function<void()>;

    Open ChannelEditor;   // FrmCHEdit, for Program().EditedChannelId
    Open BandLimits;      // FrmModel
    Open Options;         // FrmOption
    Open Dtmf;            // FrmDTMF
    Open TwoTone;         // Frm2Tone
    Open FiveTone;        // Frm5Tone
    Open Scan;            // FrmScan
    Open Alert;           // FrmAlert
    Open KeySet;          // FrmKeySet
    Open CommBook;        // FrmCommuBook
    Open EmbeddedInfo;    // FrmEMG, at the end of an information read
    Open PrintList;       // FrmPrintList
};

DialogOpeners& Openers();

// Runs `open` when it is installed.
inline void OpenIfInstalled(const DialogOpeners::Open& open) {
    if (open) open();
}

}  // namespace k26
