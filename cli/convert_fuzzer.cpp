// The command-line conversion on arbitrary input bytes: detection, decoding and
// line conversion must never crash, and converting the input in two pieces must
// give exactly what converting it whole gives, and stop at the same byte, for
// every encoding named.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "cli/convert_command.h"
#include "cli/input_decoder.h"
#include "dictionary/testing/joined_output.h"

namespace {

using namespace zivaro;

const Dictionary& small_dictionary()
{
    static const Dictionary dictionary(u"^中 k khk^国 l^", u"^中 kh^", u"^zhong1=中^zhong4=中^guo2=国^^");
    return dictionary;
}

// The converted text, and where the decoding refused the bytes (or their size).
std::pair<std::string, std::uint64_t> convert(std::string_view bytes, TextEncoding encoding, std::size_t cut)
{
    // Blocks of a few units on a worker: the hand-over between threads is
    // fuzzed too.
    ParallelTextConverter converter(small_dictionary(), {}, 1, 16);
    cli::InputDecoder decoder(converter, encoding);
    const bool whole = decoder.feed(bytes.substr(0, cut), true) && decoder.feed(bytes.substr(cut), true) &&
                       decoder.finish();
    return {testing_support::joined_output(converter), whole ? bytes.size() : decoder.refusal()->offset};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first piece holds a byte-order mark whole, as the tool's first read does.
    const std::size_t cut = std::min(bytes.size(), std::max<std::size_t>(3, data[0] % (bytes.size() + 1)));
    for (TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Gbk}) {
        if (convert(bytes, encoding, cut) != convert(bytes, encoding, 0)) std::abort();
    }
    std::istringstream in{std::string(bytes)};
    std::ostringstream out;
    std::ostringstream err;
    cli::ConvertOptions options;
    options.conversion.read.kind = static_cast<LookupKind>(data[0] % 4);
    const auto status = static_cast<int>(cli::run_convert(small_dictionary(), options, in, out, err));
    if (status != 0 && err.str().empty()) std::abort();  // every failure is explained
    return 0;
}
