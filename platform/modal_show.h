#pragma once
// The modal-show service and its real implementation, RunModal.
class QDialog;

namespace k26 {

// The modal show of a dialog: returns when the dialog has closed, with its
// result.
class ModalDialogService {
public:
    virtual ~ModalDialogService() = default;
    virtual int ShowModal(QDialog& dialog) = 0;
};

// The real one, for the program and for tests of the services.
class QtModalDialogs : public ModalDialogService {
public:
    int ShowModal(QDialog& dialog) override;
};

}  // namespace k26
