#include "ui/main/frm_progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "core/texts/message_tables.h"
#include "platform/placement.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_title.h"
#include "ui/common/form_language.h"

namespace k26 {

namespace {

// Every progress window from its constructor to its destructor.
std::vector<FrmProgress*>& LoadedWindows() {
    static std::vector<FrmProgress*> windows;
    return windows;
}

// Gap between the caption and the percentage, in twips.
constexpr int kLabelGapTwips = 10;

// Section "OPTION": the title and the caption while a write is read back.
constexpr int kOptionCheckingTitle = 60332;
constexpr int kOptionCheckingCaption = 60333;

}  // namespace

FrmProgress::FrmProgress(int linkMode, StartTransfer start, QWidget* parent)
    : Dialog(parent), start_(std::move(start)) {
    setObjectName(QStringLiteral("FrmProgress"));
    // A title and nothing else: no close box, no system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetRejectIgnored(true);
    SetClientSizeTwips(4800, 1200);

    ProgressBar1 = NewControl<QProgressBar>(this, QStringLiteral("ProgressBar1"), {240, 240, 4320, 300});
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), {1800, 720, 1600, 255});
    Label2 = NewControl<QLabel>(this, QStringLiteral("Label2"), {3480, 720, 900, 255});
    Label2->setText(QStringLiteral("0%"));

    LoadedWindows().push_back(this);

    // The load.
    ChangeShowByLanguage(linkMode);
    JustSize();
    FitTitle();
    ProgressBar1->setValue(0);
    Label2->setText(QStringLiteral("0%"));
}

FrmProgress::~FrmProgress() {
    auto& windows = LoadedWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void FrmProgress::ChangeShowByLanguage(int linkMode) {
    setWindowTitle(QString::fromStdString(ProgressTitle(linkMode)));
    Label1->setText(QString::fromStdString(InUiLanguage(MessageTable().MsgCompletion)));
}

void FrmProgress::JustSize() { PlaceLabelLeftOf(Label1, Label2, kLabelGapTwips); }

void FrmProgress::FitTitle() {
    const int gain = WidthForTitle(*this) - width();
    if (gain <= 0) return;
    setFixedSize(width() + gain, height());
    // The bar keeps its margins; the caption and the percentage keep to the
    // middle.
    ProgressBar1->resize(ProgressBar1->width() + gain, ProgressBar1->height());
    Label2->move(Label2->x() + gain / 2, Label2->y());
    JustSize();
    // On screen the window widens about its middle.
    if (isVisible()) move(x() - gain / 2, y());
}

void FrmProgress::SetProgressValue(int rValue) {
    const int value = std::clamp(rValue, 0, 100);
    ProgressBar1->setValue(value);
    Label2->setText(QString::number(value) + QLatin1Char('%'));
}

void FrmProgress::SetCheckValue(int rValue) {
    if (!checking_) {
        checking_ = true;
        setWindowTitle(OptionText(kOptionCheckingTitle));
        Label1->setText(OptionText(kOptionCheckingCaption));
        JustSize();
        FitTitle();
    }
    SetProgressValue(rValue);
}

void FrmProgress::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    if (startQueued_) return;
    startQueued_ = true;
    // Not from here: the modal loop starts only after the show, and a
    // transfer that ends at once must find it running.
    QTimer::singleShot(0, this, [this] { StartOnce(); });
}

void FrmProgress::StartOnce() {
    if (started_ || IsUnloaded()) return;
    started_ = true;
    if (!start_) {
        CloseProgress();
        return;
    }
    // A copy: the callback may unload and even destroy this window.
    const StartTransfer start = start_;
    start();
}

void FrmProgress::SetLoadedProgressValue(int percent) {
    for (FrmProgress* window : std::vector<FrmProgress*>(LoadedWindows())) window->SetProgressValue(percent);
}

void FrmProgress::SetLoadedCheckValue(int percent) {
    for (FrmProgress* window : std::vector<FrmProgress*>(LoadedWindows())) window->SetCheckValue(percent);
}

void FrmProgress::CloseLoadedProgress() {
    for (FrmProgress* window : std::vector<FrmProgress*>(LoadedWindows())) window->CloseProgress();
}

int FrmProgress::LoadedCount() { return static_cast<int>(LoadedWindows().size()); }

void ShowProgressWindow(int linkMode, FrmProgress::StartTransfer start, QWidget* parent) {
    OpenModal<FrmProgress>(linkMode, std::move(start), parent ? parent : ModalParent());
}

}  // namespace k26
