#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "dictionary/conversion/conversion_options.h"
#include "dictionary/conversion/output_buffer.h"
#include "dictionary/conversion/text_converter.h"
#include "dictionary/dictionary.h"

namespace zivaro {

// Converts a text byte for byte as one TextConverter does, with its lines
// spread over several threads. Lines convert alone (no word spans a line
// break, and every form starts each line afresh), so the text is cut into
// blocks after a line feed, each block is converted on a worker thread with a
// converter of its own, and the outputs are joined in order. A line longer
// than a block is converted on the caller's thread as it arrives, and only a
// few blocks are in hand at a time: memory stays bounded however the text is
// shaped. A short text never starts a thread.
class ParallelTextConverter {
public:
    // About 200 KB of Chinese text: enough to make the hand-over cost
    // nothing, small enough to keep every thread busy on a few MB and the
    // outputs in hand (a ruby page is ten times its text) small.
    static constexpr std::size_t kBlockUnits = std::size_t{1} << 16;

    // One worker per core, the caller's thread feeding them.
    static unsigned default_workers();

    // `workers` 0 converts everything on the caller's thread.
    ParallelTextConverter(const Dictionary& dictionary, const ConversionOptions& options,
                          unsigned workers = default_workers(), std::size_t block_units = kBlockUnits);
    ~ParallelTextConverter();
    ParallelTextConverter(const ParallelTextConverter&) = delete;
    ParallelTextConverter& operator=(const ParallelTextConverter&) = delete;

    // As TextConverter's: a piece may end anywhere. What is converted shows
    // in `output` as the blocks come back, in order.
    void feed(std::u16string_view piece);

    // Ends the text: everything fed is in the output. Ready for another text.
    void finish();

    // Converts what was fed without ending the text, as a TextConverter fed
    // the same would have: for a caller that stops at bad input. Nothing more
    // may be fed after it.
    void convert_fed_so_far();

    // The bytes converted since the last `clear_output`, in order, a piece at
    // a time: the blocks' outputs are handed on as they are, never joined.
    // Every piece ends after a whole character.
    template <class Take>
    void for_each_output(Take&& take) const
    {
        for (const std::unique_ptr<Block>& block : taken_) {
            if (!block->output.bytes().empty()) take(block->output.bytes());
        }
    }
    void clear_output();

private:
    // Blocks are used again once their output is cleared, so that their
    // buffers keep the memory they grew to.
    struct Block {
        std::u16string text;
        OutputBuffer output;
        std::exception_ptr failure;
        bool converted = false;
    };
    std::unique_ptr<Block> spare_block();

    // Blocks sent and not yet taken back: enough to keep every worker busy.
    std::size_t in_hand_limit() const { return 2 * std::size_t{worker_count_}; }
    static constexpr std::size_t kNeverWait = static_cast<std::size_t>(-1);
    void send_block(std::u16string_view text);
    void take_converted_blocks(std::size_t left);
    void convert_here(std::u16string_view text);
    void take_here_output();
    void convert_blocks();

    const Dictionary& dictionary_;
    const ConversionOptions options_;
    const unsigned worker_count_;
    const std::size_t block_units_;
    TextConverter here_;  // the caller's: short texts, long lines, the text's end
    bool inside_long_line_ = false;  // here_ holds the start of a line
    std::u16string pending_;         // fed, not yet sent or converted
    std::deque<std::unique_ptr<Block>> taken_;   // converted, their output not yet cleared
    std::vector<std::unique_ptr<Block>> spare_;  // cleared, to be used again

    std::mutex mutex_;
    std::condition_variable block_sent_;
    std::condition_variable block_converted_;
    std::deque<std::unique_ptr<Block>> in_hand_;  // sent, in text order
    std::deque<Block*> waiting_;                   // sent, no worker on it yet
    bool stopping_ = false;
    std::vector<std::jthread> workers_;  // started with the first block sent
};

}  // namespace zivaro
