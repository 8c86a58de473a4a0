#include "newspopup/connection_probe.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/testing/recording_desktop_services.h"

namespace zivaro {
namespace {

TEST(ConnectionProbe, AnswersWhatTheDesktopReports)
{
    for (const bool connected : {true, false}) {
        RecordingDesktopServices desktop;
        desktop.scripted_connected = connected;
        EXPECT_EQ(is_online(desktop), connected);
    }
}

TEST(ConnectionProbe, ADesktopThatFailsToAnswerMeansOffline)
{
    struct FailingDesktop : RecordingDesktopServices {
        bool is_connected() override { throw std::runtime_error("no network information"); }
    };
    FailingDesktop desktop;
    EXPECT_FALSE(is_online(desktop));
}

}  // namespace
}  // namespace zivaro
