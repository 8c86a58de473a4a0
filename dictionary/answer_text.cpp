#include "dictionary/answer_text.h"

#include "dictionary/special_answers.h"

namespace zivaro {

namespace {

template <class Value>
std::u16string_view outcome_text(const LookupAnswer<Value>& answer)
{
    switch (answer.outcome) {
    case AnswerOutcome::NotChinese: return kNotChinese;
    case AnswerOutcome::Missing: return kMissing;
    default: return {};
    }
}

std::u16string readings_text(const ReadingsAnswer& answer)
{
    if (!answer.found()) return std::u16string(outcome_text(answer));
    std::u16string text;
    for (const Reading& reading : answer.value) {
        for (std::size_t k = 0; k < reading.size(); ++k) text += (k > 0 ? u" " : u"") + reading[k];
        text += u"  ";
    }
    return text;
}

std::u16string codes_text(const CodesAnswer& answer)
{
    if (!answer.found()) return std::u16string(outcome_text(answer));
    std::u16string text;
    for (const std::u16string& code : answer.value) text += code + u" ";
    return text;
}

}  // namespace

std::u16string quwei_digits(int code)
{
    std::u16string digits = u"0000";
    for (std::size_t k = digits.size(); k-- > 0; code /= 10) digits[k] = static_cast<char16_t>(u'0' + code % 10);
    return digits;
}

std::u16string quwei_text(const QuweiAnswer& answer)
{
    if (!answer.found()) return std::u16string(outcome_text(answer));
    std::u16string text;
    for (int code : answer.value) text += (text.empty() ? u"" : u" ") + quwei_digits(code);
    return text;
}

std::u16string answer_text(const Dictionary& dictionary, LookupKind kind, std::u16string_view text)
{
    switch (answer_kind(kind).value) {
    case AnswerValue::Readings: return readings_text(dictionary.readings(text));
    case AnswerValue::Codes: return codes_text(dictionary.codes(kind, text));
    case AnswerValue::Quwei: return quwei_text(dictionary.quwei(text));
    }
    return {};
}

}  // namespace zivaro
