// Speed of the dictionary core: loading, one character's four lookups, and the
// indexed against the literal lookup over the same short text.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "dictionary/answer_text.h"
#include "bench/sample_text.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/testing/literal_lookup.h"
#include "dictionary/utf8.h"

namespace zivaro::bench {

namespace {

std::filesystem::path program_folder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const Dictionary& dictionary()
{
    static const Dictionary loaded = Dictionary::load_from_program_folder(program_folder());
    return loaded;
}

// The characters of a 10 KB sample text, line breaks included.
const std::u16string& short_text()
{
    static const std::u16string text = utf8::decode(sample_text(dictionary(), 10 * 1000, SampleEncoding::Utf8));
    return text;
}

void BM_LoadDictionaries(benchmark::State& state)
{
    const std::filesystem::path folder = program_folder();
    for (auto _ : state) benchmark::DoNotOptimize(Dictionary::load_from_program_folder(folder));
}
BENCHMARK(BM_LoadDictionaries)->Unit(benchmark::kMillisecond);

// The query panel's four lookups of one character, for each character of the
// text in turn.
void BM_FourLookupsOfOneCharacter(benchmark::State& state)
{
    const Dictionary& d = dictionary();
    const std::u16string& text = short_text();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::u16string_view character(&text[i], 1);
        for (LookupKind kind : kAllLookupKinds) benchmark::DoNotOptimize(answer_text(d, kind, character));
        i = (i + 1) % text.size();
    }
}
BENCHMARK(BM_FourLookupsOfOneCharacter);

template <typename Lookup>
void look_up_every_character(benchmark::State& state, Lookup&& lookup)
{
    const std::u16string& text = short_text();
    for (auto _ : state) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::u16string_view character(&text[i], 1);
            for (LookupKind kind : kAllLookupKinds) benchmark::DoNotOptimize(lookup(kind, character));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_IndexedLookupOfShortText(benchmark::State& state)
{
    const Dictionary& d = dictionary();
    look_up_every_character(state, [&d](LookupKind kind, std::u16string_view c) { return answer_text(d, kind, c); });
}
BENCHMARK(BM_IndexedLookupOfShortText)->Unit(benchmark::kMillisecond);

void BM_LiteralLookupOfShortText(benchmark::State& state)
{
    const literal::DictionaryTexts texts = literal::read_texts(program_folder() / kDataFolder);
    look_up_every_character(state, [&texts](LookupKind kind, std::u16string_view c) {
        return literal::look_up(texts, lookup_kind_name(kind), c);
    });
}
BENCHMARK(BM_LiteralLookupOfShortText)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zivaro::bench

BENCHMARK_MAIN();
