#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "dictionary/utf8.h"

namespace zivaro {

// Bytes written run by run through cursors. The storage is zero-filled only
// as it grows, not for every run; a cursor writes into room made ahead for a
// whole run, so that a piece costs no look at the capacity and a short one is
// one fixed-size copy.
class OutputBuffer {
public:
    // Bytes a short piece's source must be readable for, and its copy may
    // write, from its start.
    static constexpr std::size_t kShortCopy = 16;

    class Cursor {
    public:
        // Room for `room` bytes, counting those a short copy writes past its piece.
        Cursor(OutputBuffer& out, std::size_t room) : out_(out), room_end_(out.size_ + room)
        {
            out_.make_room(room_end_);
            next_ = out_.storage_.data() + out_.size_;
        }
        // The bytes end where the cursor stands.
        ~Cursor() { out_.size_ = written(); }
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        void put(char c) { *next_++ = c; }
        void put(std::string_view bytes)
        {
            if (bytes.empty()) return;  // an empty view may hold no pointer, which memcpy must not get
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
        std::size_t written() const { return static_cast<std::size_t>(next_ - out_.storage_.data()); }
        void add_room(std::size_t bytes)
        {
            const std::size_t at = written();
            room_end_ += bytes;
            out_.make_room(room_end_);
            next_ = out_.storage_.data() + at;
        }

        OutputBuffer& out_;
        std::size_t room_end_;
        char* next_;
    };

    std::string_view bytes() const { return {storage_.data(), size_}; }
    void clear() { size_ = 0; }
    void append(std::string_view bytes) { Cursor(*this, bytes.size()).put(bytes); }

private:
    // Storage for at least `end` bytes, twice as much as before when it grows.
    void make_room(std::size_t end)
    {
        if (storage_.size() < end) storage_.resize(std::max(end, 2 * storage_.size()));
    }

    std::string storage_;
    std::size_t size_ = 0;  // written
};

}  // namespace zivaro
