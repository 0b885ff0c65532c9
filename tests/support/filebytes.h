#pragma once

// Whole-file reads and writes for tests that set up or inspect files.
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>

// The file's bytes; empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file's contents; false unless every byte was written.
inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The bytes of the file named `name` as two runs that wrote it alike give them: a PDF with its
// time of making and document ids left out (two runs differ only there), any other file whole.
inline QByteArray comparableBytes(const QString &name, const QByteArray &bytes)
{
    if (!name.endsWith(QLatin1String(".pdf")))
        return bytes;
    static const QRegularExpression made(QStringLiteral("(D:\\d{14}[^)]*\\)|\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[^<]*<"
                                                        "|uuid:[0-9a-fA-F-]{36}|<[0-9a-fA-F]{32}>)"));
    QString text = QString::fromLatin1(bytes);
    text.replace(made, QStringLiteral("~"));
    return text.toLatin1();
}
