// A long session in one process: random lookups, browser clicks and batch
// conversions through the window's own handlers. Memory at the end stays
// within 10% of what the process held after the first thousand operations,
// both the heap in use and the private resident memory.
//
// The toolkit keeps the shape of every character it has drawn once; without
// the start below, that cache alone grew the heap by about 1.3 MiB (23%) over
// the session as the random lookups met new characters, levelling off at the
// size of the character set after some 200,000 operations.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <random>
#include <string>

#include "dictionary/dictionary_files.h"
#include "mainwindow/testing/main_window_test_support.h"

namespace zivaro {
namespace {

// The memory the process holds from the allocator, in KiB: what a leak makes
// grow, without the memory freed but kept by the allocator that the resident
// pages also count.
long memory_in_use_kib()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// The process's private resident memory in KiB, as a desktop's system monitor
// shows it: the pages of the font files are shared and left out.
long private_memory_kib()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long kib = 0;
    while (status >> key) {
        if (key == "RssAnon:" && status >> kib) return kib;
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

struct MemoryUse {
    long in_use_kib = 0;
    long private_kib = 0;
};

MemoryUse memory_use()
{
    return {memory_in_use_kib(), private_memory_kib()};
}

// Shows every code unit of `text` once in the lookup box and in the batch
// input box, so that the toolkit's caches of character shapes, which fill
// with each new character and stop at the size of the character set, are full
// before anything is measured; what grows afterwards is the session's.
void show_every_character(MainWindow& window, std::u16string text)
{
    std::sort(text.begin(), text.end());
    text.erase(std::unique(text.begin(), text.end()), text.end());
    const QString characters = QString::fromStdU16String(text);
    for (QChar c : characters) {
        window.query_panel().input_box().setText(QString(c));
        window.query_panel().look_up_input();
        QCoreApplication::processEvents();
    }
    constexpr int kPerScreen = 400;
    for (qsizetype from = 0; from < characters.size(); from += kPerScreen) {
        window.batch_panel().input_area().setPlainText(characters.mid(from, kPerScreen));
        QCoreApplication::processEvents();
    }
}

TEST(MainWindowSoak, MemoryStaysLevelOverAHundredThousandOperations)
{
    StartedMainWindow started(ZIVARO_PROGRAM_DIR);
    MainWindow& window = started.window;
    BrowserPanel& browser = window.browser_panel();
    // Typed texts are drawn from the pinyin file's text: characters, and the
    // letters, digits and signs around them.
    std::u16string pinyin;
    ASSERT_EQ(read_dictionary_text(std::filesystem::path(ZIVARO_PROGRAM_DIR) / kDataFolder /
                                       dictionary_file_name(LookupKind::Pinyin),
                                   RecordClosing::ExtraSeparator, pinyin),
              std::nullopt);
    std::mt19937 rng(5448);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto random_text = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i) {
            const char16_t c = pinyin[static_cast<std::size_t>(pick(static_cast<int>(pinyin.size())))];
            text += pick(8) == 0 ? QStringLiteral("\r\n") : QString(QChar(c));
        }
        return text;
    };

    show_every_character(window, pinyin);
    constexpr int kOperations = 100'000;
    constexpr int kWarmUp = 1'000;
    MemoryUse after_warm_up;
    for (int op = 0; op < kOperations; ++op) {
        switch (pick(5)) {
        case 0: browser.choose_letter(pick(browser.letter_count())); break;
        case 1: browser.choose_syllable(pick(browser.syllable_count())); break;
        case 2: browser.choose_character(pick(browser.character_count())); break;
        case 3:
            window.query_panel().input_box().setText(random_text(3));
            window.query_panel().look_up_input();
            break;
        case 4:
            window.batch_panel().input_area().setPlainText(random_text(pick(200)));
            window.batch_panel().convert_input(kAllLookupKinds[pick(4)]);
            break;
        }
        if (op % 100 == 0) QCoreApplication::processEvents();
        if (op + 1 == kWarmUp) after_warm_up = memory_use();
    }
    QCoreApplication::processEvents();
    const MemoryUse at_end = memory_use();
    const auto record = [](const char* name, const MemoryUse& use) {
        RecordProperty(std::string("memory_in_use_kib_") + name, static_cast<int>(use.in_use_kib));
        RecordProperty(std::string("private_memory_kib_") + name, static_cast<int>(use.private_kib));
    };
    record("after_warm_up", after_warm_up);
    record("at_end", at_end);
    // Sanitizers keep freed memory in quarantine; there the session only has to run clean.
    if (ZIVARO_SANITIZED != 0) return;
    ASSERT_GT(after_warm_up.private_kib, 0) << "no RssAnon line in /proc/self/status";
    EXPECT_LE(at_end.private_kib, after_warm_up.private_kib * 11 / 10)
        << "private memory after " << kWarmUp << " operations: " << after_warm_up.private_kib
        << " KiB, at the end: " << at_end.private_kib << " KiB";
    EXPECT_LE(at_end.in_use_kib, after_warm_up.in_use_kib * 11 / 10)
        << "heap after " << kWarmUp << " operations: " << after_warm_up.in_use_kib
        << " KiB, at the end: " << at_end.in_use_kib << " KiB";
}

}  // namespace
}  // namespace zivaro
