#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "dictionary/conversion/conversion_options.h"
#include "dictionary/dictionary.h"

namespace zivaro {

// The batch conversion of a text run on a thread of its own, its pieces handed
// over in order as they are converted: the window fills its result area with
// the first pieces while the rest is still converting, instead of one after
// the other. The dictionary only is read, never changed, by both threads.
class BackgroundBatchConversion {
public:
    BackgroundBatchConversion(const Dictionary& dictionary, const ConversionOptions& options, const QString& input);

    BackgroundBatchConversion(const BackgroundBatchConversion&) = delete;
    BackgroundBatchConversion& operator=(const BackgroundBatchConversion&) = delete;

    // The next piece, waiting for it to be converted; none once all were
    // taken. What the conversion threw is thrown here, after the pieces
    // converted before it.
    std::optional<QString> next_piece();

    // The pieces joined, once none is left: put together on the converting
    // thread, which has time to spare while the caller shows the pieces.
    QString take_whole_text() { return std::move(whole_text_); }

private:
    void convert(const Dictionary& dictionary, const ConversionOptions& options, const QString& input);
    void hand_over(QString piece);

    std::mutex mutex_;
    std::condition_variable piece_ready_;
    std::deque<QString> pieces_;
    QString whole_text_;
    bool finished_ = false;
    std::exception_ptr failure_;
    // Last, so that it starts after the members above are made and is joined
    // before they go, should the pieces not all be taken.
    std::jthread worker_;
};

}  // namespace zivaro
