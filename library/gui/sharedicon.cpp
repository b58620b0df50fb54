#include "library/gui/sharedicon.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QString>

namespace sharedicon {

namespace {

// Held by the application object, so that the icons go before the application does.
class IconStore : public QObject
{
public:
    explicit IconStore(QObject* parent)
        : QObject(parent)
    { }

    QHash<QString, QIcon> icons;
};

// A PNG picture is read as PNG. A reader left to find the format itself loads every image-format plugin (with the
// libraries they need) to ask each whether it reads the file, before it takes its own PNG reader. A picture that
// does not read as PNG is made into an icon as Qt makes it from its file.
QIcon ReadIcon(const QString& name)
{
    if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QImageReader reader(name, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) {
            QIcon icon;
            icon.addPixmap(QPixmap::fromImage(picture));
            return icon;
        }
    }
    return QIcon(name);
}

} // namespace

QIcon Icon(const char* path)
{
    static QPointer<IconStore> store;
    if (!store) {
        store = new IconStore(QCoreApplication::instance());
    }
    const QString name = QString::fromLatin1(path);
    auto found = store->icons.find(name);
    if (found == store->icons.end()) {
        found = store->icons.insert(name, ReadIcon(name));
    }
    return *found;
}

} // namespace sharedicon
