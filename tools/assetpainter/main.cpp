// Draws the interface's images into a folder and writes the resource list for them.
// Usage: assetpainter <output folder> <resource list file> [<font folder>]
#include "gifwriter.h"
#include "imagecatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

// Writes the data atomically through QSaveFile and creates any missing parent folders first. On
// any failure it logs the path and returns false, so main can exit with status 1.
static bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // commit() replaces the target only after a complete write, so a failed write leaves any
    // earlier file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        qCritical("cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}

// Returns 2 on too few arguments, 1 if any image or the resource list cannot be written, and 0
// otherwise.
int main(int argc, char *argv[])
{
    // Text needs a font engine but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        qCritical("usage: assetpainter <output folder> <resource list file> [<font folder>]");
        return 2;
    }
    const QDir out(args.at(1));
    // The font folder is optional. Without it, text uses the fonts already available, and a face
    // that fails to load is ignored.
    if (args.size() > 3) {
        for (const char *face : {"Roboto-Light.ttf", "Roboto-Regular.ttf", "Roboto-Bold.ttf"})
            QFontDatabase::addApplicationFont(args.at(3) + QLatin1Char('/') + QLatin1String(face));
    }

    QStringList written;
    const ImageCatalogue catalogue;
    for (const ImageCatalogue::Entry &entry : catalogue.entries()) {
        QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
        // Premultiplied ARGB filled with transparent leaves uncovered pixels see-through in the
        // saved PNG.
        image.fill(Qt::transparent);
        {
            // The painter lives in its own scope so that painting has ended before the image is
            // saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            entry.draw(painter, entry.size);
        }
        const QString path = out.filePath(entry.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, "PNG")) {
            qCritical("cannot write %s", qPrintable(path));
            return 1;
        }
        // Paths are recorded relative to the output folder because they become the resource
        // aliases.
        written << entry.path;
    }

    // The busy wheel: a looping animation of 12 frames, 200 x 200.
    QVector<QRgb> palette{qRgb(255, 255, 255)};
    const QColor lead(0x2e, 0xa2, 0xec);
    // Index 0 is white, then 255 steps run from the lead blue (t=0) to a pale blue (t=1). For
    // example, i=127 gives t=0.5, halfway between them, for 256 entries in all.
    for (int i = 0; i < 255; ++i) {
        const qreal t = i / 254.0;
        palette << QColor::fromRgbF(lead.redF() + (0.84 - lead.redF()) * t,
                                    lead.greenF() + (0.92 - lead.greenF()) * t,
                                    lead.blueF() + (0.97 - lead.blueF()) * t).rgb();
    }
    const GifWriter gif(palette);
    QVector<QImage> frames;
    for (const QImage &frame : ImageCatalogue::spinnerFrames(200, 12))
        frames << gif.quantise(frame);
    const QString spin = QStringLiteral("assets/Images/Spin.gif");
    if (!writeFile(out.filePath(spin), gif.encode(frames, 8)))
        return 1;
    written << spin;

    QByteArray qrc("<RCC>\n<qresource prefix=\"/\">\n");
    for (const QString &path : written) {
        // Escaping keeps characters such as & or quotes valid inside the XML attribute and text.
        QString alias = path.toHtmlEscaped();
        qrc += "<file alias=\"" + alias.toUtf8() + "\">" + out.filePath(path).toHtmlEscaped().toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    return writeFile(args.at(2), qrc) ? 0 : 1;
}
