#pragma once
// The printer set-up and print dialogs, through a service that tests
// replace (so that no test waits on them). The real ones are Qt's page
// set-up and print dialogs, which also offer printing to a PDF file.
class QPrinter;

namespace k26 {

class PrinterDialogService {
public:
    virtual ~PrinterDialogService() = default;
    // The printer set-up dialog; whatever the user chose stays on `printer`.
    // A cancel changes nothing; the result is not needed by the caller.
    virtual void PageSetup(QPrinter& printer) = 0;
    // The print dialog: true when the user confirmed (the printer is then
    // set up as chosen), false when cancelled.
    virtual bool PrintSetup(QPrinter& printer) = 0;
};

PrinterDialogService& PrinterDialogs();
// Installs a service (not owned); nullptr puts the real one back.
void SetPrinterDialogs(PrinterDialogService* service);

class QtPrinterDialogs : public PrinterDialogService {
public:
    void PageSetup(QPrinter& printer) override;
    bool PrintSetup(QPrinter& printer) override;
};

}  // namespace k26
