// The rigs the tests show real modal windows under: a window still up at
// the deadline fails the test and is closed, so that its show returns.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "support/qt/waits.h"

namespace k26::test {
namespace {

// Short deadlines: each case waits for one to pass. They count from the
// moment the window is up, so that however long it takes to come up does
// not reach them.
constexpr int kShortDeadlineMs = 1000;
// Longer than a short deadline: a machine this busy, or a test this slow,
// must still not fail a rig's window.
constexpr int kSlowStartMs = kShortDeadlineMs + 500;

// The failures `run` reports, kept out of the test's own result.
template <class Run>
std::vector<std::string> FailuresOf(Run run) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        run();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) {
        // ADD_FAILURE puts its own first line in front of the text.
        std::string message = results.GetTestPartResult(i).message();
        if (message.starts_with("Failed\n")) message.erase(0, 7);
        messages.push_back(std::move(message));
    }
    return messages;
}

// A box that only its own buttons close: Esc and the close box do nothing.
MsgResult ShowYesNoBox(const char* text) {
    return QtMessageBoxes().Show(QString::fromLatin1(text), MsgButtons::YesNo, MsgIcon::Question);
}

TEST(ModalWindowRigs, AWindowTheActionLeftUpFailsTheTestAndIsClosed) {
    bool acted = false;
    std::optional<MsgResult> answer;
    const auto failures = FailuresOf([&] {
        answer = ShowAndActWhenUp<QMessageBox>([] { return ShowYesNoBox("left up"); },
                                               [&](QMessageBox&) { acted = true; }, kShortDeadlineMs);
    });
    EXPECT_TRUE(acted);
    EXPECT_TRUE(answer.has_value());  // the show returned
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "the QMessageBox is still up after the test acted on it (closed: QMessageBox \"K_26\")");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ModalWindowRigs, AWindowSlowToComeUpIsActedOnAsUsual) {
    std::optional<MsgResult> answer;
    const auto failures = FailuresOf([&] {
        answer = ShowAndActWhenUp<QMessageBox>(
            [] {
                QTest::qWait(kSlowStartMs);
                return ShowYesNoBox("slow to come up");
            },
            [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, kShortDeadlineMs);
    });
    EXPECT_EQ(answer, std::optional<MsgResult>(MsgResult::No));
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ModalWindowRigs, AWindowTheActionOpenedOverItIsClosedFirst) {
    std::vector<std::string> order;
    std::optional<std::optional<QString>> chosen;
    const auto failures = FailuresOf([&] {
        const FileDialogRequest request{QStringLiteral("Open"), QString(), QString(), QString(), QString()};
        chosen = ShowAndActWhenUp<QFileDialog>([&] { return QtFileDialogs().OpenFile(request); },
                                               [&](QFileDialog&) {
                                                   ShowYesNoBox("over the file dialog");
                                                   order.push_back("inner show returned");
                                               },
                                               kShortDeadlineMs);
        order.push_back("outer show returned");
    });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, std::nullopt);
    EXPECT_EQ(order, (std::vector<std::string>{"inner show returned", "outer show returned"}));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0],
              "the QFileDialog is still up after the test acted on it "
              "(closed: QMessageBox \"K_26\", QFileDialog \"Open\")");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The watchdog's deadline counts from each show of the dialog, however late
// it comes, and ends with the show.
TEST(ModalWindowRigs, TheWatchdogEndsAModalShowNothingCloses) {
    const struct Case {
        const char* name;
        int startAfterMs;
        bool closedByTheTest;
        std::vector<std::string> failures;
    } cases[] = {
        {"shown at once", 0, false,
         {"the modal show of QDialog \"Waiting\" is still waiting (closed: QDialog \"Waiting\")"}},
        {"shown after a slow start", kSlowStartMs, false,
         {"the modal show of QDialog \"Waiting\" is still waiting (closed: QDialog \"Waiting\")"}},
        {"closed by the test, then left alone", 0, true, {}},
    };
    for (const Case& c : cases) {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Waiting"));
        Watchdog(dialog, kShortDeadlineMs);
        std::optional<int> result;
        const auto failures = FailuresOf([&] {
            QTest::qWait(c.startAfterMs);
            if (c.closedByTheTest) QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
            result = RunModal(dialog);
            // Past where the deadline of that show would have been.
            if (c.closedByTheTest) QTest::qWait(kSlowStartMs);
        });
        EXPECT_EQ(result, std::optional<int>(c.closedByTheTest ? QDialog::Accepted : QDialog::Rejected)) << c.name;
        EXPECT_TRUE(dialog.isHidden()) << c.name;
        EXPECT_EQ(failures, c.failures) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
    }
}

TEST(ModalWindowRigs, TheGuardClosesAWindowNoRigWatches) {
    std::optional<MsgResult> answer;
    const auto failures = FailuresOf([&] {
        ModalWindowGuard guard(kShortDeadlineMs);
        answer = ShowYesNoBox("shown unawares");
    });
    EXPECT_TRUE(answer.has_value());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "a modal window was up for 1000 ms (closed: QMessageBox \"K_26\")");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace k26::test
