#pragma once
// The hidden load: printing builds an editor only to read its controls. While
// a hidden load runs nothing may ask or show anything: message boxes (the
// platform's and the window-less code's) get their silent answer at once,
// file dialogs count as cancelled, a modal show returns Rejected unseen, and
// a dialog built meanwhile never shows itself (Dialog::Load()).
//
// Scopes nest; the first one in installs the silent screen services and the
// last one out takes them away again.
namespace k26 {

class HiddenLoadScope {
public:
    HiddenLoadScope();
    ~HiddenLoadScope();
    HiddenLoadScope(const HiddenLoadScope&) = delete;
    HiddenLoadScope& operator=(const HiddenLoadScope&) = delete;
};

// True while a HiddenLoadScope lives.
bool InHiddenLoad();

}  // namespace k26
