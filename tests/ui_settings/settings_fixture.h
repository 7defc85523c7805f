#pragma once
// The option, key and alarm dialog tests: the shared fresh program, a new
// data set, and a fake screen that counts tree rebuilds.
#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "core/channels/channel_table.h"
#include "core/data/new_data.h"
#include "core/records/record_codec.h"
#include "core/state/data_state.h"
#include "core/texts/fixed_text_fill.h"
#include "platform/list_box.h"
#include "support/fake_ui.h"
#include "support/qt/ui_test_fixture.h"

namespace k26::test {

class SettingsDialogTest : public UiTest {
protected:
    void SetUp() override { NewData(); }

    // A channel at 160 MHz, used or not.
    static ChannelRecord Channel(int id, int used = 1) {
        ChannelRecord ch = UsedChannel(id);
        ch.Used = static_cast<std::int16_t>(used);
        return ch;
    }
    static std::vector<std::uint8_t> Packed() { return PackRadioData(Data().Radio); }
    // The working record as read from a blank radio: the key, option and
    // alarm areas all 0xFF.
    static void BlankRadioAreas() {
        Data().Radio.Settings.KeyFunctions.fill(0xFF);
        const std::vector<std::uint8_t> ff(kPackedSize<OptionRecord>, 0xFF);
        Data().Radio.Settings.Options = *UnpackRecord<OptionRecord>(ff);
        const std::vector<std::uint8_t> ff12(kPackedSize<AlertSettings>, 0xFF);
        Data().Radio.Settings.Alert = *UnpackRecord<AlertSettings>(ff12);
    }
    // Offsets of the bytes in which two packed data sets differ.
    static std::vector<std::size_t> Differences(const std::vector<std::uint8_t>& a,
                                                const std::vector<std::uint8_t>& b) {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) out.push_back(i);
        return out;
    }
    // Picks item `index` as the user does (the list's own pick signal).
    static void Pick(ListBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // The control Tab moves to from `w`: the next one in the focus chain
    // that takes Tab focus.
    static QWidget* NextTabStop(QWidget* w) {
        for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain())
            if ((next->focusPolicy() & Qt::TabFocus) && !next->isHidden()) return next;
        return nullptr;
    }

    FakeUi ui_;
};

}  // namespace k26::test
