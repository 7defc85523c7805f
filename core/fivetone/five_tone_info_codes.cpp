/*
 * Converts an information code to the values of its dialog controls and back, and checks all the
 * codes together. The response count from InfoFunctionRuleOf limits which stored response the list
 * can show. StoreInfoCode compares the controls with a fresh ShowInfoCodeControls of the stored
 * code, so only edited digits or names are rewritten.
 */
#include "core/fivetone/five_tone_info_codes.h"

#include <string_view>

#include "core/fivetone/five_tone_code_list.h"

namespace k26 {
namespace {

constexpr std::size_t kCodeDigits = 12;

// The first Length characters of the code field (the whole field when the
// length is larger).
std::string_view Digits(const FiveToneCode& c) {
    // Capped at 12 characters: a Length of 20 still gives 12 characters, and a Length of 0 gives
    // an empty view.
    const std::size_t n = std::min<std::size_t>(c.Length, kCodeDigits);
    return std::string_view(c.Code.data(), n);
}

bool IsKillStunWake(int f) { return f == kInfoFunctionKill || f == kInfoFunctionStun || f == kInfoFunctionWake; }

}  // namespace

InfoFunctionRule InfoFunctionRuleOf(int function) {
    InfoFunctionRule r;
    switch (function) {
        case 0: r.NameEnabled = false; r.NameEmptied = true; break;
        case 1: r.ResponseCount = 2; r.SelectResponse = 0; break;
        case 2: r.SelectResponse = 0; r.ResponseEnabled = false; break;
        case kInfoFunctionKill:
        case kInfoFunctionStun:
        case kInfoFunctionWake: r.SelectResponse = 2; r.ResponseEnabled = false; break;
        case 6:
            r.SelectResponse = 0;
            r.ResponseEnabled = false;
            r.NameEnabled = false;
            r.NameEmptied = true;
            break;
        default: break;  // a stored function without an item: nothing locked
    }
    return r;
}

InfoCodeControls ShowInfoCodeControls(const FiveToneCode& code) {
    InfoCodeControls c;
    c.Function = code.DecodeFunction < kInfoFunctionCount ? code.DecodeFunction : -1;
    const int responses = InfoFunctionRuleOf(c.Function).ResponseCount;
    // Function 1 offers two responses, so a stored response 2 there shows as -1. An unknown
    // function (-1) takes the default count of 3.
    c.Response = code.DecodeResponse < responses ? code.DecodeResponse : -1;
    c.Code = std::string(Digits(code));
    if (code.DecodeFunction != 0 && code.DecodeFunction != 6) c.Name = TrimAtNull(code.Name);
    return c;
}

void StoreInfoCode(FiveToneCode& code, const InfoCodeControls& controls) {
    const InfoCodeControls shown = ShowInfoCodeControls(code);
    FiveToneCode c = code;
    if (controls.Function >= 0) c.DecodeFunction = static_cast<std::uint8_t>(controls.Function);
    if (controls.Response >= 0) c.DecodeResponse = static_cast<std::uint8_t>(controls.Response);
    // Only a changed code box rewrites the digits. The new Length is the text's size, capped at
    // 12.
    if (controls.Code != shown.Code) {
        SetFixedText(c.Code, controls.Code);
        c.Length = static_cast<std::uint8_t>(std::min(controls.Code.size(), kCodeDigits));
    }
    if (controls.Name != shown.Name) SetFixedText(c.Name, TrimAtNull(controls.Name));
    code = c;
}

InfoCodeCheck CheckInfoKillStunWaken(const OneBasedArray<FiveToneCode, kFiveToneInfoCodeCount>& codes) {
    InfoCodeCheck r;
    bool killOrStun = false;
    bool wake = false;
    // Each kill, stun or wake code is compared with every code of another function. Digits
    // compares only the first Length characters, so two codes with Length 0 and different
    // functions collide when one of them is kill, stun or wake.
    for (const FiveToneCode& a : codes) {
        const int fa = a.DecodeFunction;
        if (fa == kInfoFunctionKill || fa == kInfoFunctionStun) killOrStun = true;
        if (fa == kInfoFunctionWake) wake = true;
        if (!IsKillStunWake(fa)) continue;
        for (const FiveToneCode& b : codes)
            if (b.DecodeFunction != fa && Digits(b) == Digits(a)) r.Collision = true;
    }
    r.KillWithoutWake = killOrStun && !wake;
    return r;
}

}  // namespace k26
