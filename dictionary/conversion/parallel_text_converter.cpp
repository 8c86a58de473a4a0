#include "dictionary/conversion/parallel_text_converter.h"

#include <algorithm>
#include <optional>

namespace zivaro {

unsigned ParallelTextConverter::default_workers()
{
    return std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
}

ParallelTextConverter::ParallelTextConverter(const Dictionary& dictionary, const ConversionOptions& options,
                                             unsigned workers, std::size_t block_units)
    : dictionary_(dictionary), options_(options), worker_count_(workers),
      block_units_(std::max<std::size_t>(block_units, 1)), here_(dictionary, options_)
{}

ParallelTextConverter::~ParallelTextConverter()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    block_sent_.notify_all();
    workers_.clear();  // joins them before the blocks they may hold go
}

void ParallelTextConverter::feed(std::u16string_view piece)
{
    if (worker_count_ == 0) {
        convert_here(piece);
        return;
    }
    if (inside_long_line_) {
        const std::size_t line_feed = piece.find(u'\n');
        const std::size_t rest_of_line = line_feed == std::u16string_view::npos ? piece.size() : line_feed + 1;
        convert_here(piece.substr(0, rest_of_line));
        piece.remove_prefix(rest_of_line);
        if (line_feed == std::u16string_view::npos) return;
        inside_long_line_ = false;
    }
    pending_.append(piece);
    take_converted_blocks(kNeverWait);
    // Blocks end at the first line feed past their size, or failing that at
    // the last one in hand.
    std::size_t start = 0;
    while (pending_.size() - start >= block_units_) {
        std::size_t line_feed = pending_.find(u'\n', start + block_units_ - 1);
        if (line_feed == std::u16string::npos) line_feed = pending_.rfind(u'\n');
        if (line_feed == std::u16string::npos || line_feed < start) {
            // A line longer than a block goes on here, after what was sent.
            take_converted_blocks(0);
            convert_here(std::u16string_view(pending_).substr(start));
            pending_.clear();
            inside_long_line_ = true;
            return;
        }
        send_block(std::u16string_view(pending_).substr(start, line_feed + 1 - start));
        start = line_feed + 1;
    }
    pending_.erase(0, start);
}

void ParallelTextConverter::finish()
{
    convert_fed_so_far();
    here_.finish();
    take_here_output();
    inside_long_line_ = false;
}

void ParallelTextConverter::clear_output()
{
    for (std::unique_ptr<Block>& block : taken_) spare_.push_back(std::move(block));
    taken_.clear();
}

std::unique_ptr<ParallelTextConverter::Block> ParallelTextConverter::spare_block()
{
    if (spare_.empty()) return std::make_unique<Block>();
    std::unique_ptr<Block> block = std::move(spare_.back());
    spare_.pop_back();
    block->failure = nullptr;
    block->converted = false;
    return block;
}

// What the caller's converter wrote joins the output as a piece of its own.
void ParallelTextConverter::take_here_output()
{
    if (here_.output().empty()) return;
    std::unique_ptr<Block> block = spare_block();
    here_.swap_output(block->output);
    taken_.push_back(std::move(block));
}

void ParallelTextConverter::convert_fed_so_far()
{
    take_converted_blocks(0);
    convert_here(pending_);
    pending_.clear();
}

void ParallelTextConverter::convert_here(std::u16string_view text)
{
    here_.feed(text);
    take_here_output();
}

void ParallelTextConverter::send_block(std::u16string_view text)
{
    // A few blocks waiting keep the workers busy; more would only take memory.
    take_converted_blocks(in_hand_limit() - 1);
    while (workers_.size() < worker_count_) workers_.emplace_back([this] { convert_blocks(); });
    std::unique_ptr<Block> block = spare_block();
    block->text.assign(text);
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(block.get());
        in_hand_.push_back(std::move(block));
    }
    block_sent_.notify_one();
}

// Moves the converted blocks at the front into the output, in order, waiting
// for the front one while more than `left` are in hand.
void ParallelTextConverter::take_converted_blocks(std::size_t left)
{
    std::unique_lock lock(mutex_);
    while (!in_hand_.empty()) {
        if (!in_hand_.front()->converted) {
            if (in_hand_.size() <= left) return;
            block_converted_.wait(lock, [this] { return in_hand_.front()->converted; });
        }
        std::unique_ptr<Block> block = std::move(in_hand_.front());
        in_hand_.pop_front();
        lock.unlock();
        if (block->failure) std::rethrow_exception(block->failure);
        taken_.push_back(std::move(block));
        lock.lock();
    }
}

// A worker: converts the blocks sent, one at a time, with a converter of its
// own that every block leaves at the start of a line.
void ParallelTextConverter::convert_blocks()
{
    std::optional<TextConverter> converter;
    std::unique_lock lock(mutex_);
    while (true) {
        block_sent_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        Block* const block = waiting_.front();
        waiting_.pop_front();
        lock.unlock();
        try {
            if (!converter) converter.emplace(dictionary_, options_);
            converter->feed(block->text);
            block->text.clear();
            converter->swap_output(block->output);
        } catch (...) {
            block->failure = std::current_exception();
            converter.reset();  // whatever state it was left in
        }
        lock.lock();
        block->converted = true;
        block_converted_.notify_all();
    }
}

}  // namespace zivaro
