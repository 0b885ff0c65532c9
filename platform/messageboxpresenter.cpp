// Modal message box with its default button; a headless run (no widget application, offscreen or
// minimal platform) would wait forever for a click, so there the text only goes to the debug stream.
#include "messageboxpresenter.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>

void MessageBoxPresenter::showMessage(const QString &text)
{
    if (!canShowBox()) {
        qInfo() << "Message:" << text;
        return;
    }
    QMessageBox box;
    box.setText(text);
    box.exec();
}

bool MessageBoxPresenter::canShowBox()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return !platform.startsWith(QLatin1String("offscreen")) && !platform.startsWith(QLatin1String("minimal"));
}

MessagePresenter *MessageBoxPresenter::instance()
{
    static MessageBoxPresenter presenter;
    return &presenter;
}
