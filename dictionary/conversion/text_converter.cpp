#include "dictionary/conversion/text_converter.h"

#include <algorithm>
#include <cstring>

#include "dictionary/utf16.h"

namespace zivaro {

namespace {

// Where the first CR or LF stands; npos for none.
std::size_t line_break_in(std::u16string_view text)
{
    const auto at = std::find_if(text.begin(), text.end(), [](char16_t u) { return u == u'\r' || u == u'\n'; });
    return at == text.end() ? std::u16string_view::npos : static_cast<std::size_t>(at - text.begin());
}

}  // namespace

TextConverter::TextConverter(const Dictionary& dictionary, const ConversionOptions& options)
    : items_(dictionary, options.normalized(dictionary).read, options.layout.keep_non_chinese)
{
    const ConversionOptions normalized = options.normalized(dictionary);
    // The forms take their lines from the segmentor even character by
    // character, when it looks up only the user's words.
    const bool user_words = normalized.segment.user_words && !normalized.segment.user_words->empty();
    if (normalized.segment.by_words || normalized.writes_forms() || user_words) {
        words_.emplace(dictionary.pinyin_data(), normalized.segment.user_words.get(), normalized.segment.by_words);
    }
    if (normalized.writes_forms()) forms_.emplace(dictionary, normalized, items_);
}

void TextConverter::clear_output()
{
    if (forms_) {
        forms_->clear_output();
    } else {
        out_.clear();
    }
}

void TextConverter::swap_output(OutputBuffer& other)
{
    other.clear();
    if (forms_) {
        forms_->swap_output(other);
    } else {
        out_.swap(other);
    }
}

// A kept character joins the run of kept characters before it; anything else
// first ends that run with its space.
void TextConverter::put_character(char32_t character, std::size_t units_left)
{
    const ItemCache::Encoded item = items_.item(character);
    if (!item.kept) close_kept_run();
    put_bytes(item.bytes, units_left);
    in_kept_run_ = item.kept;
}

void TextConverter::put_bytes(std::string_view bytes, std::size_t units_left)
{
    // Keep the room the fast path counts on for the units still to come.
    put_copy(bytes.data(), bytes.size(), bytes.size(), bytes.size() + 1 + units_left * sizeof(ItemCache::Slot));
}

// Copies `copied` bytes and keeps the first `kept` of them, with room for
// `room`: a fixed-size copy of a padded slot is one move whatever it holds.
void TextConverter::put_copy(const void* source, std::size_t copied, std::size_t kept, std::size_t room)
{
    out_.reserve(room);
    char* const end = out_.end();
    std::memcpy(end, source, copied);
    out_.set_end(end + kept);
}

void TextConverter::put_reading(PinyinData::ReadingId reading)
{
    const ItemCache::Slot* slot = items_.reading_slot(reading);
    if (slot == nullptr) {
        put_bytes(items_.reading(reading), 0);
        return;
    }
    // Copies the whole slot, as for a character met before.
    put_copy(slot, sizeof *slot, slot->size, sizeof *slot);
}

void TextConverter::put_line_end(std::string_view line_end)
{
    close_kept_run();
    put_bytes(line_end, 0);
}

void TextConverter::close_kept_run()
{
    if (!in_kept_run_) return;
    in_kept_run_ = false;
    out_.append(" ");
}

void TextConverter::feed(std::u16string_view piece)
{
    if (words_) {
        feed_by_words(piece);
        return;
    }
    // Settle a held unit together with the first unit of this piece; that unit
    // may itself be held again (a run of CRs), so go on one unit at a time.
    while (held_ != 0 && !piece.empty()) {
        const char16_t pair[] = {held_, piece.front()};
        held_ = 0;
        convert_units(std::u16string_view(pair, 2));
        piece.remove_prefix(1);
    }
    convert_units(piece);
}

void TextConverter::convert_units(std::u16string_view units)
{
    out_.reserve((units.size() + 1) * sizeof(ItemCache::Slot));
    const std::size_t count = units.size();
    // A local cursor: stores through a char pointer could alias the members,
    // which would have them reloaded for every character.
    char* next = out_.end();
    for (std::size_t i = 0; i < count;) {
        const ItemCache::Slot* item = in_kept_run_ ? nullptr : items_.known(units[i]);
        if (item != nullptr) {
            // Copies the whole slot; the bytes past the item are overwritten next.
            std::memcpy(next, item, sizeof *item);
            next += item->size;
            ++i;
        } else {
            out_.set_end(next);
            i += convert_unit(units, i);
            next = out_.end();
        }
    }
    out_.set_end(next);
}

// Everything but an item already met: line ends, spaces, surrogates and first
// meetings. Answers how many units it took.
std::size_t TextConverter::convert_unit(std::u16string_view units, std::size_t i)
{
    const char16_t u = units[i];
    const std::size_t units_left = units.size() - i - 1;
    if (u == u' ') {
        close_kept_run();
        return 1;
    }
    if (u == u'\n') {
        put_line_end("\n");
        return 1;
    }
    if (u == u'\r' || utf16::is_high_surrogate(u)) {
        if (units_left == 0) {
            held_ = u;  // what follows decides
            return 1;
        }
        if (u == u'\r' && units[i + 1] == u'\n') {
            put_line_end("\r\n");
            return 2;
        }
        if (u != u'\r' && utf16::is_low_surrogate(units[i + 1])) {
            put_character(utf16::code_point_at(units, i).value, units_left - 1);
            return 2;
        }
    }
    put_character(u, units_left);
    return 1;
}

// A lone CR or high surrogate held at the end of the units converted so far
// is a character of its own when no unit it pairs with follows.
void TextConverter::settle_held_unit()
{
    if (held_ == 0) return;
    const char16_t unit = held_;
    held_ = 0;
    put_character(unit, 0);
}

// By words the line's units go to the segmentor, and line ends settle the
// line; a CR is held when the piece ends with it, to see whether LF follows.
void TextConverter::feed_by_words(std::u16string_view piece)
{
    if (line_end_held_ && !piece.empty()) {
        line_end_held_ = false;
        if (piece.front() == u'\n') {
            end_line_by_words("\r\n");
            piece.remove_prefix(1);
        } else {
            feed_line_to_words(u"\r");
        }
    }
    while (!piece.empty()) {
        const std::size_t end = line_break_in(piece);
        feed_line_to_words(piece.substr(0, end));
        if (end == std::u16string_view::npos) return;
        if (piece[end] == u'\n') {
            end_line_by_words("\n");
            piece.remove_prefix(end + 1);
        } else if (end + 1 == piece.size()) {
            line_end_held_ = true;
            return;
        } else if (piece[end + 1] == u'\n') {
            end_line_by_words("\r\n");
            piece.remove_prefix(end + 2);
        } else {
            feed_line_to_words(u"\r");  // a lone CR is a character
            piece.remove_prefix(end + 1);
        }
    }
}

// Converts what the segmentor settled: words and characters of decided
// readings take those, every other unit its own item.
void TextConverter::feed_line_to_words(std::u16string_view units)
{
    if (!units.empty()) words_->feed(units);
    if (forms_) {
        put_forms();
        return;
    }
    const std::u16string_view settled = words_->settled_units();
    for (const WordSegmentor::Segment& segment : words_->segments()) {
        switch (segment.kind) {
        case WordSegmentor::Segment::Kind::Alone:
            // Settled units never part a surrogate pair, and a CR within a
            // line is never followed by LF: nothing held waits for more.
            convert_units(settled.substr(segment.position, segment.units));
            settle_held_unit();
            break;
        case WordSegmentor::Segment::Kind::Character:
            close_kept_run();
            put_reading(segment.reading);
            break;
        case WordSegmentor::Segment::Kind::Word: put_word(segment); break;
        }
    }
    words_->clear_settled();
}

void TextConverter::put_word(const WordSegmentor::Segment& word)
{
    close_kept_run();
    const std::span<const PinyinData::ReadingId> readings(word.readings, word.units);
    const std::string_view bytes = word.last_replaced ? std::string_view() : items_.word(word.word, readings);
    if (bytes.empty()) {
        for (const PinyinData::ReadingId reading : readings.first(readings.size() - 1)) put_reading(reading);
        put_reading(word.last_replaced ? word.reading : readings.back());
        return;
    }
    if (bytes.size() > ItemCache::kWordCopy) {
        put_bytes(bytes, 0);
        return;
    }
    put_copy(bytes.data(), ItemCache::kWordCopy, bytes.size(), ItemCache::kWordCopy);
}

void TextConverter::end_line_by_words(std::string_view line_end)
{
    words_->end_line();
    feed_line_to_words({});
    if (forms_) {
        forms_->end_line(line_end);
        put_forms();
        return;
    }
    put_line_end(line_end);
}

// Hands the settled units to the form writer, whose output is ours.
void TextConverter::put_forms()
{
    forms_->put(words_->settled_units(), words_->segments());
    words_->clear_settled();
}

void TextConverter::finish()
{
    if (words_) {
        if (line_end_held_) feed_line_to_words(u"\r");
        line_end_held_ = false;
        words_->end_line();
        feed_line_to_words({});
        if (forms_) {
            forms_->end_line({});
            put_forms();
        }
    } else {
        settle_held_unit();
    }
    close_kept_run();
}

}  // namespace zivaro
