#pragma once
// The book dialog's tests: the shared UI fixture, the window-less code's
// messages through the scripted message boxes, a private folder for book
// files, and the dialog built and driven as a user would.
#include <QTest>
#include <memory>

#include "core/settings/book_cells.h"
#include "core/state/data_state.h"
#include "core/records/record_codec.h"
#include "core/data/record_defaults.h"
#include "core/data_fixture.h"
#include "platform/flex_grid.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/settings/frm_commu_book.h"

namespace k26::test {

class BookDialogTest : public UiTest {
protected:
    BookDialogTest() { ClearCommBook(Data().Radio.CommBook); }

    FrmCommuBook& Open() {
        dialog_ = std::make_unique<FrmCommuBook>();
        return *dialog_;
    }
    // Makes (row, col) the current cell, as a click or an arrow key would;
    // on the current cell, as a click does.
    void Enter(int row, int col) {
        FlexGrid* g = dialog_->MSFlexGrid1;
        if (g->Row() == row && g->Col() == col) {
            dialog_->MSFlexGrid1_Click();
            return;
        }
        g->SetRow(row);
        g->SetCol(col);
    }
    // Types into the editor: "\b" is Backspace.
    void Type(const std::string& keys) {
        for (char c : keys) {
            if (c == '\b') {
                QTest::keyClick(dialog_->Text1, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(dialog_->Text1, QString(QChar(static_cast<uchar>(c))));
            }
        }
    }
    QString Cell(int row, int col) const { return dialog_->MSFlexGrid1->TextMatrix(row, col); }
    static std::vector<std::uint8_t> Packed() { return PackRadioData(Data().Radio); }
    std::string BookPath(const char* name) const { return folder_.Path(name); }

    PlatformUiServices screen_;
    ScopedUi screenGuard_{&screen_};
    TempFolder folder_;
    std::unique_ptr<FrmCommuBook> dialog_;
};

template <std::size_t N>
std::string FieldBytes(const FixedText<N>& f) {
    return std::string(f.data(), N);
}

}  // namespace k26::test
