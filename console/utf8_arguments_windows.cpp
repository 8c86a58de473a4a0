#include "console/utf8_arguments.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <shellapi.h>

#include "dictionary/utf8.h"

namespace zivaro::console {

Utf8Arguments::Utf8Arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr) {
        texts_.assign(argv, argv + argc);
    } else {
        // Windows' wide characters are UTF-16 code units.
        for (int i = 0; i < count; ++i) texts_.push_back(utf8::encode(reinterpret_cast<const char16_t*>(words[i])));
        ::LocalFree(words);
    }
    for (const std::string& text : texts_) pointers_.push_back(text.c_str());
}

}  // namespace zivaro::console
