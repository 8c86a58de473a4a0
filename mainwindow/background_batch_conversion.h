#pragma once

#include <QString>
#include <QStringList>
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

    // Every piece, once none is left. They share their text with the pieces
    // handed over, so that keeping them costs no copy; joined only when needed.
    QStringList take_all_pieces() { return std::move(all_pieces_); }

private:
    void convert(const Dictionary& dictionary, const ConversionOptions& options, const QString& input);
    void hand_over(QString piece);

    std::mutex mutex_;
    std::condition_variable piece_ready_;
    std::deque<QString> pieces_;
    QStringList all_pieces_;
    bool finished_ = false;
    std::exception_ptr failure_;
    // Last, so that it starts after the members above are made and is joined
    // before they go, should the pieces not all be taken.
    std::jthread worker_;
};

}  // namespace zivaro
