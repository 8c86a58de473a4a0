#include "data/artwork/testing/image_probe.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>

namespace zivaro::assets {
namespace {

// Qt's PNG and JPEG decoders report damage they work around as warnings; the
// probe holds each one as a problem while it reads.
class DecoderWarnings {
public:
    DecoderWarnings() : previous_(qInstallMessageHandler(&DecoderWarnings::note)) { current_ = this; }
    ~DecoderWarnings()
    {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    const QStringList& seen() const { return seen_; }

private:
    static void note(QtMsgType, const QMessageLogContext&, const QString& message) { current_->seen_.append(message); }

    static inline DecoderWarnings* current_ = nullptr;
    QtMessageHandler previous_;
    QStringList seen_;
};

ProbeResult failed(const QString& problem)
{
    return {std::nullopt, problem.toStdString()};
}

ProbeResult probe(QImageReader& reader)
{
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();  // from the content, before reading moves on
    const DecoderWarnings warnings;
    const QImage image = reader.read();
    if (image.isNull()) {
        return failed(reader.errorString());
    }
    if (!warnings.seen().isEmpty()) {
        return failed(QStringLiteral("loads only with complaints: ") + warnings.seen().join(QStringLiteral("; ")));
    }
    if (format != "png" && format != "jpeg") {
        return failed(QStringLiteral("neither a PNG nor a JPEG file but ") + QString::fromLatin1(format));
    }
    return {ImageInfo{format == "png" ? ImageFormat::png : ImageFormat::jpeg, image.width(), image.height(),
                      image.hasAlphaChannel()},
            {}};
}

}  // namespace

ProbeResult probe_image(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return probe(reader);
}

ProbeResult probe_image_file(const std::filesystem::path& path)
{
    QImageReader reader(QString::fromStdU16String(path.u16string()));
    return probe(reader);
}

}  // namespace zivaro::assets
