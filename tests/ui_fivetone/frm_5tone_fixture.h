#pragma once
// A fresh program for the 5-tone dialog tests: a new data set (defaults,
// no template), 5-tone switched on, scripted services, and helpers that act
// on the dialog as a user would.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/new_data.h"
#include "core/records/byte_codec.h"
#include "core/records/record_codec.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "support/five_tone_records.h"
#include "support/qt/ui_test_fixture.h"
#include "support/qt/waits.h"
#include "ui/fivetone/frm_5tone.h"

namespace k26::test {

inline std::vector<std::uint8_t> Packed(const RadioData& r) {
    ByteWriter w;
    Pack(w, r);
    return w.bytes();
}

inline FiveToneSettings& Stored5Tone() { return Data().Radio.Settings.FiveTone; }
inline FiveToneSettings& Edit5Tone() { return Data().SettingsEditCopy.FiveTone; }

class FiveToneTest : public UiTest {
protected:
    void SetUp() override {
        NewData();
        Data().FeatureSwitches.FiveToneOn = 1;
    }

    // The data set File New builds, from the model template of the built
    // program folder.
    static void NewDataFromTemplate() {
        const std::string texts = Program().ProgramFolder;
        Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
        ASSERT_TRUE(std::filesystem::is_regular_file(Program().ProgramFolder + "Init/K-26.dat"));
        NewData();
        Program().ProgramFolder = texts;
    }

    static void SetSelfId(const std::string& id) {
        SetFixedText(Stored5Tone().SelfId, id);
        Stored5Tone().SelfIdLength = static_cast<std::uint8_t>(id.size());
    }

    // The dialog, shown (not modally) so that clicks and focus work.
    std::unique_ptr<Frm5Tone> OpenShown() {
        auto f = std::make_unique<Frm5Tone>();
        f->show();
        QApplication::setActiveWindow(f.get());
        EXPECT_TRUE(WaitUntilExposed(*f));
        return f;
    }

    static QPoint CellCenter(const FlexGrid* g, int row, int col) {
        return g->ViewportOf(row, col)->mapFrom(g, g->CellRect(row, col).center());
    }
    // A user's click on a cell (scrolled into view first).
    static void ClickCell(Frm5Tone& f, int row, int col) {
        FlexGrid* g = f.MSHFlexGrid1;
        if (row >= 1 && (row < g->TopRow() || row > g->TopRow() + 8)) g->SetTopRow(std::max(1, row - 2));
        QTest::mouseClick(g->ViewportOf(row, col), Qt::LeftButton, {}, CellCenter(g, row, col));
    }
    static void DoubleClickCell(Frm5Tone& f, int row, int col) {
        FlexGrid* g = f.MSHFlexGrid1;
        const QPoint at = g->ViewportOf(row, col)->mapTo(&f, CellCenter(g, row, col));
        QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, at);
    }
    static QString Cell(const Frm5Tone& f, int row, int col) { return f.MSHFlexGrid1->TextMatrix(row, col); }
    static std::string CodeOf(const FiveToneEntry& e) { return TrimAtNull(e.Code); }
    // Moves the focus to `to` as Tab or a click would.
    static void MoveFocus(QWidget* to) {
        to->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

}  // namespace k26::test
