#include "platform/desktop_opener.h"

#include <QElapsedTimer>
#include <QProcess>
#include <chrono>

namespace zivaro {
namespace {

// xdg-open that cannot open something says so at once. Under a plain window
// manager it then waits for the program it started; a failure reported long
// after is that program's own end, not a failure to open.
constexpr std::chrono::seconds kOpeningTime{10};

}  // namespace

void DesktopOpener::open(const QString& target, OpenFailed failed)
{
    auto* process = new QProcess(this);
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({target});
    // The browser it starts may outlive us: it must not write into pipes of ours.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer running;
    running.start();
    connect(process, &QProcess::errorOccurred, this, [process, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            if (failed) failed();
            process->deleteLater();
        }
    });
    connect(process, &QProcess::finished, this,
            [process, failed, running](int status, QProcess::ExitStatus how) {
                const bool opened = how == QProcess::NormalExit && status == 0;
                if (!opened && !running.hasExpired(std::chrono::milliseconds(kOpeningTime).count()) && failed) {
                    failed();
                }
                process->deleteLater();
            });
    process->start();
}

}  // namespace zivaro
