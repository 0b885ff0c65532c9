// The floors of the start-up benchmark: the smallest Qt Quick programs that show a
// window of the program's size, "bare quick" a plain Qt Quick window and "bare
// controls" an ApplicationWindow of Qt Quick Controls 2.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication app(argc, argv);
    const bool controls = argc > 1 && std::strcmp(argv[1], "controls") == 0;
    QQmlApplicationEngine engine;
    engine.loadData(controls ? QByteArrayLiteral("import QtQuick 2.7\n"
                                                 "import QtQuick.Controls 2.0\n"
                                                 "ApplicationWindow { visible: true; width: 1366; height: 704 }\n")
                             : QByteArrayLiteral("import QtQuick 2.7\n"
                                                 "import QtQuick.Window 2.2\n"
                                                 "Window { visible: true; width: 1366; height: 704 }\n"));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
