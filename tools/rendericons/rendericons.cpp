// Renders the client bundle's PNG icons and the logon picture from the Adwaita symbolic icon set, after the
// name-to-source table resources/icons/icons.map. Run it through tools/render-icons.sh.
//
// A table line (blank lines and lines starting with "#" aside) reads:   <output path> <base icon> <colour> [<emblem
// icon> <emblem colour>] Icons are named by their directory under the theme's "scalable" folder without "-symbolic.svg"
// ("places/folder"). The base is drawn in its colour over the whole square; an emblem is drawn in white on a
// disc of its colour in the lower right quarter. The size comes from the output path ("32x32/..."). The line
// "picture <output path> <width> <height> <icon> <colour>" draws a picture: the icon in its colour, centred on
// a soft gradient.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

QImage RenderSymbolic(const QString& themeRoot, const QString& name, int size, const QColor& colour)
{
    const QString path = themeRoot + "/scalable/" + name + "-symbolic.svg";
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return {};
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // Symbolic icons are one-colour shapes: keep their alpha, take the colour given.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

bool RenderIcon(const QString& themeRoot, const QStringList& fields, const QString& outputRoot)
{
    const QString output = fields[0];
    const QRegularExpression sizePattern("^(\\d+)x\\1/");
    const auto match = sizePattern.match(output);
    if (!match.hasMatch()) {
        std::fprintf(stderr, "no size in %s\n", qPrintable(output));
        return false;
    }
    const int size = match.captured(1).toInt();
    QImage base = RenderSymbolic(themeRoot, fields[1], size, QColor(fields[2]));
    if (base.isNull()) {
        return false;
    }
    if (fields.size() >= 5) {
        const int emblemSize = size / 2;
        const QRect disc(size - emblemSize, size - emblemSize, emblemSize, emblemSize);
        const QImage emblem = RenderSymbolic(themeRoot, fields[3], emblemSize * 3 / 4, Qt::white);
        if (emblem.isNull()) {
            return false;
        }
        QPainter painter(&base);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, qMax(1, size / 32)));
        painter.setBrush(QColor(fields[4]));
        painter.drawEllipse(disc.adjusted(0, 0, -1, -1));
        painter.drawImage(disc.topLeft() + QPoint(emblemSize / 8, emblemSize / 8), emblem);
    }
    const QString path = outputRoot + "/" + output;
    QDir().mkpath(QFileInfo(path).path());
    return base.save(path, "PNG");
}

bool RenderPicture(const QString& themeRoot, const QStringList& fields, const QString& outputRoot)
{
    const int width = fields[2].toInt();
    const int height = fields[3].toInt();
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor("#eef2f7"));
    gradient.setColorAt(1, QColor("#c9d6e6"));
    painter.fillRect(picture.rect(), gradient);
    const int iconSize = height * 3 / 4;
    const QImage icon = RenderSymbolic(themeRoot, fields[4], iconSize, QColor(fields[5]));
    if (icon.isNull()) {
        return false;
    }
    painter.drawImage(QPoint((width - iconSize) / 2, (height - iconSize) / 2), icon);
    painter.end();
    const QString path = outputRoot + "/" + fields[1];
    QDir().mkpath(QFileInfo(path).path());
    return picture.save(path, nullptr, 90);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: rendericons <theme root> <icons.map> <output root>\n");
        return 2;
    }
    const QString themeRoot = QString::fromLocal8Bit(argv[1]);
    QFile table(QString::fromLocal8Bit(argv[2]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const QString outputRoot = QString::fromLocal8Bit(argv[3]);
    QTextStream lines(&table);
    int failures = 0;
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QStringList fields = line.split(QRegularExpression("\\s+"));
        bool ok = false;
        if (fields[0] == "picture" && fields.size() == 6) {
            ok = RenderPicture(themeRoot, fields, outputRoot);
        } else if (fields.size() == 3 || fields.size() == 5) {
            ok = RenderIcon(themeRoot, fields, outputRoot);
        } else {
            std::fprintf(stderr, "bad line: %s\n", qPrintable(line));
        }
        failures += ok ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
