#include "dictionary/lookups/code_form.h"

#include <algorithm>
#include <cstddef>

namespace zivaro {

namespace {

// The longest syllable of Mandarin, zhuang and shuang, has six letters.
constexpr std::size_t kLongestSyllable = 6;
constexpr int kQuweiRows = 94;

bool is_digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

bool is_wubi_code(std::u16string_view code)
{
    return !code.empty() && code.size() <= 4 &&
           std::all_of(code.begin(), code.end(), [](char16_t key) { return key >= u'a' && key <= u'y'; });
}

std::optional<std::u16string> typed_wubi_code(std::u16string_view code)
{
    std::u16string lower(code);
    for (char16_t& c : lower) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    if (!is_wubi_code(lower)) return std::nullopt;
    return lower;
}

std::optional<TypedSyllable> typed_syllable(std::u16string_view code)
{
    TypedSyllable typed;
    if (!code.empty() && code.back() >= u'1' && code.back() <= u'5') {
        typed.tone = code.back() - u'0';
        code.remove_suffix(1);
    }
    for (std::size_t k = 0; k < code.size(); ++k) {
        char16_t c = code[k];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c == u'ü' || c == u'Ü') c = u'v';
        if (c == u'u' && k + 1 < code.size() && code[k + 1] == u':') {
            c = u'v';
            ++k;
        }
        if (c < u'a' || c > u'z') return std::nullopt;
        typed.syllable += c;
    }
    if (typed.syllable.empty() || typed.syllable.size() > kLongestSyllable) return std::nullopt;
    return typed;
}

std::optional<int> typed_quwei(std::u16string_view code)
{
    if (code.size() != 4 || !std::all_of(code.begin(), code.end(), is_digit)) return std::nullopt;
    const int area = (code[0] - u'0') * 10 + (code[1] - u'0');
    const int position = (code[2] - u'0') * 10 + (code[3] - u'0');
    if (area < 1 || area > kQuweiRows || position < 1 || position > kQuweiRows) return std::nullopt;
    return area * 100 + position;
}

bool has_code_form(TypedCodeForm form, std::u16string_view code)
{
    switch (form) {
    case TypedCodeForm::Syllable: return typed_syllable(code).has_value();
    case TypedCodeForm::LetterCode: return typed_wubi_code(code).has_value();
    case TypedCodeForm::QuweiDigits: return typed_quwei(code).has_value();
    }
    return false;
}

}  // namespace zivaro
