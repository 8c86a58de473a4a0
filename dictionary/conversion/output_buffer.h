#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "dictionary/utf8.h"

namespace zivaro {

// Bytes written run by run through cursors. The storage is never filled
// before it is written; a cursor writes into room made ahead for a whole run,
// so that a piece costs no look at the capacity and a short one is one
// fixed-size copy. Buffers swap their storage, so that output moves between
// threads without a copy and memory once grown is used again.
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
            next_ = out_.end();
        }
        // The bytes end where the cursor stands.
        ~Cursor() { out_.set_end(next_); }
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
        void add_room(std::size_t bytes)
        {
            out_.set_end(next_);
            room_end_ += bytes;
            out_.make_room(room_end_);
            next_ = out_.end();
        }

        OutputBuffer& out_;
        std::size_t room_end_;
        char* next_;
    };

    std::string_view bytes() const { return {storage_.get(), size_}; }
    void clear() { size_ = 0; }
    void append(std::string_view bytes) { Cursor(*this, bytes.size()).put(bytes); }
    void swap(OutputBuffer& other) noexcept
    {
        std::swap(storage_, other.storage_);
        std::swap(capacity_, other.capacity_);
        std::swap(size_, other.size_);
    }

    // For a writer that keeps its own pointer to the end, as a cursor does:
    // room for `bytes` more past the end, where the end stands, and moving it.
    void reserve(std::size_t bytes) { make_room(size_ + bytes); }
    char* end() { return storage_.get() + size_; }
    void set_end(const char* end) { size_ = static_cast<std::size_t>(end - storage_.get()); }

private:
    void make_room(std::size_t end)
    {
        if (end > capacity_) grow(end);
    }
    // Storage for at least `end` bytes, twice as much as before.
    void grow(std::size_t end)
    {
        const std::size_t capacity = std::max(end, 2 * capacity_);
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) std::memcpy(grown.get(), storage_.get(), size_);
        storage_ = std::move(grown);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> storage_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;  // written
};

}  // namespace zivaro
