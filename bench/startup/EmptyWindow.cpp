// The floor for start-up: an empty Qt Widgets main window of the main
// window's size, shown the same way, nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1000, 520);
    window.show();
    return QApplication::exec();
}
