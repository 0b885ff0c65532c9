// Test helper: records the names of every signal an object emits, in emission order.
#pragma once

#include <QObject>
#include <QStringList>

class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    // Listens to every signal declared by the object's own class (not its bases).
    explicit SignalRecorder(QObject *source);

    QStringList names() const { return m_names; }
    int count(const QString &name) const { return m_names.count(name); }
    void clear() { m_names.clear(); }

private slots:
    void record();

private:
    QStringList m_names;
};
