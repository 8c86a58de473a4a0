// The loader and the index on arbitrary file bytes: whatever a dictionary file
// holds, loading and looking up must neither crash nor break the text's form.

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "dictionary/answer_text.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zivaro;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::u16string texts[2];
    const RecordClosing closings[2] = {RecordClosing::Plain, RecordClosing::ExtraSeparator};
    for (int k = 0; k < 2; ++k) {
        texts[k] = dictionary_text_from_bytes(bytes, closings[k]);
        const std::u16string& text = texts[k];
        // Empty exactly for an empty file; otherwise framed by separators, with no line break left.
        if (text.empty() != bytes.empty()) std::abort();
        if (!text.empty() && (text.front() != u'^' || text.back() != u'^')) std::abort();
        if (text.find(u"\r\n") != std::u16string::npos || text.find(u'\n') != std::u16string::npos) std::abort();
    }
    const Dictionary dictionary(texts[0], texts[0], texts[1]);
    // Each character among the first 64 once: a repeated lookup would only cost time.
    std::u16string characters = texts[1].substr(0, 64);
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    for (const char16_t& c : characters) {
        for (LookupKind kind : kAllLookupKinds) (void)answer_text(dictionary, kind, std::u16string_view(&c, 1));
    }
    return 0;
}
