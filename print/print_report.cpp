#include "print/print_report.h"

#include <QDateTime>
#include <QLocale>
#include <exception>
#include <optional>

#include "core/print/print_failure.h"
#include "core/print/print_texts.h"
#include "core/texts/message_tables.h"
#include "platform/services.h"
#include "print/printer_dialogs.h"
#include "print/qt_printer.h"
#include "print/report_frame.h"

namespace k26 {
namespace {

// Prints the ticked sections on `printer`; nothing when the job came out,
// else why it failed, its document dropped and a partly written file
// removed.
std::optional<PrintFailure> PrintJob(QPrinter& printer) {
    QtPrinterObject paper(printer);
    ReportFrame report(paper, ReportDateTimeText());
    try {
        paper.SetFontSize(10);
        PrintSections(report);
        paper.EndDoc();
        return std::nullopt;
    } catch (const PrintError& e) {
        paper.Abort();
        return e.Failure();
    } catch (const std::exception&) {
        paper.Abort();
        return PrintFailure{};
    }
}

}  // namespace

PrintJobState& PrintState() {
    static PrintJobState state;
    return state;
}

void ResetPrintState() {
    PrintState() = PrintJobState{};
    SetPrinterDialogs(nullptr);
    ResetProgramPrinter();
}

bool SectionBuilt(int item) {
    return item >= 0 && item < kPrintItemCount && PrintItemRows()[static_cast<std::size_t>(item)].Section != nullptr;
}

std::string ReportDateTimeText() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return (locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
            locale.toString(now.time(), QLocale::ShortFormat))
        .toStdString();
}

void PrintSections(ReportFrame& report) {
    const PrintJobState& state = PrintState();
    for (const PrintItemRow& row : PrintItemRows())
        if (row.Section && state.PrintItemFlags[static_cast<std::size_t>(row.Item)] != 0) row.Section(report);
}

void PrintReport() {
    PrintJobState& state = PrintState();
    state.PrintOk = -1;
    if (!PrinterDialogs().PrintSetup(ProgramPrinter())) {
        state.PrintOk = 0;
        return;
    }
    const std::optional<PrintFailure> failure = PrintJob(ProgramPrinter());
    if (!failure) return;
    // Nothing of a failed job reaches the printer, the next job gets a
    // printer that works, and the user learns that the report did not come
    // out.
    state.PrintOk = 0;
    RenewProgramPrinter();
    MsgBoxUtf8(PrintFailureMessage(*failure), MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace k26
