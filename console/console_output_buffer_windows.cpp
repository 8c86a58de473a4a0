#include "console/console_output_buffer.h"

#include "console/wide_text.h"

namespace zivaro::console {
namespace {

constexpr std::size_t kBatch = 4096;

// How many bytes at the start of `bytes` are whole UTF-8 characters: a lead
// byte near the end whose character runs past it is held back.
std::size_t complete_prefix(const std::string& bytes)
{
    const std::size_t size = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

}  // namespace

bool ConsoleOutputBuffer::write_complete_characters()
{
    const std::size_t complete = complete_prefix(pending_);
    const std::wstring text = wide_from_utf8(std::string_view(pending_).substr(0, complete));
    pending_.erase(0, complete);
    const wchar_t* rest = text.data();
    DWORD left = static_cast<DWORD>(text.size());
    while (left > 0) {
        DWORD written = 0;
        if (!::WriteConsoleW(console_, rest, left, &written, nullptr) || written == 0) return false;
        rest += written;
        left -= written;
    }
    return true;
}

ConsoleOutputBuffer::int_type ConsoleOutputBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_.push_back(traits_type::to_char_type(c));
    if ((c == '\n' || pending_.size() >= kBatch) && !write_complete_characters()) return traits_type::eof();
    return c;
}

std::streamsize ConsoleOutputBuffer::xsputn(const char* bytes, std::streamsize count)
{
    pending_.append(bytes, static_cast<std::size_t>(count));
    if (pending_.size() >= kBatch && !write_complete_characters()) return 0;
    return count;
}

int ConsoleOutputBuffer::sync()
{
    return write_complete_characters() ? 0 : -1;
}

}  // namespace zivaro::console
