// Test helper: records the names of every signal an object emits.
#include "signalrecorder.h"

#include <QMetaMethod>

SignalRecorder::SignalRecorder(QObject *source)
{
    const QMetaObject *meta = source->metaObject();
    // Its own record() slot is looked up by signature. Signals with arguments connect to it too,
    // since a slot may take fewer.
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("record()"));
    // Starting at methodOffset skips QObject's and other base-class signals.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            connect(source, method, this, slot);
    }
}

void SignalRecorder::record()
{
    // senderSignalIndex names the emitting signal in the sender's meta-object, so overloads of one
    // signal record the same name.
    m_names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
}
