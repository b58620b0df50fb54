#pragma once

#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// The user's preferences kept between runs in the application's settings store: picture directories, window
// geometry per screen size, and the web home page. Short-lived objects and the process-wide one
// (ACE_Singleton<Settings, ACE_Null_Mutex>) share the same store.
class Settings : public QSettings
{
public:
    // Which name a window's geometry is kept under; any other value keeps nothing.
    enum GroupName : int
    {
        ClassName = 0, // the class name of the widget's meta-object
        ObjectName = 1, // the widget's object name
    };

    Settings();
    ~Settings() override;

    void saveWidgetGeometrySettings(QWidget* widget, Settings::GroupName group);
    void restoreWidgetGeometrySettings(
        QWidget* widget, Settings::GroupName group, const QSize& defaultSize, const QPoint& defaultPosition);

    QStringList getPictureDirectories();
    void setPictureDirectories(const QStringList& directories);
    void addPictureDirectory(const QString& directory);
    QString getHomePictureDirectory() const;
    QStringList getPictureSearchPaths();

    QString getHomePageUrl() const;

private:
    // The groups "<window>/geometry/<W>x<H>" of the widget on its current screen; empty when it has none.
    static QString geometryGroup(QWidget* widget, Settings::GroupName group);
};
