/*
 * Fills each settings section of a RadioData with its start values. SetAllDefaults applies every
 * section function in turn. Each function writes only the fields it lists, so the names in code
 * lists and the two 5-tone PTT-ID entries keep their values. Code fields are filled with blanks or
 * empty text and their lengths set to 0, so the dialogs show them as empty codes.
 */
#include "core/data/record_defaults.h"

#include <cstddef>

#include "core/texts/fixed_text_fill.h"

namespace k26 {

void ClearHeaderBytes(KeyFunctions& keys) { keys.fill(0); }

void DefaultDtmfSettings(DtmfSettings& d) {
    // Every memory code, both PTT-ID codes and the kill and stun codes are blanked with length 0,
    // so each shows as an empty box.
    for (DtmfCode& c : d.Codes) {
        FillBlanks(c.Code);
        c.Length = 0;
    }
    for (DtmfCode* c : {&d.PttIdBot, &d.PttIdEot}) {
        FillBlanks(c->Code);
        c->Length = 0;
    }
    for (DtmfShortCode* c : {&d.KillCode, &d.StunCode}) {
        FillBlanks(c->Code);
        c->Length = 0;
    }
    d.AniOn = 0;
    d.SendTime = 1;
    d.PttIdMode = 3;
    // The own ID starts as "000", the same value DtmfOwnIdShown falls back to.
    SetFixedText(d.OwnId, "000");
    d.SeparatorChar = 14;
    d.GroupChar = 10;
    d.DecodeResponse = 0;
    d.FirstDigitDelay = 20;
    d.PreSendDelay = 20;
    d.ResetTime = 0;
    d.PostSendDelay = 20;
    d.PauseTime = 10;
    d.SideTone = 0;
}

void DefaultTwoToneHeader(TwoToneSettings& t) {
    // The decode frequencies use the values given below to tones A and B, and the decode counts
    // the values that DefaultSignalling gives list entry 1.
    t.DecodeFre1 = HighFirstBytes(3217);
    t.DecodeFre2 = HighFirstBytes(9281);
    t.DecodeFormat = 0;
    t.DecodeCount1 = HighFirstBytes(14920);
    t.DecodeCount2 = HighFirstBytes(5172);
    t.Time4 = 0;
    t.DecodeResponse = 0;
    t.SideTone = 0;
    SetToneFreValue(t, 0, 3217);   // A 321.7 Hz
    SetToneFreValue(t, 1, 9281);   // B 928.1 Hz
    SetToneFreValue(t, 2, 6265);   // C 626.5 Hz
    SetToneFreValue(t, 3, 20438);  // D 2043.8 Hz
    t.Time0 = 5;
    t.Time1 = 5;
    t.Time2 = 10;
    t.Time3 = 0;
}

void DefaultSignalling(RadioData& data) {
    FiveToneSettings& f = data.Settings.FiveTone;
    f.Reserved0 = 0;
    f.DecodeResponse = 0;
    f.Standard = 0;
    f.SelfIdLength = 0;
    f.ToneLength = 70;
    FillEmptyText(f.SelfId);
    f.Time60307 = 0;
    f.Time60081 = 20;
    f.Time60308 = 20;
    f.Time60309 = 10;
    f.FirstDigitDelay = 20;
    f.PauseTime = 20;
    f.PauseCode = 0;
    f.FirstCodeDelay = 20;
    f.SideTone = 0;
    f.FiveToneSeparator = 13;

    f.UserToneTable = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                       20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
    data.FiveToneDecodeTime = 2;

    for (FiveToneCode& c : f.InfoCodes) {  // the names stay
        c.DecodeFunction = 0;
        c.DecodeResponse = 0;
        c.Length = 0;
        FillEmptyText(c.Code);
    }
    for (FiveToneEntry& e : f.Entries) {  // the names stay
        // EmptyFlag 1 marks each list entry as unused; the tone length of 70 matches the header's
        // ToneLength.
        e.EmptyFlag = 1;
        e.Spare = 0;
        e.Standard = 0;
        e.Length = 0;
        e.ToneLength = 70;
        FillBlanks(e.Code);
    }
    // The two PTT-ID entries keep their values.

    TwoToneSettings& t = data.Settings.TwoTone;
    for (TwoToneEntry& e : t.Entries) {  // the names stay
        e.EmptyFlag = 1;
        // Every 2-tone entry is emptied first, then only entry 1 is put in use with the header's
        // decode counts and frequencies, so index 0 stays empty.
        e.Count1 = {0, 0};
        e.Count2 = {0, 0};
        e.Fre1 = {0, 0};
        e.Fre2 = {0, 0};
    }
    TwoToneEntry& first = t.Entries[1];
    first.EmptyFlag = 0;
    first.Count1 = HighFirstBytes(14920);
    first.Count2 = HighFirstBytes(5172);
    first.Fre1 = HighFirstBytes(3217);
    first.Fre2 = HighFirstBytes(9281);
}

void DefaultOptionRecord(OptionRecord& o) {
    for (std::int16_t* v :
         {&o.Opt1702, &o.Opt1703, &o.Opt1704, &o.Opt1705, &o.Opt1707, &o.Opt1702Sub,
          &o.Opt1709, &o.Opt1710, &o.Opt1711, &o.Opt1712, &o.Opt1713, &o.Opt1714,
          &o.Opt1716, &o.TailToneElimination, &o.BusyLock, &o.FunctionOperation,
          &o.InternalFunctionOperation, &o.InitialiseKeys, &o.Opt1718, &o.Opt1719,
          &o.Opt1706, &o.Opt1708, &o.Opt1715}) {
        *v = 0;
    }
    o.PowerOnPasswordOn = 0;
    // The power-on password is switched off and emptied, and the message starts as "Welcome".
    FillEmptyText(o.PowerOnPassword);
    SetFixedText(o.PowerOnMessage, "Welcome");
}

void DefaultScanBlock(ScanSettings& s) {
    // Value-initialising the whole block zeroes every field, then only the two look-back times are
    // set to 5.
    s = ScanSettings{};
    s.LookBackTimeA = 5;
    s.LookBackTimeB = 5;
}

void DefaultAlertBlock(AlertSettings& a) {
    // The same pattern: all fields zero, then a pre-alert time of 1 and a lone-worker time of 5.
    a = AlertSettings{};
    a.PreAlertTime = 1;
    a.LoneWorkerTime = 5;
}

void ClearCommBook(CommBook& book) {
    for (std::size_t i = 0; i < book.size(); ++i) {
        // Each entry's Index is its position, so entry 5 gets Index 5, and its call ID and name
        // are emptied.
        book[i].Index = static_cast<std::int16_t>(i);
        FillEmptyText(book[i].CallId);
        FillEmptyText(book[i].Name);
    }
}

void SetAllDefaults(RadioData& data) {
    SettingsRecord& s = data.Settings;
    ClearHeaderBytes(s.KeyFunctions);
    DefaultDtmfSettings(s.Dtmf);
    DefaultTwoToneHeader(s.TwoTone);
    DefaultSignalling(data);
    DefaultOptionRecord(s.Options);
    DefaultScanBlock(s.Scan);
    DefaultAlertBlock(s.Alert);
    // The communication book is part of the RadioData, so a new data set starts with an empty
    // book.
    ClearCommBook(data.CommBook);
}

}  // namespace k26
