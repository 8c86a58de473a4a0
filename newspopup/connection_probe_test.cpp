#include "newspopup/connection_probe.h"

#include <gtest/gtest.h>

#include "platform/testing/recording_desktop_services.h"

namespace zivaro {
namespace {

TEST(ConnectionProbe, AnswersWhatTheDesktopReportsWithNoFlags)
{
    for (const bool connected : {true, false}) {
        RecordingDesktopServices desktop;
        desktop.scripted_connected = connected;
        std::uint32_t flags = 0xFFFFFFFF;
        QString name;
        EXPECT_EQ(is_online(desktop, flags, name), connected);
        EXPECT_EQ(flags, 0U);
    }
}

}  // namespace
}  // namespace zivaro
