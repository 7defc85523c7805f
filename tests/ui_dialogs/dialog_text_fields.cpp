#include "dialog_text_fields.h"

#include <QPushButton>
#include <QTest>
#include <algorithm>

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

const char* StepName(TextStep step) {
    switch (step) {
        case TextStep::End: return "typed at the end";
        case TextStep::Front: return "typed at the front";
        case TextStep::Middle: return "typed in the middle";
        case TextStep::Delete: return "deleted in the middle";
    }
    return "?";
}

namespace {

// The rows of the code lists, the 2-tone names and the book typed into.
constexpr int kTwoToneRows[] = {1, 2, 3, 16, 32};
constexpr int kFiveToneRows[] = {1, 2, 3, 4, 5, 6, 7, 8, 50, 100};
constexpr int kBookRows[] = {1, 2, 3, 64, 128};

constexpr char kLetter = 'Q';  // typed into names
constexpr char kDigit = '1';   // typed into digit fields

// The characters a box shows of `bytes` (the interface's code page), each
// as its bytes.
std::vector<std::string> CharactersOf(const std::string& bytes) { return CodePageCharacters(bytes, UiCodePage()); }
std::size_t Characters(const std::string& bytes) { return CharactersOf(bytes).size(); }

std::string Joined(const std::vector<std::string>& pieces) {
    std::string out;
    for (const std::string& p : pieces) out += p;
    return out;
}

// The character a step works on in a text of `n` characters: where the
// typed one goes, or the one Backspace deletes (the cursor behind it).
std::size_t StepAt(TextStep step, std::size_t n) {
    switch (step) {
        case TextStep::End: return n;
        case TextStep::Front: return 0;
        case TextStep::Middle: return n / 2;
        case TextStep::Delete: return std::max<std::size_t>(1, n / 2) - 1;
    }
    return 0;
}

// `bytes` (what a box shows, in the interface's code page) after `step`
// with `c`, when a box of `maxChars` characters over a field of `width`
// bytes takes the edit: the characters left keep their bytes, and each
// still reads as itself (a letter typed behind a lone GBK lead byte would
// make one character of the two, and is refused). Else `bytes`.
std::string Edited(const std::string& bytes, TextStep step, char c, std::size_t width, std::size_t maxChars) {
    std::vector<std::string> pieces = CharactersOf(bytes);
    const std::size_t n = pieces.size();
    const auto at = pieces.begin() + static_cast<std::ptrdiff_t>(StepAt(step, n));
    if (step == TextStep::Delete) {
        if (n == 0) return bytes;
        pieces.erase(at);
    } else {
        if (n + 1 > maxChars || bytes.size() + 1 > width) return bytes;
        pieces.insert(at, std::string(1, c));
    }
    const std::string joined = Joined(pieces);
    return CharactersOf(joined) == pieces ? joined : bytes;
}

// The step in a box as the user makes it: the cursor put there with Home
// (End) and the arrow keys, then the character typed, or Backspace.
void MakeStep(TextBox* box, TextStep step, char c) {
    const auto n = static_cast<std::size_t>(box->Text().toUcs4().size());
    QTest::keyClick(box, step == TextStep::End ? Qt::Key_End : Qt::Key_Home);
    const std::size_t at = StepAt(step, n);
    const std::size_t right = step == TextStep::End ? 0 : step == TextStep::Delete ? at + 1 : at;
    for (std::size_t i = 0; i < right; ++i) QTest::keyClick(box, Qt::Key_Right);
    if (step != TextStep::Delete) {
        QTest::keyClicks(box, QString(QLatin1Char(c)));
    } else if (n > 0) {
        QTest::keyClick(box, Qt::Key_Backspace);
    }
}

// A row of one-character boxes: the box a step types over (it selects its
// character when the focus comes) or empties, for a text of `n`
// characters; the box after the text for End.
std::size_t BoxOf(TextStep step, std::size_t n) { return StepAt(step, n); }

// The field a row of `width` one-character boxes over `bytes` (TrimAtNull)
// stores after `step` with `c`: the boxes joined, an empty box a blank,
// padded with blanks. The edit is refused when that needs more than
// `width` bytes or a character would no longer read as itself.
std::string EditedBoxes(const std::string& bytes, TextStep step, char c, std::size_t width, bool blankShowsEmpty) {
    std::vector<std::string> boxes = CharactersOf(bytes);
    const std::size_t n = boxes.size();
    for (std::string& b : boxes)
        if (blankShowsEmpty && b == " ") b.clear();
    boxes.resize(width);
    const auto stored = [width](const std::vector<std::string>& row) -> std::optional<std::string> {
        std::size_t used = row.size();
        while (used > 0 && row[used - 1].empty()) --used;
        std::vector<std::string> pieces;
        for (std::size_t k = 0; k < used; ++k) pieces.push_back(row[k].empty() ? " " : row[k]);
        std::string joined = Joined(pieces);
        if (joined.size() > width || CharactersOf(joined) != pieces) return std::nullopt;
        joined.resize(width, ' ');
        return joined;
    };
    std::vector<std::string> edited = boxes;
    const std::size_t k = BoxOf(step, n);
    if (k < width && !(step == TextStep::Delete && n == 0)) edited[k] = step == TextStep::Delete ? "" : std::string(1, c);
    const std::optional<std::string> after = stored(edited);
    return after ? *after : stored(boxes).value_or(bytes);
}

// A digit that the repeat coding keeps as typed after `code`.
char DigitAfter(const std::string& code) { return !code.empty() && code.back() == kDigit ? '2' : kDigit; }

// Builds the editor `D`, finds the box (`reach` gives nullptr for none),
// makes the step there and presses OK.
template <typename D, typename Reach>
Typing TypeInto(Reach reach, TextStep step, char c,
                std::function<std::unique_ptr<D>()> make = [] { return std::make_unique<D>(); }) {
    const std::unique_ptr<D> d = make();
    TextBox* box = reach(*d);
    if (!box || box->isHidden() || !box->isEnabled()) {
        d->CommandCancel->click();
        return Typing::NoBox;
    }
    MakeStep(box, step, c);
    d->CommandOK->click();
    if (!d->IsUnloaded()) {
        d->CommandCancel->click();
        return Typing::OkRefused;
    }
    return Typing::Typed;
}

// The same for a row of one-character boxes over a text of `n` characters.
template <typename D, typename Row>
Typing TypeIntoRow(Row row, std::size_t n, TextStep step, char c,
                   std::function<std::unique_ptr<D>()> make = [] { return std::make_unique<D>(); }) {
    const std::unique_ptr<D> d = make();
    const std::vector<TextBox*> boxes = row(*d);
    const std::size_t k = BoxOf(step, n);
    if (k >= boxes.size() || boxes[k]->isHidden() || !boxes[k]->isEnabled()) {
        d->CommandCancel->click();
        return Typing::NoBox;
    }
    boxes[k]->selectAll();
    if (step != TextStep::Delete) {
        QTest::keyClicks(boxes[k], QString(QLatin1Char(c)));
    } else if (n > 0) {
        QTest::keyClick(boxes[k], Qt::Key_Backspace);
    }
    d->CommandOK->click();
    if (!d->IsUnloaded()) {
        d->CommandCancel->click();
        return Typing::OkRefused;
    }
    return Typing::Typed;
}

template <std::size_t N>
FixedText<N> Field(const std::string& bytes) {
    FixedText<N> field;
    field.fill(' ');
    std::copy_n(bytes.begin(), std::min(bytes.size(), N), field.begin());
    return field;
}

// The channel editor on the first channel of the table (or on id 1). Its
// PTT-ID code box is never shown: the name is its one text field.
std::unique_ptr<FrmCHEdit> MakeChannelEditor() {
    Program().EditedChannelId = Data().Radio.ChannelCount > 0 ? Data().Channels[0].Id : std::int16_t{1};
    return std::make_unique<FrmCHEdit>();
}

void ChannelFields(const DataSnapshot& data, TextStep step, std::vector<TypedField>& out) {
    if (data.Radio.ChannelCount <= 0) return;
    const std::size_t n = Characters(TrimAtNull(data.Channels[0].Name));
    if (step == TextStep::End && n >= FrmCHEdit::kNameBoxes) return;  // no box after the name
    out.push_back({"FrmCHEdit name", "FrmCHEdit",
                   [n, step] {
                       return TypeIntoRow<FrmCHEdit>(
                           [](FrmCHEdit& d) {
                               const auto first = d.Text1.begin() + FrmCHEdit::kNameBox;
                               return std::vector<TextBox*>(first, first + FrmCHEdit::kNameBoxes);
                           },
                           n, step, kLetter, MakeChannelEditor);
                   },
                   [step](const DataSnapshot& b, DataSnapshot& e) {
                       e.Channels[0].Name = Field<7>(EditedBoxes(TrimAtNull(b.Channels[0].Name), step, kLetter, 7, false));
                   }});
}

// A code box's text stored as OK stores it.
void StoreDtmfBox(DtmfSettings& s, int k, const std::string& text) {
    const auto store = [&text](auto& code) {
        SetFixedText(code.Code, DtmfTextToCode(text));
        code.Length = static_cast<std::int16_t>(text.size());
    };
    if (DtmfCode* c = DtmfCodeOfBox(s, k)) store(*c);
    if (DtmfShortCode* c = DtmfShortCodeOfBox(s, k)) store(*c);
}

// What box k of the DTMF dialog holds after the step (the box text itself
// when the box refuses it).
std::string DtmfBoxAfter(const DtmfSettings& s, int k, TextStep step) {
    const std::string shown = DtmfBoxShown(s, k);
    const auto width = static_cast<std::size_t>(DtmfBoxMaxLength(k));
    return DtmfBoxText(Edited(shown, step, kDigit, width, width), width);
}

// The separator as its list shows it (a value outside the list shows "*").
std::string DtmfSeparatorShown(const DtmfSettings& s) {
    static const char* const kItems[] = {"A", "B", "C", "D", "*", "#"};
    const int v = s.SeparatorChar < 10 || s.SeparatorChar > 15 ? 14 : s.SeparatorChar;
    return kItems[v - 10];
}

void DtmfFields(TextStep step, std::vector<TypedField>& out) {
    for (int k = 0; k < kDtmfCodeBoxCount; ++k) {
        TypedField field{"FrmDTMF code box " + std::to_string(k), "FrmDTMF",
                         [k, step] {
                             return TypeInto<FrmDTMF>([k](FrmDTMF& d) { return d.Text2[static_cast<std::size_t>(k)]; }, step, kDigit);
                         },
                         [k, step](const DataSnapshot& b, DataSnapshot& e) {
                             const std::string text = DtmfBoxAfter(b.Radio.Settings.Dtmf, k, step);
                             if (text == DtmfBoxShown(b.Radio.Settings.Dtmf, k)) return;  // the box refused it
                             StoreDtmfBox(e.Radio.Settings.Dtmf, k, text);
                         }};
        if (k == kDtmfKillBox || k == kDtmfStunBox) {
            // Kill and stun must differ.
            field.refusesOk = [k, step](const DataSnapshot& b) {
                const DtmfSettings& s = b.Radio.Settings.Dtmf;
                const std::string kill = k == kDtmfKillBox ? DtmfBoxAfter(s, k, step) : DtmfBoxShown(s, kDtmfKillBox);
                const std::string stun = k == kDtmfStunBox ? DtmfBoxAfter(s, k, step) : DtmfBoxShown(s, kDtmfStunBox);
                return DtmfKillEqualsStun(kill, stun);
            };
        }
        out.push_back(std::move(field));
    }
    // Three digits fill it: a typed one is refused. A deleted one leaves two,
    // padded with "0" again by OK, and the codes carrying the own ID take
    // the new one.
    out.push_back({"FrmDTMF own ID", "FrmDTMF",
                   [step] { return TypeInto<FrmDTMF>([](FrmDTMF& d) { return d.Text3; }, step, kDigit); },
                   [step](const DataSnapshot& b, DataSnapshot& e) {
                       const DtmfSettings& s = b.Radio.Settings.Dtmf;
                       const std::string from = DtmfOwnIdShown(s.OwnId);
                       std::string to = Edited(from, step, kDigit, 3, 3);
                       if (to == from) return;
                       to.resize(3, '0');
                       e.Radio.Settings.Dtmf.OwnId = Field<3>(to);
                       for (int k = 0; k <= kDtmfLastCallCodeBox; ++k) {
                           const std::string shown = DtmfBoxShown(s, k);
                           const std::string rewritten = RewriteDtmfOwnId(shown, DtmfSeparatorShown(s), from, to);
                           if (rewritten != shown) StoreDtmfBox(e.Radio.Settings.Dtmf, k, rewritten);
                       }
                   }});
}

bool TwoToneRowShown(const TwoToneEntry& e) { return e.EmptyFlag == 0 && HighFirstValue(e.Count1) != 0; }

// A name field edited in its box and stored as the dialogs store a name:
// its text up to the NUL, then a NUL and blanks; unchanged when the box
// refused the step.
void StoreEditedName(FixedText<7>& name, TextStep step) {
    const std::string before = TrimAtNull(name);
    const std::string after = Edited(before, step, kLetter, 7, 7);
    if (after != before) SetFixedText(name, TrimAtNull(after));
}

void TwoToneFields(const DataSnapshot& data, TextStep step, std::vector<TypedField>& out) {
    for (int row : kTwoToneRows) {
        if (!TwoToneRowShown(data.Radio.Settings.TwoTone.Entries[row])) continue;
        out.push_back({"Frm2Tone name of code " + std::to_string(row - 1), "Frm2Tone",
                       [row, step] {
                           return TypeInto<Frm2Tone>(
                               [row](Frm2Tone& d) {
                                   d.MSHFlexGrid1->SetRow(row);
                                   d.MSHFlexGrid1->SetCol(kTwoToneNameCol);
                                   if (d.Text3->isHidden()) d.MSHFlexGrid1_Click();
                                   return d.Text3;
                               },
                               step, kLetter);
                       },
                       [row, step](const DataSnapshot&, DataSnapshot& e) {
                           StoreEditedName(e.Radio.Settings.TwoTone.Entries[row].Name, step);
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

void FiveToneFields(const DataSnapshot& data, TextStep step, std::vector<TypedField>& out) {
    const FiveToneSettings& f = data.Radio.Settings.FiveTone;
    const std::string own = TrimAtNull(f.SelfId);
    for (int row : kFiveToneRows) {
        const FiveToneRowTexts shown = RowOf(f.Entries[row], own);
        const bool hasName = !shown.Code.empty() || shown.Kind == "PTTID";
        if (hasName) {
            out.push_back({"Frm5Tone name of code " + std::to_string(row - 1), "Frm5Tone",
                           [row, step] {
                               return TypeInto<Frm5Tone>(
                                   [row](Frm5Tone& d) { return FiveToneCell(d, row, Frm5Tone::kColName); }, step, kLetter);
                           },
                           [row, step](const DataSnapshot&, DataSnapshot& e) {
                               StoreEditedName(e.Radio.Settings.FiveTone.Entries[row].Name, step);
                           }});
        }
        // Ordinary codes only: a special one is rebuilt, never typed over.
        if (!shown.Kind.empty() || shown.Code.empty()) continue;
        const char c = DigitAfter(shown.Code);
        out.push_back({"Frm5Tone code " + std::to_string(row - 1), "Frm5Tone",
                       [row, c, step] {
                           return TypeInto<Frm5Tone>([row](Frm5Tone& d) { return FiveToneCell(d, row, Frm5Tone::kColCode); },
                                                     step, c);
                       },
                       [row, c, own, step, code = shown.Code](const DataSnapshot& b, DataSnapshot& e) {
                           const std::string typed = Edited(code, step, c, 40, 40);
                           if (typed == code) return;
                           // The cell's store, then the code list's on OK.
                           FiveToneEntry t = b.Radio.Settings.FiveTone.Entries[row];
                           const std::string stored = StoredFiveToneCode(typed, own);
                           SetFixedText(t.Code, stored);
                           t.Length = static_cast<std::uint8_t>(stored.size());
                           t.EmptyFlag = stored.empty() ? 1 : 0;
                           StoreFiveToneEntryAsOk(t, own);
                           e.Radio.Settings.FiveTone.Entries[row] = t;
                       }});
    }
    for (int i = 0; i < 2; ++i) {
        const FiveToneEntry& p = i == 0 ? f.PttIdBot : f.PttIdEot;
        const std::string shown = FiveToneCodeShown(p.Code, p.Length > 40 ? 0 : p.Length);
        const char c = DigitAfter(shown);
        out.push_back({"Frm5Tone PTT-ID code " + std::to_string(i), "Frm5Tone",
                       [i, c, step] {
                           return TypeInto<Frm5Tone>([i](Frm5Tone& d) { return d.Text4[static_cast<std::size_t>(i)]; }, step, c);
                       },
                       [i, c, own, shown, step](const DataSnapshot&, DataSnapshot& e) {
                           const std::string typed = Edited(shown, step, c, 24, 24);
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
                       [info, step] { return TypeInto<Frm5Tone>([info](Frm5Tone& d) { return info(d, d.Text5); }, step, kDigit); },
                       [j, step](const DataSnapshot& b, DataSnapshot& e) {
                           const FiveToneCode& before = b.Radio.Settings.FiveTone.InfoCodes[j];
                           const std::string shown(before.Code.data(), std::min<std::size_t>(before.Length, 12));
                           const std::string typed = Edited(shown, step, kDigit, 12, 12);
                           if (typed == shown) return;
                           FiveToneCode& t = e.Radio.Settings.FiveTone.InfoCodes[j];
                           SetFixedText(t.Code, typed);
                           t.Length = static_cast<std::uint8_t>(typed.size());
                       }});
        out.push_back({"Frm5Tone information-code name " + std::to_string(j), "Frm5Tone",
                       [info, step] { return TypeInto<Frm5Tone>([info](Frm5Tone& d) { return info(d, d.Text7); }, step, kLetter); },
                       [j, step](const DataSnapshot& b, DataSnapshot& e) {
                           const std::string before = TrimAtNull(b.Radio.Settings.FiveTone.InfoCodes[j].Name);
                           SetFixedText(e.Radio.Settings.FiveTone.InfoCodes[j].Name,
                                        TrimAtNull(Edited(before, step, kLetter, 7, 7)));
                       }});
    }
    // Five digits fill it: a typed one is refused; with one deleted OK is
    // refused until it holds five again.
    out.push_back({"Frm5Tone own ID", "Frm5Tone", [step] { return TypeInto<Frm5Tone>([](Frm5Tone& d) { return d.Text2; }, step, kDigit); },
                   [](const DataSnapshot&, DataSnapshot&) {},
                   [step](const DataSnapshot& b) {
                       return step == TextStep::Delete && !TrimAtNull(b.Radio.Settings.FiveTone.SelfId).empty();
                   }});
}

void OptionFields(const DataSnapshot& data, TextStep step, std::vector<TypedField>& out) {
    const std::string message = TrimAtNull(data.Radio.Settings.Options.PowerOnMessage);
    const std::size_t n = Characters(message);
    if (step != TextStep::End || n < kOptionMessageBoxes) {
        out.push_back({"FrmOption power-on message", "FrmOption",
                       [n, step] {
                           return TypeIntoRow<FrmOption>(
                               [](FrmOption& d) { return std::vector<TextBox*>(d.Text1.begin(), d.Text1.end()); }, n, step,
                               kLetter);
                       },
                       [step](const DataSnapshot& b, DataSnapshot& e) {
                           e.Radio.Settings.Options.PowerOnMessage =
                               Field<7>(EditedBoxes(TrimAtNull(b.Radio.Settings.Options.PowerOnMessage), step, kLetter, 7, true));
                       }});
    }
    out.push_back({"FrmOption power-on password", "FrmOption",
                   [step] { return TypeInto<FrmOption>([](FrmOption& d) { return d.Text2; }, step, kDigit); },
                   [step](const DataSnapshot& b, DataSnapshot& e) {
                       e.Radio.Settings.Options.PowerOnPassword = PowerOnPasswordField(
                           Edited(TrimAtNull(b.Radio.Settings.Options.PowerOnPassword), step, kDigit, 6, 6));
                   }});
}

void BookFields(TextStep step, std::vector<TypedField>& out) {
    for (int row : kBookRows) {
        for (int col : {kBookCallIdCol, kBookNameCol}) {
            const char c = col == kBookCallIdCol ? kDigit : kLetter;
            out.push_back({"FrmCommuBook row " + std::to_string(row) + " column " + std::to_string(col), "FrmCommuBook",
                           [row, col, c, step] {
                               return TypeInto<FrmCommuBook>(
                                   [row, col](FrmCommuBook& d) {
                                       d.MSFlexGrid1->SetRow(row);
                                       d.MSFlexGrid1->SetCol(col);
                                       if (d.Text1->isHidden()) d.MSFlexGrid1_Click();
                                       return d.Text1;
                                   },
                                   step, c);
                           },
                           [row, col, c, step](const DataSnapshot& b, DataSnapshot& e) {
                               const CommBookEntry& before = b.Radio.CommBook[static_cast<std::size_t>(row - 1)];
                               CommBookEntry& after = e.Radio.CommBook[static_cast<std::size_t>(row - 1)];
                               // A cell left as it was is not stored again.
                               if (col == kBookCallIdCol) {
                                   const std::string id = TrimAtNull(before.CallId);
                                   if (const std::string typed = Edited(id, step, c, 5, 5); typed != id) after.CallId = StoredCallId(typed);
                               } else {
                                   const std::string name = TrimAtNull(before.Name);
                                   if (const std::string typed = Edited(name, step, c, 7, 7); typed != name) after.Name = StoredName(typed);
                               }
                           }});
        }
    }
}

}  // namespace

std::vector<TypedField> TypedFields(const DataSnapshot& data, TextStep step) {
    std::vector<TypedField> out;
    ChannelFields(data, step, out);
    DtmfFields(step, out);
    TwoToneFields(data, step, out);
    FiveToneFields(data, step, out);
    OptionFields(data, step, out);
    BookFields(step, out);
    return out;
}

}  // namespace k26::test
