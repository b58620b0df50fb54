/*
 * Adds helpers to QSettings that read and write a few preference groups in the same store: window
 * size and position kept under the window's name and its screen size, a list of picture
 * directories written as a settings array, and a home-page URL chosen by index. Saving and
 * restoring geometry both build their group through geometryGroup and do nothing when it is empty.
 * The picture list is written whole each time, so adding a directory reads the list, appends to it
 * and writes it all back. The Pictures folder name and the home-page choices are translated texts
 * of one shared context.
 */
#include "library/core/lib/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QWidget>

namespace {

const char* const PICTURE_DIRECTORIES = "MachineSettings/PictureDirectories";
const char* const PICTURE_DIRECTORY = "PictureDirectory";
const char* const GEOMETRY = "geometry";
const char* const SIZE = "size";
const char* const POSITION = "pos";
const char* const HOME_PAGE_URL_INDEX = "WebBrowser/Options/HomePageUrlIndex";
const char* const HOME_PAGE_CUSTOM_URL = "WebBrowser/Options/HomePageCustomUrl";
const char* const SHARED_CONTEXT = "Linguist";

QString SharedText(const char* key)
{
    // QCoreApplication::translate returns the key itself when no translation for it is loaded.
    return QCoreApplication::translate(SHARED_CONTEXT, key);
}

} // namespace

Settings::Settings() = default;

Settings::~Settings() = default;

QString Settings::geometryGroup(QWidget* widget, Settings::GroupName group)
{
    if (!widget) {
        return QString();
    }
    QString name;
    switch (group) {
    case ClassName:
        name = QString::fromLatin1(widget->metaObject()->className());
        break;
    case ObjectName:
        name = widget->objectName();
        break;
    }
    QScreen* screen = widget->screen();
    // A widget not yet on a screen falls back to the primary screen; with no screen at all, or an
    // empty name, no group is made.
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (name.isEmpty() || !screen) {
        return QString();
    }
    // The same window is remembered separately for every screen size it has been used on.
    const QRect available = screen->availableGeometry();
    // For example, class MainWindow on a screen whose available area is 1920x1040 gives
    // "MainWindow/geometry/1920x1040".
    return name + "/" + GEOMETRY + "/" + QString("%1x%2").arg(available.width()).arg(available.height());
}

void Settings::saveWidgetGeometrySettings(QWidget* widget, Settings::GroupName group)
{
    const QString groupName = geometryGroup(widget, group);
    if (groupName.isEmpty()) {
        return;
    }
    beginGroup(groupName);
    setValue(SIZE, widget->size());
    setValue(POSITION, widget->pos());
    endGroup();
}

void Settings::restoreWidgetGeometrySettings(
    QWidget* widget, Settings::GroupName group, const QSize& defaultSize, const QPoint& defaultPosition)
{
    const QString groupName = geometryGroup(widget, group);
    if (groupName.isEmpty()) {
        return;
    }
    beginGroup(groupName);
    // Keys missing from the group take the defaults, so the first restore on a new screen size
    // uses defaultSize and defaultPosition.
    const QSize size = value(SIZE, defaultSize).toSize();
    const QPoint position = value(POSITION, defaultPosition).toPoint();
    endGroup();
    widget->resize(size);
    widget->move(position);
}

QStringList Settings::getPictureDirectories()
{
    QStringList directories;
    // The returned count is 0 for an array never written, which gives an empty list.
    const int size = beginReadArray(PICTURE_DIRECTORIES);
    for (int i = 0; i < size; ++i) {
        setArrayIndex(i);
        directories.append(value(PICTURE_DIRECTORY).toString());
    }
    endArray();
    return directories;
}

void Settings::setPictureDirectories(const QStringList& directories)
{
    // Entries beyond a shorter new list would otherwise stay behind in the store.
    remove(PICTURE_DIRECTORIES);
    beginWriteArray(PICTURE_DIRECTORIES, static_cast<int>(directories.size()));
    for (int i = 0; i < directories.size(); ++i) {
        setArrayIndex(i);
        setValue(PICTURE_DIRECTORY, directories.at(i));
    }
    endArray();
}

void Settings::addPictureDirectory(const QString& directory)
{
    QStringList directories = getPictureDirectories();
    // The comparison is case-sensitive, so "/a" and "/A" are both kept; a directory already listed
    // leaves the store unwritten.
    if (directories.contains(directory, Qt::CaseSensitive)) {
        return;
    }
    directories.append(directory);
    setPictureDirectories(directories);
}

QString Settings::getHomePictureDirectory() const
{
    // The folder name is translated, so the home folder is looked up under its local name; a path
    // that is not an existing directory gives a null string.
    const QString path = QDir::homePath() + "/" + SharedText("Pictures");
    if (QFileInfo(path).isDir()) {
        return path;
    }
    return QString();
}

QStringList Settings::getPictureSearchPaths()
{
    QStringList paths;
    const QString home = getHomePictureDirectory();
    // isNull matches the null QString that getHomePictureDirectory returns when there is no such
    // folder.
    if (!home.isNull()) {
        paths.append(home);
    }
    paths.append(getPictureDirectories());
    return paths;
}

QString Settings::getHomePageUrl() const
{
    // Index 0 takes the custom URL and falls back to choice 1 when none is stored; 2 to 5 pick
    // those choices; 1 and any other index, e.g. 7, give choice 1.
    const int index = value(HOME_PAGE_URL_INDEX, 0).toInt();
    const QString custom = value(HOME_PAGE_CUSTOM_URL, QString()).toString();
    switch (index) {
    case 0:
        if (!custom.isEmpty()) {
            return custom;
        }
        break;
    case 2:
        return SharedText("HomePageChoice2Url");
    case 3:
        return SharedText("HomePageChoice3Url");
    case 4:
        return SharedText("HomePageChoice4Url");
    case 5:
        return SharedText("HomePageChoice5Url");
    default:
        break;
    }
    return SharedText("HomePageChoice1Url");
}
