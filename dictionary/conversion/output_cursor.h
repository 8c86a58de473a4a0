#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "dictionary/utf8.h"

namespace zivaro {

// Writes onto the end of a string through a cursor, into room made ahead for
// a whole run of characters: a piece then costs no look at the string's
// capacity, and a short one is one fixed-size copy.
class OutputCursor {
public:
    // Bytes a short piece's source must be readable for, and its copy may
    // write, from its start.
    static constexpr std::size_t kShortCopy = 16;

    // Room for `room` bytes, counting those a short copy writes past its piece.
    OutputCursor(std::string& out, std::size_t room) : out_(out)
    {
        const std::size_t written = out_.size();
        out_.resize(written + room);
        next_ = out_.data() + written;
    }
    // The string ends where the cursor stands.
    ~OutputCursor() { out_.resize(static_cast<std::size_t>(next_ - out_.data())); }
    OutputCursor(const OutputCursor&) = delete;
    OutputCursor& operator=(const OutputCursor&) = delete;

    void put(char c) { *next_++ = c; }
    void put(std::string_view bytes)
    {
        std::memcpy(next_, bytes.data(), bytes.size());
        next_ += bytes.size();
    }
    // A piece readable kShortCopy bytes from its start, with room for as many.
    void put_short(std::string_view bytes)
    {
        if (bytes.size() <= kShortCopy) {
            std::memcpy(next_, bytes.data(), kShortCopy);
        } else {
            std::memcpy(next_, bytes.data(), bytes.size());
        }
        next_ += bytes.size();
    }
    void put_code_point(char32_t c) { next_ += utf8::write_code_point(next_, c); }
    // A piece of any length, `counted` bytes of room having been counted for
    // it: a longer one makes the rest.
    void put_counted(std::string_view bytes, std::size_t counted)
    {
        if (bytes.size() > counted) add_room(bytes.size() - counted);
        put(bytes);
    }

private:
    void add_room(std::size_t bytes)
    {
        const auto written = static_cast<std::size_t>(next_ - out_.data());
        out_.resize(out_.size() + bytes);
        next_ = out_.data() + written;
    }

    std::string& out_;
    char* next_;
};

}  // namespace zivaro
