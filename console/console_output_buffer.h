#pragma once

#include <streambuf>
#include <string>
#include <windows.h>

namespace zivaro::console {

// A stream buffer that shows UTF-8 text in a Windows console window. The
// console would read bytes in its own code page, so the text goes in as
// UTF-16; a character split between two writes waits for its last bytes.
class ConsoleOutputBuffer : public std::streambuf {
public:
    explicit ConsoleOutputBuffer(HANDLE console) : console_(console) {}
    ~ConsoleOutputBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    bool write_complete_characters();

    HANDLE console_;
    std::string pending_;
};

}  // namespace zivaro::console
