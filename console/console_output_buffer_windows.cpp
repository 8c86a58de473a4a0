#include "console/console_output_buffer.h"

#include "dictionary/utf8.h"

namespace zivaro::console {
namespace {

constexpr std::size_t kBatch = 4096;

// How many bytes at the start of `bytes` may be shown now: a character cut
// off by the end waits for the rest of its bytes.
std::size_t complete_prefix(std::string_view bytes)
{
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const std::size_t pos = bytes.size() - back;
        if (utf8::sequence_at(bytes, pos).status == utf8::Status::Truncated) return pos;
    }
    return bytes.size();
}

}  // namespace

bool ConsoleOutputBuffer::write_complete_characters()
{
    const std::size_t complete = complete_prefix(pending_);
    // Windows' wide characters are UTF-16 code units.
    const std::u16string text = utf8::decode(std::string_view(pending_).substr(0, complete));
    pending_.erase(0, complete);
    const auto* rest = reinterpret_cast<const wchar_t*>(text.data());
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
