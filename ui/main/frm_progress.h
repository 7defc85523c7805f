#pragma once
// The progress window of a read or a write from the radio.
//
// The radio commands build it with the transfer kind and a callback that
// starts the transfer (the link engine's SendProgramCommand), and show it
// modally. The callback runs once the window is showing modally, from a
// zero-delay timer queued when it is shown: by then the modal loop runs, so
// the link may close the window at any time, even from inside the callback.
// The link closes it when the transfer ends (CloseProgress) and moves its
// bar (SetProgressValue); both reach every loaded progress window, as the
// link has no handle of its own on the window.
//
// While it is loaded it offers no close box and ignores Esc: the transfer
// decides when it closes.
#include <functional>

#include "platform/dialog.h"

class QLabel;
class QProgressBar;
class QShowEvent;

namespace k26 {

class FrmProgress : public Dialog {
    Q_OBJECT
public:
    using StartTransfer = std::function<void()>;

    // `linkMode`: 1 read, 2 write (the caption). `start` runs once when the
    // window shows; without one there is nothing to wait for, and the window
    // closes as soon as it shows.
    explicit FrmProgress(int linkMode, StartTransfer start = {}, QWidget* parent = nullptr);
    ~FrmProgress() override;

    // The bar and the percentage text; a value outside 0..100 is shown at
    // the nearer bound.
    void SetProgressValue(int rValue);
    // The read-back of a write: the title and caption say that the written
    // data is being checked (from the first call on), and the bar and the
    // percentage show how far that check is.
    void SetCheckValue(int rValue);
    bool Checking() const { return checking_; }
    // Unloads the window (its modal show returns); safe before the show.
    void CloseProgress() { Unload(QDialog::Accepted); }
    // True once the start callback has run.
    bool TransferStarted() const { return started_; }

    // What the link's SetProgressValue and CloseProgress act on: every
    // progress window that is loaded (built and not destroyed yet).
    static void SetLoadedProgressValue(int percent);
    static void SetLoadedCheckValue(int percent);
    static void CloseLoadedProgress();
    static int LoadedCount();

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;  // the caption in front of the percentage
    QLabel* Label2 = nullptr;  // the percentage, "0%" at the start

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ChangeShowByLanguage(int linkMode);
    void JustSize();
    // Widens the window when its frame would cut its title.
    void FitTitle();
    void StartOnce();

    StartTransfer start_;
    bool startQueued_ = false;
    bool started_ = false;
    bool checking_ = false;
};

// Builds the progress window of `linkMode`, shows it modally through the
// modal-show service and returns when the link has closed it.
void ShowProgressWindow(int linkMode, FrmProgress::StartTransfer start, QWidget* parent = nullptr);

}  // namespace k26
