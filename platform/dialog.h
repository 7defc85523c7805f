#pragma once
// The base of every dialog, and the modal show.
//
// Life of a dialog: its constructor is its load (captions, lists, showing
// the data) and never shows it, so printing can build a dialog hidden, read
// its controls and destroy it. "Is this control shown" is `!isHidden()`:
// isVisible() is false for every control of a dialog not shown yet.
// The opener owns the dialog: it builds it, shows it with ShowModal() and
// destroys it when that returns (OpenModal in services.h does all three).
// Unload() ends the modal show; WA_DeleteOnClose is never used, so a closed
// dialog stays readable until its owner lets it go.
//
// Keys: Enter on any control that does not take it itself (lists, check
// boxes, buttons) moves the focus to the next control; no button is ever a
// default or auto-default button; Esc and the close box reject the dialog,
// which equals Cancel unless a dialog overrides reject() or ignores it
// (SetRejectIgnored, the progress window).
#include <QDialog>
#include <memory>
#include <utility>

#include "platform/hidden_load.h"

namespace k26 {

// How a dialog was loaded: for the user, or hidden for printing (built
// inside a hidden load, see LoadHidden).
enum class DialogLoad { Interactive, Hidden };

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);

    // Hidden when built during a hidden load. A dialog loaded hidden never
    // shows itself (a modal show of it returns at once), so its load steps
    // may ask Load() to skip what only a user needs.
    DialogLoad Load() const { return load_; }
    bool LoadedHidden() const { return load_ == DialogLoad::Hidden; }

    // Ends the dialog (its modal show returns) with the given result.
    // Safe to call during the load, before the show: the show then returns
    // at once instead of waiting for ever.
    void Unload(int result = QDialog::Rejected) { done(result); }
    // True once Unload()/done()/accept()/reject() closed it.
    bool IsUnloaded() const { return unloaded_; }

    // Esc and the close box do nothing while set.
    void SetRejectIgnored(bool ignored) { rejectIgnored_ = ignored; }

    // The client area's size in twips, fixed: the user cannot resize the
    // dialog. A dialog without one gets the fixed size of its layout (or
    // the size it has) when it is first shown.
    void SetClientSizeTwips(int width, int height);

    void done(int result) override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    DialogLoad load_ = DialogLoad::Interactive;
    bool unloaded_ = false;
    bool rejectIgnored_ = false;
};

// Switches default and auto-default off on every push button below `root`,
// so that Enter presses none of them.
void DisableAutoDefault(QWidget* root);

// Shows `dialog` modally and returns when it has been closed (hidden), with
// its result. Unlike QDialog::exec() it does not wait for ever when the
// dialog was closed before or while it was being shown. This is what the
// real modal-show service runs; code calls ShowModal() or OpenModal()
// (services.h).
int RunModal(QDialog& dialog);

// Builds a dialog of type D with `args` for printing: its whole load runs
// inside a hidden load (fills every control, asks nothing, shows nothing).
// The caller owns the result, so the dialog is destroyed on every path; a
// load that throws leaves nothing behind.
template <class D, class... Args>
std::unique_ptr<D> LoadHidden(Args&&... args) {
    const HiddenLoadScope hidden;
    return std::make_unique<D>(std::forward<Args>(args)...);
}

}  // namespace k26
