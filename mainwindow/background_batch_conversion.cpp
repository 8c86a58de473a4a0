/*
 * Runs convert_batch_text on the worker thread, which pushes each converted piece into a queue
 * under mutex_ and wakes the reader. next_piece, on the caller's thread, pops those pieces in
 * order. Once the queue is empty and finished_ is set, it rethrows a captured failure once and
 * then answers nothing.
 */
#include "mainwindow/background_batch_conversion.h"

#include "mainwindow/batch_text.h"

namespace zivaro {

// Only the dictionary is captured by reference, so it must outlive this object; the options and
// the input are copied into the thread's lambda.
BackgroundBatchConversion::BackgroundBatchConversion(const Dictionary& dictionary, const ConversionOptions& options,
                                                     const QString& input)
    : worker_([this, &dictionary, options, input] { convert(dictionary, options, input); })
{
}

void BackgroundBatchConversion::convert(const Dictionary& dictionary, const ConversionOptions& options,
                                        const QString& input)
{
    std::exception_ptr failure;
    try {
        convert_batch_text(dictionary, options, input, [this](QString piece) { hand_over(std::move(piece)); });
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        failure_ = failure;
    }
    piece_ready_.notify_one();
}

void BackgroundBatchConversion::hand_over(QString piece)
{
    all_pieces_.append(piece);
    {
        const std::lock_guard lock(mutex_);
        pieces_.push_back(std::move(piece));
    }
    piece_ready_.notify_one();
}

std::optional<QString> BackgroundBatchConversion::next_piece()
{
    std::unique_lock lock(mutex_);
    piece_ready_.wait(lock, [this] { return !pieces_.empty() || finished_; });
    if (!pieces_.empty()) {
        QString piece = std::move(pieces_.front());
        pieces_.pop_front();
        return piece;
    }
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return std::nullopt;
}

}  // namespace zivaro
