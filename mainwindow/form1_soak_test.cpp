// A long session in one process: random lookups, browser clicks and batch
// conversions through the window's own handlers. Memory must level off: over
// the second half of the session it grows by less than 10%. (It does grow in
// the first half: the toolkit keeps the shapes of every character it has laid
// out once, which fills as the random lookups meet new characters and stops at
// the size of the character set, some 1.5 MiB above the first thousand
// operations' level after about 200,000 operations.)
#include <gtest/gtest.h>

#include <malloc.h>
#include <random>

#include "application_services.h"
#include "form1_test_support.h"

namespace zivaro {
namespace {

// The memory the process holds from the allocator, in KiB: what a leak makes
// grow. Resident pages would also count the font files' pages that come into
// use as new characters are shown, and memory freed but kept by the allocator.
long memory_in_use_kib()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

TEST(Form1Soak, MemoryLevelsOffOverAHundredThousandOperations)
{
    LoadedForm1 f(ZIVARO_PROGRAM_DIR);
    Form1& form = f.form;
    const std::u16string py = form.dictionary().shuju_py().text();
    std::mt19937 rng(5448);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto random_text = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i) {
            const char16_t c = py[static_cast<std::size_t>(pick(static_cast<int>(py.size())))];
            text += pick(8) == 0 ? QStringLiteral("\r\n") : QString(QChar(c));
        }
        return text;
    };

    constexpr int kOperations = 100'000;
    constexpr int kWarmUp = 1'000;
    long after_warm_up = 0;
    long half_way = 0;
    for (int op = 0; op < kOperations; ++op) {
        switch (pick(5)) {
        case 0: form.Command1_Click(pick(26)); break;
        case 1: form.Command2_Click(pick(40)); break;
        case 2: form.Command3_Click(pick(114)); break;
        case 3:
            form.controls().Text1[0].setText(random_text(3));
            form.Command4_Click();
            break;
        case 4:
            form.controls().RichTextBox1[0].setPlainText(random_text(pick(200)));
            form.Command6_Click(pick(4));
            break;
        }
        if (op % 100 == 0) process_pending_events();
        if (op + 1 == kWarmUp) after_warm_up = memory_in_use_kib();
        if (op + 1 == kOperations / 2) half_way = memory_in_use_kib();
    }
    process_pending_events();
    const long at_end = memory_in_use_kib();
    RecordProperty("memory_in_use_kib_after_warm_up", static_cast<int>(after_warm_up));
    RecordProperty("memory_in_use_kib_half_way", static_cast<int>(half_way));
    RecordProperty("memory_in_use_kib_at_end", static_cast<int>(at_end));
    // Sanitizers keep freed memory in quarantine; there the session only has to run clean.
    if (ZIVARO_SANITIZED != 0) return;
    EXPECT_LE(at_end, half_way * 11 / 10) << "after " << kWarmUp << " operations: " << after_warm_up
                                           << " KiB, half way: " << half_way << " KiB, at the end: " << at_end << " KiB";
}

}  // namespace
}  // namespace zivaro
