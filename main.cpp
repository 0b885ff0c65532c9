// Program entry: opens the local database, publishes the logic objects to the
// interface, loads the main window and runs the event loop.
#include "appcontext.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    // The context outlives the engine: the interface goes before the objects it shows, and
    // the context ends their workers before main() returns.
    AppContext context;
    QQmlApplicationEngine engine;

    AppContext::openLocalDatabase();

    context.createAndPublish(engine.rootContext());

    engine.load(QUrl(QStringLiteral("qrc:/main.qml"), QUrl::TolerantMode));
    if (!context.connectToWindow(engine))
        return 1;

    return app.exec();
}
