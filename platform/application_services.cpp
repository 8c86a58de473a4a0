#include "application_services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTime>
#include <cmath>

#include "twips.h"

namespace zivaro {

std::filesystem::path program_folder()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

ScreenMetrics screen_metrics()
{
    const TwipsScale scale = TwipsScale::of_primary_screen();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen != nullptr ? screen->size() : QSize();
    return {static_cast<int>(std::lround(pixels.width() * scale.twips_per_pixel_x())),
            static_cast<int>(std::lround(pixels.height() * scale.twips_per_pixel_y())), scale.twips_per_pixel_x(),
            scale.twips_per_pixel_y()};
}

void process_pending_events()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double time_of_day_seconds()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void use_toolkit_style()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace zivaro
