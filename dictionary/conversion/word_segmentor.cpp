#include "dictionary/conversion/word_segmentor.h"

#include <algorithm>
#include <array>

#include "dictionary/bmp_unit_set.h"
#include "dictionary/utf16.h"

namespace zivaro {
namespace {

// A stretch of text that words chain through without a break is cut here, so
// that memory stays bounded; real text breaks far sooner.
constexpr std::size_t kLongestStretch = 1 << 12;
// Word lengths are kept as bits of one word.
constexpr std::size_t kLongestWordKept = 31;
constexpr std::uint32_t kUserWord = WordSegmentor::Segment::kUserWord;

// The verbs a 来 or 去 completes into a direction: 说出来, 跳下去.
constexpr std::u16string_view kDirectionVerbs = u"上下进出回过起开";

// The adverbs of degree that make a 长 after them the adjective: 很长, 多长,
// 非常长, 这么长 (by their last character).
constexpr std::u16string_view kDegreeAdverbs = u"很太多最更真好挺别常么越";

// The verbs a 为 after them makes 'become' or 'as' (wéi): 转化为, 改编为.
constexpr std::u16string_view kBecomingVerbs = u"成化变作视称分改选评列定译编";

// Single characters before 过去, 下来 and the like that are no verb.
constexpr std::u16string_view kNotVerbs = u"在从到向往的";

// The numerals a 行 after them counts lines of (háng): 三行, 几行.
constexpr std::u16string_view kNumerals = u"二三四五六七八九十两几";

// How far back the 以 of 以…为… (or 把, 将) is looked for, and what ends the
// look: a clause's end. 以 in 可以, 所以, 以后 and the like is no such 以.
constexpr std::size_t kClauseLookBack = 16;
constexpr std::u16string_view kClauseEnds = u"，。；！？：、,;!?:";
constexpr std::u16string_view kNotYiWeiBefore = u"可所难足加予得";
constexpr std::u16string_view kNotYiWeiAfter = u"后前来上下外内及便免致为";

// Surnames that read otherwise than their character alone, with their
// reading; a name shows by 姓 before it or a title after it: 姓单, 覃女士.
constexpr std::u16string_view kSurnames = u"覃单曾解仇区朴查盖乐翟缪召种";
constexpr std::array<std::string_view, kSurnames.size()> kSurnameReadings = {"qin2",  "shan4", "zeng1", "xie4",  "qiu2",
                                                                             "ou1",   "piao2", "zha1",  "ge3",   "yue4",
                                                                             "zhai2", "miao4", "shao4", "chong2"};
constexpr std::array<std::u16string_view, 16> kTitles = {u"先生", u"女士", u"老师", u"教授", u"同学", u"师傅",
                                                         u"医生", u"经理", u"主任", u"书记", u"局长", u"校长",
                                                         u"太太", u"小姐", u"某",   u"氏"};

constexpr bool is_in(std::u16string_view set, char16_t c)
{
    return set.find(c) != std::u16string_view::npos;
}

// The characters whose reading the segments around them decide.
constexpr std::u16string_view kReadByContext = u"过来去地长为行";

constexpr bool reads_by_context(char16_t c)
{
    return is_in(kReadByContext, c) || is_in(kSurnames, c);
}

// One bit per code unit, set for the units that end a run of plain
// characters or need a closer look: those characters and the first halves of
// surrogate pairs. Small enough to stay in the fastest cache.
constexpr BmpUnitSet kRunStops = [] {
    BmpUnitSet stops;
    for (std::uint32_t unit = 0xD800; unit < 0xDC00; ++unit) stops.add(static_cast<char16_t>(unit));
    for (char16_t c : kReadByContext) stops.add(c);
    for (char16_t c : kSurnames) stops.add(c);
    return stops;
}();

constexpr bool stops_run(char16_t unit)
{
    return kRunStops.contains(unit);
}

}  // namespace

WordSegmentor::WordSegmentor(const PinyinData& data, const UserWords* user_words, bool finds_words)
    : data_(data), user_words_(user_words != nullptr && !user_words->empty() ? user_words : nullptr),
      finds_words_(finds_words), cut_(data),
      lookahead_(std::clamp<std::size_t>(
          std::max(data.longest_word(), user_words_ != nullptr ? user_words_->longest_word() : 0), 2,
          kLongestWordKept)),
      context_{.guo_neutral = data.reading_id("guo5"),
               .lai_neutral = data.reading_id("lai5"),
               .qu_neutral = data.reading_id("qu5"),
               .de_neutral = data.reading_id("de5"),
               .di_falling = data.reading_id("di4"),
               .chang_rising = data.reading_id("chang2"),
               .wei_rising = data.reading_id("wei2"),
               .hang_rising = data.reading_id("hang2")}
{
    for (std::size_t k = 0; k < kSurnames.size(); ++k) surname_readings_[k] = data.reading_id(kSurnameReadings[k]);
}

void WordSegmentor::feed(std::u16string_view units)
{
    if (line_ended_) clear_settled();
    pending_.append(units);
    scan(false);
}

void WordSegmentor::end_line()
{
    if (line_ended_) clear_settled();
    scan(true);
    if (start_ < pending_.size()) settle(pending_.size());
    neighbours_ = {};
    line_ended_ = true;
}

void WordSegmentor::clear_settled()
{
    segment_count_ = 0;
    line_ended_ = false;
    if (start_ == 0) return;
    pending_.erase(0, start_);
    // The words found at settled positions are no longer needed; those of
    // the positions scanned but not settled move to the front.
    const std::uint32_t dropped = start_ < scanned_ ? words_at_[start_].first : static_cast<std::uint32_t>(found_.size());
    found_.erase(found_.begin(), found_.begin() + dropped);
    for (std::size_t position = start_; position < scanned_; ++position) {
        words_at_[position - start_] = {words_at_[position].first - dropped, words_at_[position].count};
    }
    scanned_ -= start_;
    reach_ -= start_;
    start_ = 0;
}

// A surrogate pair is one character of two units. Positions are only looked
// at with the unit after them in view, or at the end of the line.
std::size_t WordSegmentor::unit_length(std::size_t position) const
{
    return utf16::is_high_surrogate(pending_[position]) && position + 1 < pending_.size() &&
                   utf16::is_low_surrogate(pending_[position + 1])
               ? 2
               : 1;
}

// Finds the words that start at each position whose units are all in view,
// and settles the text up to each place no word spans.
void WordSegmentor::scan(bool line_complete)
{
    if (!finds_words_) {
        if (user_words_ != nullptr) {
            settle_user_words(line_complete);
        } else {
            settle_units_alone(line_complete);
        }
        return;
    }
    const std::size_t size = pending_.size();
    const std::size_t limit = line_complete ? size : (size >= lookahead_ ? size - (lookahead_ - 1) : 0);
    // Only entries of positions that words start at are ever read, so the
    // table only grows and is never cleared.
    if (words_at_.size() < size) words_at_.resize(std::max(size, 2 * words_at_.size()));
    const std::u16string_view text(pending_);
    while (scanned_ < limit) {
        // Most positions of running text begin a word: those go straight to
        // the search for words.
        const bool table_word_may_begin =
            scanned_ + 1 < size && data_.may_begin_word(pending_[scanned_], pending_[scanned_ + 1]);
        const bool may_begin_word =
            table_word_may_begin || (user_words_ != nullptr && user_words_->may_begin_word(pending_[scanned_]));
        if (scanned_ == start_ && !may_begin_word) {
            // Characters that begin no word, with no word running through
            // them, stand alone: settled a run at a time without a cut.
            const std::size_t run = plain_run_end(scanned_, limit);
            if (run > scanned_) {
                settle_alone(scanned_, run - scanned_);
                remember_plain_run(scanned_, run);
                start_ = scanned_ = reach_ = run;
                continue;
            }
        }
        const std::size_t position = scanned_;
        const std::size_t units = unit_length(position);
        std::size_t longest = units;
        const auto first = static_cast<std::uint32_t>(found_.size());
        if (table_word_may_begin) {
            data_.for_each_word_past_filter(text.substr(position), [&](std::size_t length, std::uint32_t word) {
                if (length <= kLongestWordKept) {
                    found_.push_back({word, static_cast<std::uint16_t>(length), data_.word_cost(word)});
                    longest = length;
                }
            });
        }
        if (may_begin_word && user_words_ != nullptr) {
            find_user_words(text.substr(position), first);
            if (found_.size() > first) longest = std::max<std::size_t>(longest, found_.back().length);
        }
        const auto count = static_cast<std::uint32_t>(found_.size()) - first;
        if (count == 0 && start_ == position) {
            settle_character(position, units);
            start_ = scanned_ = reach_ = position + units;
            continue;
        }
        words_at_[position] = {first, count};
        if (units == 2) words_at_[position + 1] = {first + count, 0};
        reach_ = std::max(reach_, position + longest);
        scanned_ = position + units;
        if (reach_ <= scanned_ || scanned_ - start_ >= kLongestStretch) {
            settle(scanned_);
            reach_ = scanned_;
        }
    }
}

// Everything in view stands alone, but a high surrogate at the end, which
// waits for the unit it may pair with.
void WordSegmentor::settle_units_alone(bool line_complete)
{
    std::size_t end = pending_.size();
    if (!line_complete && end > start_ && utf16::is_high_surrogate(pending_[end - 1])) --end;
    if (end > start_) settle_alone(start_, end - start_);
    start_ = scanned_ = reach_ = end;
}

// Character by character the user's words still win over the readings of
// their characters: the longest one found at a position is taken, and every
// other unit stands alone.
void WordSegmentor::settle_user_words(bool line_complete)
{
    const std::size_t size = pending_.size();
    const std::size_t limit = line_complete ? size : (size >= lookahead_ ? size - (lookahead_ - 1) : 0);
    const std::u16string_view text(pending_);
    while (start_ < limit) {
        std::size_t longest = 0;
        std::uint32_t found = 0;
        if (user_words_->may_begin_word(pending_[start_])) {
            user_words_->for_each_word_at(text.substr(start_), [&](std::size_t length, std::uint32_t word) {
                if (length <= kLongestWordKept && length > longest) {
                    longest = length;
                    found = word;
                }
            });
        }
        if (longest != 0) {
            settle_word(start_, longest, kUserWord | found);
            start_ += longest;
        } else {
            const std::size_t units = unit_length(start_);
            settle_alone(start_, units);
            remember_segment(start_, units, 1);
            start_ += units;
        }
    }
    scanned_ = reach_ = start_;
}

// The end of the run of characters from `position` on that surely begin no
// word and read no differently by context; a surrogate pair is never parted.
std::size_t WordSegmentor::plain_run_end(std::size_t position, std::size_t limit) const
{
    if (pending_.empty()) return position;
    const char16_t* units = pending_.data();
    // Whether a word begins at a position is seen with the unit after it.
    const std::size_t last = std::min(limit, pending_.size() - 1);
    while (position < last) {
        const char16_t unit = units[position];
        if (stops_run(unit)) {
            if (!utf16::is_high_surrogate(unit)) break;
            position += utf16::is_low_surrogate(units[position + 1]) ? 2 : 1;
            continue;
        }
        if (data_.may_begin_word(unit, units[position + 1]) || data_.text_reading(unit) != PinyinData::kNoReading ||
            (user_words_ != nullptr && user_words_->may_begin_word(unit))) {
            break;
        }
        ++position;
    }
    return position;
}

// Remembers the last characters of a run of lone characters, as each would
// have been remembered alone.
void WordSegmentor::remember_plain_run(std::size_t from, std::size_t to)
{
    std::size_t last = to - 1;
    if (last > from && utf16::is_low_surrogate(pending_[last]) && utf16::is_high_surrogate(pending_[last - 1])) --last;
    if (last > from) {
        std::size_t before = last - 1;
        if (before > from && utf16::is_low_surrogate(pending_[before]) &&
            utf16::is_high_surrogate(pending_[before - 1])) {
            --before;
        }
        remember_segment(before, last - before, 1);
    }
    remember_segment(last, to - last, 1);
}

// Cuts [start_, end) into its most probable segments and settles them.
void WordSegmentor::settle(std::size_t end)
{
    const std::size_t size = end - start_;
    if (settle_lone_word(end)) return;
    const auto choice =
        cut_.cut(std::u16string_view(pending_).substr(start_, size), words_at_.data() + start_, found_.data());
    for (std::size_t k = 0; k < size;) {
        const std::size_t position = start_ + k;
        const std::size_t length = choice[k];
        const auto words = std::span(found_).subspan(words_at_[position].first, words_at_[position].count);
        const auto word = std::find_if(words.begin(), words.end(),
                                       [&](const MostProbableCut::FoundWord& w) { return w.length == length; });
        if (word != words.end()) {
            settle_word(position, length, word->word);
        } else {
            settle_character(position, length);
        }
        k += length;
    }
    start_ = end;
}

// Most stretches of running text are one word and nothing else: the cut
// then only weighs the word against its characters apart (a tie going to the
// word, the longer first segment). False, settling nothing, for any other
// stretch.
bool WordSegmentor::settle_lone_word(std::size_t end)
{
    const MostProbableCut::WordsAt at = words_at_[start_];
    if (at.count != 1 || found_[at.first].length != end - start_) return false;
    std::uint32_t apart = 0;
    for (std::size_t position = start_; position < end; ++position) {
        const char16_t unit = pending_[position];
        if (utf16::is_high_surrogate(unit) || utf16::is_low_surrogate(unit) ||
            (position > start_ && words_at_[position].count != 0)) {
            return false;
        }
        apart += data_.character_cost(unit);
    }
    const MostProbableCut::FoundWord word = found_[at.first];
    if (word.cost <= apart) {
        settle_word(start_, word.length, word.word);
    } else {
        for (std::size_t position = start_; position < end; ++position) settle_character(position, 1);
    }
    start_ = end;
    return true;
}

// The user's words found where `text` begins join the phrase table's found
// from `first` on, shortest first, costing nothing; one as long as a word of
// the table takes its place. Both run shortest first, so that each is merged
// in from where the one before went.
void WordSegmentor::find_user_words(std::u16string_view text, std::uint32_t first)
{
    std::size_t from = first;
    user_words_->for_each_word_at(text.substr(0, kLongestWordKept), [&](std::size_t length, std::uint32_t word) {
        const MostProbableCut::FoundWord user{kUserWord | word, static_cast<std::uint16_t>(length), 0};
        const auto at = std::find_if(found_.begin() + static_cast<std::ptrdiff_t>(from), found_.end(),
                                     [&](const MostProbableCut::FoundWord& w) { return w.length >= length; });
        from = static_cast<std::size_t>(at - found_.begin()) + 1;
        if (at != found_.end() && at->length == length) {
            *at = user;
        } else {
            found_.insert(at, user);
        }
    });
}

void WordSegmentor::settle_word(std::size_t position, std::size_t length, std::uint32_t id)
{
    const std::u16string_view word = std::u16string_view(pending_).substr(position, length);
    const std::span<const ReadingId> readings =
        (id & kUserWord) != 0 ? user_words_->readings(id & ~kUserWord) : data_.word_readings(id);
    if (readings.size() != length) {
        // A damaged entry: its characters are read alone.
        for (std::size_t k = 0; k < length; ++k) settle_character(position + k, 1);
        return;
    }
    const bool direction = completes_direction(word);
    add_segment({.kind = Segment::Kind::Word,
                 .last_replaced = direction,
                 .reading = !direction         ? PinyinData::kNoReading
                            : word[1] == u'来' ? context_.lai_neutral
                                               : context_.qu_neutral,
                 .word = id,
                 .position = position,
                 .units = length,
                 .readings = readings.data()});
    remember_segment(position, length, length);
}

void WordSegmentor::settle_character(std::size_t position, std::size_t units)
{
    if (units == 1) {
        ReadingId reading = reading_by_context(position);
        if (reading == PinyinData::kNoReading) reading = data_.text_reading(pending_[position]);
        if (reading != PinyinData::kNoReading) {
            add_segment({.kind = Segment::Kind::Character,
                         .last_replaced = false,
                         .reading = reading,
                         .word = 0,
                         .position = position,
                         .units = 1,
                         .readings = nullptr});
            remember_segment(position, units, 1);
            return;
        }
    }
    settle_alone(position, units);
    remember_segment(position, units, 1);
}

// Units that take their own items join the run of such units just before.
void WordSegmentor::settle_alone(std::size_t position, std::size_t units)
{
    if (segment_count_ != 0) {
        Segment& last = segments_[segment_count_ - 1];
        if (last.kind == Segment::Kind::Alone && last.position + last.units == position) {
            last.units += units;
            return;
        }
    }
    add_segment({.kind = Segment::Kind::Alone,
                 .last_replaced = false,
                 .reading = PinyinData::kNoReading,
                 .word = 0,
                 .position = position,
                 .units = units,
                 .readings = nullptr});
}

std::vector<WordSegmentor::Decided> WordSegmentor::decided() const
{
    std::vector<Decided> decided;
    for (const Segment& segment : segments()) {
        if (segment.kind == Segment::Kind::Character) decided.push_back({segment.position, segment.reading});
        if (segment.kind != Segment::Kind::Word) continue;
        for (std::size_t k = 0; k < segment.units; ++k) {
            decided.push_back({segment.position + k, segment.readings[k]});
        }
        if (segment.last_replaced) decided.back().reading = segment.reading;
    }
    return decided;
}

// The reading the segment before gives 过, 来, 去, 地, 长, 为 or 行 at
// `position`, or kNoReading where the character reads as it does alone.
WordSegmentor::ReadingId WordSegmentor::reading_by_context(std::size_t position) const
{
    const char16_t character = pending_[position];
    const Neighbours& before = neighbours_;
    // The run stops hold every character read by context: a cheap first test.
    if (!stops_run(character) || !reads_by_context(character) || data_.ranked_readings(character).empty()) {
        return PinyinData::kNoReading;
    }
    if (const std::size_t surname = kSurnames.find(character); surname != std::u16string_view::npos) {
        return starts_name(position) ? surname_readings_[surname] : PinyinData::kNoReading;
    }
    if (!before.any) return PinyinData::kNoReading;
    switch (character) {
    case u'过':  // after a verb it marks an experience: 去过, 见过
        return before.characters == 1 && before.single != 0 && !data_.ranked_readings(before.single).empty()
                   ? context_.guo_neutral
                   : PinyinData::kNoReading;
    case u'来':
    case u'去':
        // 一起 'together' ends in 起 but is no verb: 一起去, 一起来.
        if (!is_in(kDirectionVerbs, before.last) || (before.characters == 2 && before.first == u'一')) {
            return PinyinData::kNoReading;
        }
        return character == u'来' ? context_.lai_neutral : context_.qu_neutral;
    case u'长':  // after an adverb of degree it is the adjective 'long': 很长, 多长
        return kDegreeAdverbs.find(before.last) != std::u16string_view::npos ? context_.chang_rising
                                                                             : PinyinData::kNoReading;
    case u'地':  // after an adverb (认真地, 静静地) it is the particle, else the ground
        return before.characters >= 2 || (before.single != 0 && before.single == before.single_before)
                   ? context_.de_neutral
                   : context_.di_falling;
    case u'为':
        return is_in(kBecomingVerbs, before.last) || frames_wei_in_clause(position) ? context_.wei_rising
                                                                                    : PinyinData::kNoReading;
    case u'行':  // a measure word after a numeral: 三行字
        return before.characters == 1 && is_in(kNumerals, before.single) ? context_.hang_rising
                                                                         : PinyinData::kNoReading;
    default: return PinyinData::kNoReading;
    }
}

// Whether `word` is a direction (下去, 出来, 过来) that completes the verb
// just before it, where its 来 or 去 is neutral: 跳下去, 走过来. After a
// preposition or 的 it is a word of its own: 在过去, 的过去.
bool WordSegmentor::completes_direction(std::u16string_view word) const
{
    const Neighbours& before = neighbours_;
    return word.size() == 2 && (word[1] == u'来' || word[1] == u'去') && is_in(kDirectionVerbs, word[0]) &&
           before.characters == 1 && before.single != 0 && !is_in(kNotVerbs, before.single) &&
           !data_.ranked_readings(before.single).empty();
}

// Whether the character at `position` is a surname: 姓 before it, or a
// title after it.
bool WordSegmentor::starts_name(std::size_t position) const
{
    if (neighbours_.single == u'姓') return true;
    const std::u16string_view after = std::u16string_view(pending_).substr(position + 1);
    return std::any_of(kTitles.begin(), kTitles.end(),
                       [&](std::u16string_view title) { return after.starts_with(title); });
}

// Whether a 以, 把 or 将 stands earlier in the clause, as in 以水为本,
// 把水加热为蒸汽.
bool WordSegmentor::frames_wei_in_clause(std::size_t position) const
{
    const std::size_t first = position > kClauseLookBack ? position - kClauseLookBack : 0;
    for (std::size_t k = position; k-- > first;) {
        const char16_t c = pending_[k];
        if (is_in(kClauseEnds, c)) return false;
        const char16_t previous = k > 0 ? pending_[k - 1] : 0;
        const char16_t next = pending_[k + 1];
        if ((c == u'以' && !is_in(kNotYiWeiBefore, previous) && !is_in(kNotYiWeiAfter, next)) ||
            (c == u'把' && !is_in(kNumerals, previous) && previous != u'一') ||
            (c == u'将' && !is_in(u"即必终", previous) && !is_in(u"来军领近要", next))) {
            return true;
        }
    }
    return false;
}

void WordSegmentor::remember_segment(std::size_t position, std::size_t units, std::size_t characters)
{
    neighbours_.any = true;
    neighbours_.characters = characters;
    neighbours_.first = pending_[position];
    neighbours_.last = pending_[position + units - 1];
    neighbours_.single_before = neighbours_.single;
    neighbours_.single = characters == 1 && units == 1 ? pending_[position] : 0;
}

}  // namespace zivaro
