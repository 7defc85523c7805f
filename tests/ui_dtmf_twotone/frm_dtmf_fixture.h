#pragma once
// The DTMF dialog tests on the shared UI fixture, over the default DTMF
// settings.
#include <QTest>
#include <cstdint>
#include <vector>

#include "core/data/record_defaults.h"
#include "core/records/byte_codec.h"
#include "core/records/record_codec.h"
#include "core/state/data_state.h"
#include "core/state/ui_language.h"
#include "support/qt/ui_test_fixture.h"
#include "support/qt/waits.h"

namespace k26::test {

class DtmfDialogTest : public UiTest {
protected:
    DtmfDialogTest() { DefaultDtmfSettings(Dtmf()); }

    static DtmfSettings& Dtmf() { return Data().Radio.Settings.Dtmf; }

    // The working data as a data file holds it.
    static std::vector<std::uint8_t> PackedRadio() {
        ByteWriter w;
        Pack(w, Data().Radio);
        return w.Take();
    }

    // Shows a dialog (not modally) and makes it the active window, so that
    // focus moves happen as for the user.
    static void ShowActive(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(WaitUntilActive(w));
    }
};

}  // namespace k26::test
