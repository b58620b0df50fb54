// The floor of the client's start-up: a bare Qt Widgets program that shows an empty main window and runs its
// event loop until it is ended, as the client runs until its console is closed.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
