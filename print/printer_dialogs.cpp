#include "print/printer_dialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/message_box.h"
#include "platform/services.h"

namespace k26 {
namespace {

PrinterDialogService*& Installed() {
    static PrinterDialogService* service = nullptr;
    return service;
}

}  // namespace

PrinterDialogService& PrinterDialogs() {
    static QtPrinterDialogs real;
    return Installed() ? *Installed() : real;
}

void SetPrinterDialogs(PrinterDialogService* service) { Installed() = service; }

void QtPrinterDialogs::PageSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, ModalParent());
    dialog.exec();
}

bool QtPrinterDialogs::PrintSetup(QPrinter& printer) {
    QPrintDialog dialog(&printer, ModalParent());
    // Pages from ... to ... of the whole report; no selection.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // The dialog's own warning names the file chosen, which may be long.
    const LongRunsBrokenInMessageBoxes broken;
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace k26
