/*
 * Writes a numbered syllable in the reader's style. The zhuyin script comes before any tone style,
 * and text that does not end in a tone digit is returned unchanged.
 */
#include "dictionary/conversion/syllable_styler.h"

#include "dictionary/conversion/zhuyin.h"
#include "dictionary/tone_marks.h"
#include "dictionary/utf8.h"

namespace zivaro {

namespace {

bool has_tone_digit(std::string_view numbered)
{
    // Only the last byte is checked, and 5 counts as well (de5); "###" fails and is kept as it is.
    return !numbered.empty() && numbered.back() >= '1' && numbered.back() <= '5';
}

// ü is written v only beside tone digits, where the keyboard's letters rule.
std::string without_tone(std::string_view numbered)
{
    std::string bare;
    // Drops the tone digit that has_tone_digit found, so lv4 becomes lü.
    for (char c : numbered.substr(0, numbered.size() - 1)) {
        if (c == 'v') {
            bare += "ü";
        } else {
            bare.push_back(c);
        }
    }
    return bare;
}

}  // namespace

std::string SyllableStyler::styled(std::string_view numbered) const
{
    if (!has_tone_digit(numbered)) return std::string(numbered);
    if (script_ == ReadingScript::Zhuyin) {
        const std::u16string zhuyin = zhuyin_syllable(numbered);
        // When zhuyin_syllable gives nothing, the numbered text is returned unchanged.
        return zhuyin.empty() ? std::string(numbered) : utf8::encode(zhuyin);
    }
    switch (tones_) {
    case ToneStyle::Marks: return utf8::encode(mark_tones(utf8::decode(numbered)));
    case ToneStyle::Numbers: return std::string(numbered);
    case ToneStyle::None: return without_tone(numbered);
    }
    // Reached only for a ToneStyle outside the three handled above.
    return std::string(numbered);
}

}  // namespace zivaro
