#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zivaro {

// A dictionary text together with the positions of every code unit in it, so
// that finding a character costs only its own occurrences, not a scan of the
// whole text. Positions count from 0. The text never changes after construction.
class IndexedText {
public:
    IndexedText() = default;
    explicit IndexedText(std::u16string text);
    IndexedText(IndexedText&&) noexcept = default;
    IndexedText& operator=(IndexedText&&) noexcept = default;

    const std::u16string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

    // Positions of one code unit, ascending.
    std::span<const std::uint32_t> positions_of(char16_t unit) const;

    // The first occurrence of `needle` that starts at or after `from`; nothing
    // when there is none or the needle is empty.
    std::optional<std::size_t> find(std::u16string_view needle, std::size_t from = 0) const;

    // The last occurrence of `unit` before `pos` (strictly).
    std::optional<std::size_t> last_before(char16_t unit, std::size_t pos) const;

    // The first occurrence of `unit` at or after `pos`.
    std::optional<std::size_t> first_from(char16_t unit, std::size_t pos) const;

private:
    std::u16string text_;
    // Every position, sorted by the code unit found there and then by position;
    // `bucket_starts_` tells where the units of each high byte begin.
    std::unique_ptr<std::uint32_t[]> positions_;  // left uninitialised until sorted into
    std::vector<std::uint32_t> bucket_starts_;    // 257 entries once built
};

}  // namespace zivaro
