// dialog_dump: writes a text dump of every dialog of the editor registry, in
// each of its states, over every data set of the cross-dialog tests and in
// both languages, one file each:
//
//   build/bin/dialog_dump OUT-FOLDER [NAME-FILTER]
//   build/bin/dialog_dump --reports OUT-FOLDER
//   build/bin/dialog_dump --data-files OUT-FOLDER
//
// A dump holds the dialog loaded hidden as the report loads it (switches off,
// then on): every widget with its name, class, geometry, hidden and enabled
// flags, text, list items and selection, tick, grid cells; the visible
// siblings that overlap, bottom first; the tab order. Then, for the editors of
// the radio's data, what OK without an edit stores: the bytes of the working
// record and the channel table that changed, and a digest of both. It walks
// the widgets, so a dialog whose code is rearranged needs nothing new here:
// dumps made before and after a change compare with diff.
//
// With --reports it prints instead the whole report (every section) over
// each data set in both languages, one PDF each, to compare their text
// (pdftotext; the header's date line differs from run to run). With
// --data-files it saves each data set as a data file with its channel file
// (for scripts/screenshot's K26_SCREENSHOT_DATA).
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/data_file.h"
#include "core/print/print_texts.h"
#include "core/records/record_codec.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/state/ui_language.h"
#include "platform/dialog.h"
#include "support/qt/dialog_buttons.h"
#include "platform/flex_grid.h"
#include "platform/hidden_load.h"
#include "platform/text_box.h"
#include "print/print_report.h"
#include "print/printer_dialogs.h"
#include "print/qt_printer.h"
#include "support/qt/scripted_services.h"
#include "support/qt/ui_test_fixture.h"
#include "tests/support/test_temp_dir.h"
#include "ui/common/editor_registry.h"
#include "ui/common/form_language.h"
#include "ui_dialogs/dialog_data_sets.h"

namespace k26::test {
namespace {

std::string Quoted(const QString& text) {
    std::string out = "\"";
    for (const QChar c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += QString(c).toStdString();
    }
    return out + "\"";
}

std::string ClassName(const QObject* o) { return o->metaObject()->className(); }

// The widget children of `w`, each with the name the dump gives it: its
// object name, or "~Class#n" for the n-th unnamed child of that class.
std::vector<std::pair<std::string, QWidget*>> NamedChildren(const QWidget* w) {
    std::vector<std::pair<std::string, QWidget*>> out;
    std::map<std::string, int> unnamed;
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow()) continue;
        std::string name = child->objectName().toStdString();
        if (name.empty()) name = "~" + ClassName(child) + "#" + std::to_string(unnamed[ClassName(child)]++);
        out.emplace_back(name, child);
    }
    return out;
}

std::string Geometry(const QWidget* w) {
    const QRect g = w->geometry();
    std::ostringstream s;
    s << "[" << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << "]";
    return s.str();
}

// What a control shows; controls of these kinds are not walked into.
bool DescribeControl(const QWidget* w, std::ostream& out) {
    if (const auto* list = qobject_cast<const QComboBox*>(w)) {
        out << " index=" << list->currentIndex() << " text=" << Quoted(list->currentText()) << " items("
            << list->count() << ")=";
        for (int i = 0; i < list->count(); ++i) out << (i ? "|" : "") << list->itemText(i).toStdString();
        if (list->isEditable()) out << " editable";
        return true;
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
        out << " text=" << Quoted(box->text()) << " maxLength=" << box->maxLength() << " echo=" << box->echoMode()
            << " readOnly=" << box->isReadOnly() << " align=" << box->alignment();
        if (const auto* own = qobject_cast<const TextBox*>(w)) {
            // The input rules: the length limit and the characters taken.
            QString taken;
            for (char16_t c = 32; c < 127; ++c)
                if (own->Filter().Accepts(QChar(c))) taken += QChar(c);
            for (char16_t c : {u'\u00e9', u'\u4e2d'})
                if (own->Filter().Accepts(QChar(c))) taken += QChar(c);
            out << " limit=" << own->MaxLength() << " takes=" << Quoted(taken);
        }
        return true;
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
        out << " text=" << Quoted(check->text()) << " check=" << check->checkState()
            << " tristate=" << check->isTristate();
        return true;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        out << " text=" << Quoted(button->text()) << " checkable=" << button->isCheckable()
            << " checked=" << button->isChecked();
        if (const auto* push = qobject_cast<const QPushButton*>(w))
            out << " default=" << push->isDefault() << " autoDefault=" << push->autoDefault();
        return true;
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        out << " text=" << Quoted(label->text()) << " align=" << label->alignment() << " wrap=" << label->wordWrap();
        return true;
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) {
        out << " text=" << Quoted(text->toPlainText()) << " readOnly=" << text->isReadOnly();
        return true;
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) {
        out << " text=" << Quoted(text->toPlainText()) << " readOnly=" << text->isReadOnly();
        return true;
    }
    if (const auto* bar = qobject_cast<const QProgressBar*>(w)) {
        out << " value=" << bar->value() << " range=" << bar->minimum() << ".." << bar->maximum();
        return true;
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        out << " current=" << tabs->currentIndex() << " tabs=";
        for (int i = 0; i < tabs->count(); ++i) out << (i ? "|" : "") << tabs->tabText(i).toStdString();
        return true;
    }
    if (qobject_cast<const QAbstractSpinBox*>(w)) {
        out << " text=" << Quoted(qobject_cast<const QAbstractSpinBox*>(w)->text());
        return true;
    }
    if (const auto* grid = qobject_cast<const FlexGrid*>(w)) {
        out << " grid=" << grid->Rows() << "x" << grid->Cols() << " fixed=" << grid->FixedRows() << ","
            << grid->FixedCols() << " cell=" << grid->Row() << "," << grid->Col() << " top=" << grid->TopRow()
            << " widths=";
        for (int c = 0; c < grid->Cols(); ++c) out << (c ? "," : "") << grid->ColWidth(c);
        for (int r = 0; r < grid->Rows(); ++r) {
            out << "\n    row " << r << ":";
            for (int c = 0; c < grid->Cols(); ++c) out << " " << Quoted(grid->TextMatrix(r, c));
        }
        return true;
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) out << " title=" << Quoted(frame->title());
    return false;
}

void DumpWidget(const QWidget* w, const QWidget* dialog, const std::string& path, std::ostream& out) {
    out << path << " " << ClassName(w) << " " << Geometry(w) << " hidden=" << w->isHidden()
        << " enabled=" << w->isEnabled();
    if (w->font() != dialog->font()) out << " font=" << w->font().toString().toStdString();
    if (!w->toolTip().isEmpty()) out << " tip=" << Quoted(w->toolTip());
    const bool leaf = DescribeControl(w, out);
    out << "\n";
    if (leaf) return;
    auto children = NamedChildren(w);
    // Visible siblings that overlap, bottom first (the later one is drawn on
    // top): the one thing of the build order that shows.
    for (std::size_t i = 0; i < children.size(); ++i)
        for (std::size_t k = i + 1; k < children.size(); ++k) {
            const QWidget* a = children[i].second;
            const QWidget* b = children[k].second;
            if (!a->isHidden() && !b->isHidden() && a->geometry().intersects(b->geometry()))
                out << path << " overlap: " << children[i].first << " below " << children[k].first << "\n";
        }
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, child] : children) DumpWidget(child, dialog, path + "/" + name, out);
}

std::string PathOf(const QWidget* w, const QWidget* dialog) {
    std::string path;
    for (const QWidget* p = w; p && p != dialog; p = p->parentWidget()) {
        std::string name;
        for (const auto& [n, child] : NamedChildren(p->parentWidget()))
            if (child == p) name = n;
        path = "/" + name + path;
    }
    return path;
}

void DumpDialog(const QWidget* dialog, std::ostream& out) {
    out << "dialog " << dialog->objectName().toStdString() << " " << ClassName(dialog) << " size=" << dialog->width()
        << "x" << dialog->height() << " title=" << Quoted(dialog->windowTitle())
        << " font=" << dialog->font().toString().toStdString() << "\n";
    std::ostringstream body;
    DumpWidget(dialog, dialog, "", body);
    // The dialog's own line is the one above.
    const std::string text = body.str();
    out << text.substr(text.find('\n') + 1);
    out << "tab order:";
    for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !dialog->isAncestorOf(w)) continue;
        out << " " << PathOf(w, dialog);
    }
    out << "\n";
}

std::vector<std::uint8_t> DataBytes() {
    std::vector<std::uint8_t> bytes = PackRadioData(Data().Radio);
    for (const ChannelRecord& ch : Data().Channels) {
        const std::vector<std::uint8_t> c = PackChannelRecord(ch);
        bytes.insert(bytes.end(), c.begin(), c.end());
    }
    return bytes;
}

std::string Where(std::size_t offset) {
    char text[64];
    if (offset < kRadioDataPackedSize) {
        std::snprintf(text, sizeof text, "record +0x%04zx", offset);
    } else {
        const std::size_t c = offset - kRadioDataPackedSize;
        std::snprintf(text, sizeof text, "channel slot %zu +0x%02zx", c / kChannelRecordPackedSize,
                      c % kChannelRecordPackedSize);
    }
    return text;
}

void DumpStored(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after, std::ostream& out) {
    std::uint64_t digest = 1469598103934665603ull;
    for (std::uint8_t b : after) digest = (digest ^ b) * 1099511628211ull;
    int changed = 0;
    for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        char line[96];
        std::snprintf(line, sizeof line, "  %s: %02x -> %02x\n", Where(i).c_str(), before[i], after[i]);
        out << line;
        ++changed;
    }
    char line[96];
    std::snprintf(line, sizeof line, "  %d bytes changed, digest %016llx\n", changed,
                  static_cast<unsigned long long>(digest));
    out << line;
}

// OK pressed on the dialog; when it stays open, Cancel. What the user was told.
void PressOk(QDialog& d, ScriptedServices& services, std::ostream& out) {
    QPushButton* ok = EndButton(d, "CommandOK");
    QPushButton* cancel = EndButton(d, "CommandCancel");
    if (!ok || !cancel) {
        out << "  no OK and Cancel\n";
        return;
    }
    ok->click();
    if (!Unloaded(d)) {
        out << "  OK refused\n";
        cancel->click();
    }
    for (const QString& text : services.messages.texts()) out << "  message: " << Quoted(text) << "\n";
    services.messages.asked.clear();
}

void SwitchesOn(bool on) {
    const std::int16_t v = on ? 1 : 0;
    Data().FeatureSwitches.DtmfOn = v;
    Data().FeatureSwitches.TwoToneOn = v;
    Data().FeatureSwitches.FiveToneOn = v;
}

// The state every dump starts from: a fresh process with the battery's
// language files and config folder, the language and its font, then the
// data set.
struct Start {
    // Before the scripted services, which the reset would take away again.
    struct Reset {
        Reset() { ResetProcessState(); }
    } reset;
    std::filesystem::path config = MakeTestTempDir("k26_dialog_dump_");
    ScriptedServices services;

    Start(const DialogDataSet& set, int language) {
        Program().ProgramFolder = std::string(K26_SOURCE_DIR) + "/resources/";
        Program().ConfigFolder = config.string() + "/";
        SetUiLanguage(language);
        // The language's font, as the main window sets it for every dialog.
        UseLanguageFont();
        set.load();
    }
    ~Start() {
        ResetProcessState();
        std::error_code ec;
        std::filesystem::remove_all(config, ec);
    }
};

// The channel editor opens on the first channel of the table, as the
// cross-dialog tests open it.
void Prepare(const EditorRow& row) {
    if (row.Name == "FrmCHEdit")
        Program().EditedChannelId = Data().Radio.ChannelCount > 0 ? Data().Channels[0].Id : std::int16_t{1};
}

std::string Slug(const std::string& name) {
    std::string s;
    for (char c : name) s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return s;
}

void DumpOne(const EditorRow& row, const EditorState& state, const DialogDataSet& set, int language,
             std::ostream& out) {
    out << "== " << EditorStateName(row, state) << " / " << set.name << " / " << (language == 2 ? "zh" : "en")
        << "\n";
    for (bool on : {false, true}) {
        const Start start(set, language);
        Prepare(row);
        SwitchesOn(on);
        out << "-- loaded hidden, switches " << (on ? "on" : "off") << "\n";
        const HiddenLoadScope hidden;
        const EditorWindow w = state.Build(nullptr);
        DumpDialog(w.Dialog.get(), out);
    }
    if (row.Kind != EditorKind::RadioData) {
        out << "-- OK: serves the program, not dumped\n";
        return;
    }
    Start start(set, language);
    Prepare(row);
    SwitchesOn(true);
    const std::vector<std::uint8_t> before = DataBytes();
    {
        EditorWindow w = state.Build(nullptr);
        out << "-- OK without an edit, switches on\n";
        PressOk(*w.Dialog, start.services, out);
        if (w.Owner) {
            w.Dialog.reset();
            out << "  and its editor's OK\n";
            PressOk(*w.Owner, start.services, out);
        }
    }
    for (const QString& name : start.services.modal.shown) out << "  modal shown: " << name.toStdString() << "\n";
    DumpStored(before, DataBytes(), out);
}

// The print dialog confirmed, the report going to a PDF file.
class PdfPrinterDialogs : public PrinterDialogService {
public:
    explicit PdfPrinterDialogs(std::filesystem::path file) : file_(std::move(file)) {}
    void PageSetup(QPrinter&) override {}
    bool PrintSetup(QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file_.string()));
        printer.setPrintRange(QPrinter::AllPages);
        return true;
    }

private:
    std::filesystem::path file_;
};

int RunReports(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int files = 0;
    for (const DialogDataSet& set : DialogDataSets()) {
        for (int language : {1, 2}) {
            const std::filesystem::path file =
                folder / (Slug(set.name) + "__" + (language == 2 ? "zh" : "en") + ".pdf");
            const Start start(set, language);
            ResetPrintState();
            InitPrintTexts();
            SwitchesOn(true);
            PdfPrinterDialogs dialogs(file);
            SetPrinterDialogs(&dialogs);
            ProgramPrinter().setPageSize(QPageSize(QPageSize::A4));
            PrintState().PrintItemFlags = {};
            for (int item = 0; item < kPrintItemCount; ++item)
                PrintState().PrintItemFlags[static_cast<std::size_t>(item)] = 1;
            PrintReport();
            SetPrinterDialogs(nullptr);
            if (PrintState().PrintOk != -1) std::cerr << "report failed: " << file.string() << "\n";
            ResetPrintState();
            ++files;
        }
    }
    std::cout << files << " reports in " << folder.string() << "\n";
    return files > 0 ? 0 : 1;
}

int RunDataFiles(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int files = 0;
    for (const DialogDataSet& set : DialogDataSets()) {
        const Start start(set, 1);
        const std::filesystem::path file = folder / (Slug(set.name) + ".dat");
        if (!WriteDataFiles(file.string(), Data().Radio, Data().Channels)) {
            std::cerr << "not written (the writer refuses this data): " << file.string() << "\n";
            continue;
        }
        ++files;
    }
    std::cout << files << " data files in " << folder.string() << "\n";
    return files > 0 ? 0 : 1;
}

int Run(const std::filesystem::path& folder, const std::string& filter) {
    std::filesystem::create_directories(folder);
    ResetProcessState();
    int files = 0;
    const std::vector<EditorRow> rows(Editors().begin(), Editors().end());
    for (const EditorRow& row : rows) {
        for (const EditorState& state : EditorStates(row)) {
            const std::string name = EditorStateName(row, state);
            if (!filter.empty() && name.find(filter) == std::string::npos) continue;
            for (const DialogDataSet& set : DialogDataSets()) {
                for (int language : {1, 2}) {
                    const std::filesystem::path file =
                        folder / (name + "__" + Slug(set.name) + "__" + (language == 2 ? "zh" : "en") + ".txt");
                    std::ofstream out(file);
                    DumpOne(row, state, set, language, out);
                    ++files;
                }
            }
        }
    }
    std::cout << files << " dumps in " << folder.string() << "\n";
    return files > 0 ? 0 : 1;
}

}  // namespace
}  // namespace k26::test

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: dialog_dump OUT-FOLDER [NAME-FILTER] | --reports OUT-FOLDER | --data-files OUT-FOLDER\n";
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The data sets report a broken fixture through GoogleTest.
    ::testing::InitGoogleTest();
    if (std::string(argv[1]) == "--data-files") return argc == 3 ? k26::test::RunDataFiles(argv[2]) : 2;
    if (std::string(argv[1]) == "--reports") return argc == 3 ? k26::test::RunReports(argv[2]) : 2;
    return k26::test::Run(argv[1], argc == 3 ? argv[2] : "");
}
