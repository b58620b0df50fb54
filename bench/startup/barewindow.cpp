// The floor of the client's start-up: a bare Qt Widgets program that shows an empty main window and runs its
// event loop until it is ended, as the client runs until its console is closed.
//
//     bare_window [WIDTHxHEIGHT]
//
// Without a size the window has Qt's default size for an empty main window; with one (the console's 800x600) it
// shows as many pixels as the console does, so that filling them counts in the floor as it counts in the client.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        constexpr int LARGEST_SIDE = 16384;
        const QStringList sides = arguments.at(1).split(QLatin1Char('x'));
        bool widthRead = false;
        bool heightRead = false;
        const int width = sides.size() == 2 ? sides.at(0).toInt(&widthRead) : 0;
        const int height = sides.size() == 2 ? sides.at(1).toInt(&heightRead) : 0;
        if (!widthRead || !heightRead || width < 1 || height < 1 || width > LARGEST_SIDE || height > LARGEST_SIDE) {
            qCritical("usage: bare_window [WIDTHxHEIGHT]");
            return 2;
        }
        window.resize(width, height);
    }
    window.show();
    return QApplication::exec();
}
