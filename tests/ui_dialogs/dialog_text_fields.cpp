#include "dialog_text_fields.h"

#include <QPushButton>
#include <QTest>

#include "core/settings/book_cells.h"
#include "core/texts/code_page.h"
#include "core/texts/code_text.h"
#include "core/dtmf_twotone/dtmf_codes.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "core/fivetone/five_tone_code_list.h"
#include "core/settings/option_lists.h"
#include "core/state/program_state.h"
#include "core/records/two_tone_settings.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/dtmf_twotone/frm_2tone.h"
#include "ui/dtmf_twotone/frm_dtmf.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/settings/frm_commu_book.h"
#include "ui/settings/frm_option.h"

namespace k26::test {
namespace {

// The rows of the code lists, the 2-tone names and the book typed into.
constexpr int kTwoToneRows[] = {1, 2, 3, 16, 32};
constexpr int kFiveToneRows[] = {1, 2, 3, 4, 5, 6, 7, 8, 50, 100};
constexpr int kBookRows[] = {1, 2, 3, 64, 128};

constexpr char kLetter = 'Q';  // typed into names
constexpr char kDigit = '1';   // typed into digit fields

// How many characters a box shows of `bytes` (the interface's code page).
std::size_t Characters(const std::string& bytes) { return CodePageCharacters(bytes, UiCodePage()).size(); }

// `text` with `c` at its end, when a box of `maxChars` characters over a
// field of `width` bytes takes it, and `c` stands apart from the byte in
// front of it (a lone GBK lead byte would make one character of the two);
// else `text`.
std::string Appended(const std::string& text, char c, std::size_t width, std::size_t maxChars) {
    if (Characters(text) + 1 > maxChars || text.size() + 1 > width) return text;
    if (Characters(text + c) != Characters(text) + 1) return text;
    return text + c;
}

// A digit that the repeat coding keeps as typed after `code`.
char DigitAfter(const std::string& code) { return !code.empty() && code.back() == kDigit ? '2' : kDigit; }

// Builds the editor `D`, finds the box (`reach` gives nullptr for none),
// types `c` at the end of its text and presses OK.
template <typename D, typename Reach>
Typing TypeInto(Reach reach, char c, std::function<std::unique_ptr<D>()> make = [] { return std::make_unique<D>(); }) {
    const std::unique_ptr<D> d = make();
    TextBox* box = reach(*d);
    if (!box || box->isHidden() || !box->isEnabled()) {
        d->CommandCancel->click();
        return Typing::NoBox;
    }
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QString(QLatin1Char(c)));
    d->CommandOK->click();
    if (!d->IsUnloaded()) {
        d->CommandCancel->click();
        return Typing::OkRefused;
    }
    return Typing::Typed;
}

// The channel editor on the first channel of the table (or on id 1). Its
// PTT-ID code box is never shown: the name is its one text field.
std::unique_ptr<FrmCHEdit> MakeChannelEditor() {
    Program().EditedChannelId = Data().Radio.ChannelCount > 0 ? Data().Channels[0].Id : std::int16_t{1};
    return std::make_unique<FrmCHEdit>();
}

template <std::size_t N>
void Blanked(FixedText<N>& field, const std::string& text) {
    field.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), N), field.begin());
}

void ChannelFields(const DataSnapshot& data, std::vector<TypedField>& out) {
    if (data.Radio.ChannelCount <= 0) return;
    const std::string name = TrimAtNull(data.Channels[0].Name);
    const std::size_t box = Characters(name);
    if (box < FrmCHEdit::kNameBoxes) {
        out.push_back({"FrmCHEdit name", "FrmCHEdit",
                       [box] {
                           return TypeInto<FrmCHEdit>(
                               [box](FrmCHEdit& d) { return d.Text1[FrmCHEdit::kNameBox + box]; }, kLetter,
                               MakeChannelEditor);
                       },
                       [](const DataSnapshot& b, DataSnapshot& e) {
                           Blanked(e.Channels[0].Name, Appended(TrimAtNull(b.Channels[0].Name), kLetter, 7, 7));
                       }});
    }
}

void DtmfFields(std::vector<TypedField>& out) {
    for (int k = 0; k < kDtmfCodeBoxCount; ++k) {
        out.push_back({"FrmDTMF code box " + std::to_string(k), "FrmDTMF",
                       [k] { return TypeInto<FrmDTMF>([k](FrmDTMF& d) { return d.Text2[static_cast<std::size_t>(k)]; }, kDigit); },
                       [k](const DataSnapshot& b, DataSnapshot& e) {
                           const std::string shown = DtmfBoxShown(b.Radio.Settings.Dtmf, k);
                           const auto width = static_cast<std::size_t>(DtmfBoxMaxLength(k));
                           const std::string typed = Appended(shown, kDigit, width, width);
                           if (typed == shown) return;  // a full box takes nothing
                           const std::string text = DtmfBoxText(typed, width);
                           const auto store = [&text](auto& code) {
                               SetFixedText(code.Code, DtmfTextToCode(text));
                               code.Length = static_cast<std::int16_t>(text.size());
                           };
                           DtmfSettings& s = e.Radio.Settings.Dtmf;
                           if (DtmfCode* c = DtmfCodeOfBox(s, k)) store(*c);
                           if (DtmfShortCode* c = DtmfShortCodeOfBox(s, k)) store(*c);
                       }});
    }
    // Three digits always fill it: typing changes nothing.
    out.push_back({"FrmDTMF own ID", "FrmDTMF", [] { return TypeInto<FrmDTMF>([](FrmDTMF& d) { return d.Text3; }, kDigit); },
                   [](const DataSnapshot&, DataSnapshot&) {}});
}

bool TwoToneRowShown(const TwoToneEntry& e) { return e.EmptyFlag == 0 && HighFirstValue(e.Count1) != 0; }

void TwoToneFields(const DataSnapshot& data, std::vector<TypedField>& out) {
    for (int row : kTwoToneRows) {
        if (!TwoToneRowShown(data.Radio.Settings.TwoTone.Entries[row])) continue;
        out.push_back({"Frm2Tone name of code " + std::to_string(row - 1), "Frm2Tone",
                       [row] {
                           return TypeInto<Frm2Tone>(
                               [row](Frm2Tone& d) {
                                   d.MSHFlexGrid1->SetRow(row);
                                   d.MSHFlexGrid1->SetCol(kTwoToneNameCol);
                                   if (d.Text3->isHidden()) d.MSHFlexGrid1_Click();
                                   return d.Text3;
                               },
                               kLetter);
                       },
                       [row](const DataSnapshot& b, DataSnapshot& e) {
                           SetFixedText(e.Radio.Settings.TwoTone.Entries[row].Name,
                                        Appended(TrimAtNull(b.Radio.Settings.TwoTone.Entries[row].Name), kLetter, 7, 7));
                       }});
    }
}

// The grid cell (row, col) of the 5-tone code list opened for editing.
TextBox* FiveToneCell(Frm5Tone& d, int row, int col) {
    d.MSHFlexGrid1->SetRow(row);
    d.MSHFlexGrid1->SetCol(col);
    if (d.CurTone5Row != row || d.CurTone5Col != col) d.MSHFlexGrid1_Click();
    if (d.CurTone5Row != row || d.CurTone5Col != col) return nullptr;
    return col == Frm5Tone::kColCode ? d.Text3 : d.Text6;
}

// What the code list shows of an entry (after the show's corrections).
FiveToneRowTexts RowOf(FiveToneEntry entry, const std::string& own) { return ShowFiveToneEntry(entry, own, {"M", "T"}); }

void FiveToneFields(const DataSnapshot& data, std::vector<TypedField>& out) {
    const FiveToneSettings& f = data.Radio.Settings.FiveTone;
    const std::string own = TrimAtNull(f.SelfId);
    for (int row : kFiveToneRows) {
        const FiveToneRowTexts shown = RowOf(f.Entries[row], own);
        const bool hasName = !shown.Code.empty() || shown.Kind == "PTTID";
        if (hasName) {
            out.push_back({"Frm5Tone name of code " + std::to_string(row - 1), "Frm5Tone",
                           [row] {
                               return TypeInto<Frm5Tone>([row](Frm5Tone& d) { return FiveToneCell(d, row, Frm5Tone::kColName); },
                                                         kLetter);
                           },
                           [row](const DataSnapshot& b, DataSnapshot& e) {
                               SetFixedText(e.Radio.Settings.FiveTone.Entries[row].Name,
                                            Appended(TrimAtNull(b.Radio.Settings.FiveTone.Entries[row].Name), kLetter, 7, 7));
                           }});
        }
        // Ordinary codes only: a special one is rebuilt, never typed over.
        if (!shown.Kind.empty() || shown.Code.empty()) continue;
        const char c = DigitAfter(shown.Code);
        out.push_back({"Frm5Tone code " + std::to_string(row - 1), "Frm5Tone",
                       [row, c] {
                           return TypeInto<Frm5Tone>([row](Frm5Tone& d) { return FiveToneCell(d, row, Frm5Tone::kColCode); }, c);
                       },
                       [row, c, own, code = shown.Code](const DataSnapshot& b, DataSnapshot& e) {
                           const std::string typed = Appended(code, c, 40, 40);
                           if (typed == code) return;
                           // The cell's store, then the code list's on OK.
                           FiveToneEntry t = b.Radio.Settings.FiveTone.Entries[row];
                           const std::string stored = StoredFiveToneCode(typed, own);
                           SetFixedText(t.Code, stored);
                           t.Length = static_cast<std::uint8_t>(stored.size());
                           t.EmptyFlag = 0;
                           StoreFiveToneEntryAsOk(t, own);
                           e.Radio.Settings.FiveTone.Entries[row] = t;
                       }});
    }
    for (int i = 0; i < 2; ++i) {
        const FiveToneEntry& p = i == 0 ? f.PttIdBot : f.PttIdEot;
        const std::string shown = FiveToneCodeShown(p.Code, p.Length > 40 ? 0 : p.Length);
        const char c = DigitAfter(shown);
        out.push_back({"Frm5Tone PTT-ID code " + std::to_string(i), "Frm5Tone",
                       [i, c] { return TypeInto<Frm5Tone>([i](Frm5Tone& d) { return d.Text4[static_cast<std::size_t>(i)]; }, c); },
                       [i, c, own, shown](const DataSnapshot&, DataSnapshot& e) {
                           const std::string typed = Appended(shown, c, 24, 24);
                           if (typed == shown) return;
                           FiveToneEntry& t = i == 0 ? e.Radio.Settings.FiveTone.PttIdBot : e.Radio.Settings.FiveTone.PttIdEot;
                           const std::string stored = StoredFiveToneCode(typed, own);
                           SetFixedText(t.Code, stored);
                           t.Length = static_cast<std::uint8_t>(stored.size());
                       }});
    }
    for (int j = 1; j <= static_cast<int>(kFiveToneInfoCodeCount); ++j) {
        const auto info = [j](Frm5Tone& d, TextBox* box) {
            d.Combo6->SetListIndex(j - 1);
            return box;
        };
        out.push_back({"Frm5Tone information code " + std::to_string(j), "Frm5Tone",
                       [j, info] { return TypeInto<Frm5Tone>([info](Frm5Tone& d) { return info(d, d.Text5); }, kDigit); },
                       [j](const DataSnapshot& b, DataSnapshot& e) {
                           const FiveToneCode& before = b.Radio.Settings.FiveTone.InfoCodes[j];
                           const std::string shown(before.Code.data(), std::min<std::size_t>(before.Length, 12));
                           const std::string typed = Appended(shown, kDigit, 12, 12);
                           if (typed == shown) return;
                           FiveToneCode& t = e.Radio.Settings.FiveTone.InfoCodes[j];
                           SetFixedText(t.Code, typed);
                           t.Length = static_cast<std::uint8_t>(typed.size());
                       }});
        out.push_back({"Frm5Tone information-code name " + std::to_string(j), "Frm5Tone",
                       [j, info] { return TypeInto<Frm5Tone>([info](Frm5Tone& d) { return info(d, d.Text7); }, kLetter); },
                       [j](const DataSnapshot& b, DataSnapshot& e) {
                           SetFixedText(e.Radio.Settings.FiveTone.InfoCodes[j].Name,
                                        Appended(TrimAtNull(b.Radio.Settings.FiveTone.InfoCodes[j].Name), kLetter, 7, 7));
                       }});
    }
    // Five digits fill it: typing changes nothing.
    out.push_back({"Frm5Tone own ID", "Frm5Tone", [] { return TypeInto<Frm5Tone>([](Frm5Tone& d) { return d.Text2; }, kDigit); },
                   [](const DataSnapshot&, DataSnapshot&) {}});
}

void OptionFields(const DataSnapshot& data, std::vector<TypedField>& out) {
    const std::string message = TrimAtNull(data.Radio.Settings.Options.PowerOnMessage);
    const std::size_t box = Characters(message);
    if (box < kOptionMessageBoxes) {
        out.push_back({"FrmOption power-on message", "FrmOption",
                       [box] { return TypeInto<FrmOption>([box](FrmOption& d) { return d.Text1[box]; }, kLetter); },
                       [](const DataSnapshot& b, DataSnapshot& e) {
                           Blanked(e.Radio.Settings.Options.PowerOnMessage,
                                   Appended(TrimAtNull(b.Radio.Settings.Options.PowerOnMessage), kLetter, 7, 7));
                       }});
    }
    out.push_back({"FrmOption power-on password", "FrmOption",
                   [] { return TypeInto<FrmOption>([](FrmOption& d) { return d.Text2; }, kDigit); },
                   [](const DataSnapshot& b, DataSnapshot& e) {
                       e.Radio.Settings.Options.PowerOnPassword =
                           PowerOnPasswordField(Appended(TrimAtNull(b.Radio.Settings.Options.PowerOnPassword), kDigit, 6, 6));
                   }});
}

void BookFields(std::vector<TypedField>& out) {
    for (int row : kBookRows) {
        for (int col : {kBookCallIdCol, kBookNameCol}) {
            const char c = col == kBookCallIdCol ? kDigit : kLetter;
            out.push_back({"FrmCommuBook row " + std::to_string(row) + " column " + std::to_string(col), "FrmCommuBook",
                           [row, col, c] {
                               return TypeInto<FrmCommuBook>(
                                   [row, col](FrmCommuBook& d) {
                                       d.MSFlexGrid1->SetRow(row);
                                       d.MSFlexGrid1->SetCol(col);
                                       if (d.Text1->isHidden()) d.MSFlexGrid1_Click();
                                       return d.Text1;
                                   },
                                   c);
                           },
                           [row, col, c](const DataSnapshot& b, DataSnapshot& e) {
                               const CommBookEntry& before = b.Radio.CommBook[static_cast<std::size_t>(row - 1)];
                               CommBookEntry& after = e.Radio.CommBook[static_cast<std::size_t>(row - 1)];
                               if (col == kBookCallIdCol) {
                                   after.CallId = StoredCallId(Appended(TrimAtNull(before.CallId), c, 5, 5));
                               } else {
                                   after.Name = StoredName(Appended(TrimAtNull(before.Name), c, 7, 7));
                               }
                           }});
        }
    }
}

}  // namespace

std::vector<TypedField> TypedFields(const DataSnapshot& data) {
    std::vector<TypedField> out;
    ChannelFields(data, out);
    DtmfFields(out);
    TwoToneFields(data, out);
    FiveToneFields(data, out);
    OptionFields(data, out);
    BookFields(out);
    return out;
}

}  // namespace k26::test
