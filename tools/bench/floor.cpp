// The least that a Qt Quick program can do: a window with one line of text.

#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQuickView window(QUrl("qrc:/floor.qml"));
    QObject::connect(&window, &QQuickWindow::frameSwapped, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return QGuiApplication::exec();
}
