#include "library/gui/sharedicon.h"

#include <QCoreApplication>
#include <QHash>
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
        found = store->icons.insert(name, QIcon(name));
    }
    return *found;
}

} // namespace sharedicon
