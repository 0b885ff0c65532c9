// Where the program's code may touch a history file's bytes: only the history file library
// includes SQLite's C header, and that library includes nothing of the layers above it, so
// that everything that opens, checks or reads an outside file stays in its one folder.
#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString libraryFolder = QStringLiteral("src/model/historyfile");
// The library stands on the seams alone.
const QStringList folderBelow = {QStringLiteral("platform")};

// The program's own source files (relative to the source folder), whatever their folder: the
// tests, the build folders and the tools that are not part of the program are left out.
QStringList programFiles(const QDir &root)
{
    static const QRegularExpression notProgram(QStringLiteral("^(tests|build[^/]*|\\.[^/]*)/"));
    QStringList files;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        if (!notProgram.match(file).hasMatch())
            files << file;
    }
    files.sort();
    return files;
}

// The includes of a file: ("<name>" for a system header, "\"name\"" for a quoted one).
QStringList includesOf(const QString &path)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([<\"][^>\"]+[>\"])"),
                                            QRegularExpression::MultilineOption);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(unreadable)")};
    QStringList names;
    auto matches = include.globalMatch(QString::fromUtf8(file.readAll()));
    while (matches.hasNext())
        names << matches.next().captured(1);
    return names;
}

// The header names of a folder's own files.
QSet<QString> headersOf(const QDir &folder)
{
    const QStringList names = folder.entryList({QStringLiteral("*.h")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

bool inLibrary(const QString &file)
{
    return file.startsWith(libraryFolder + QLatin1Char('/'));
}

} // namespace

class HistoryFileBoundaryTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheLibraryIncludesSqlite();
    void theLibraryIncludesNothingAbove();
};

void HistoryFileBoundaryTest::onlyTheLibraryIncludesSqlite()
{
    const QDir root(QStringLiteral(ZZ_SOURCE_DIR));
    const QStringList files = programFiles(root);
    QVERIFY(files.contains(libraryFolder + QStringLiteral("/historyfilecheck.cpp")));
    QStringList outside;
    for (const QString &file : files) {
        if (inLibrary(file))
            continue;
        for (const QString &name : includesOf(root.filePath(file))) {
            if (name.mid(1, name.size() - 2).startsWith(QLatin1String("sqlite3")))
                outside << file + QStringLiteral(": ") + name;
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("SQLite's C header outside %1:\n  %2")
                                               .arg(libraryFolder, outside.join(QStringLiteral("\n  ")))));
}

void HistoryFileBoundaryTest::theLibraryIncludesNothingAbove()
{
    const QDir root(QStringLiteral(ZZ_SOURCE_DIR));
    QSet<QString> allowed = headersOf(QDir(root.filePath(libraryFolder)));
    QVERIFY(allowed.contains(QStringLiteral("historyfilecheck.h")));
    for (const QString &folder : folderBelow)
        allowed += headersOf(QDir(root.filePath(folder)));
    QStringList above;
    for (const QString &file : programFiles(root)) {
        if (!inLibrary(file))
            continue;
        for (const QString &name : includesOf(root.filePath(file))) {
            // Only a header of the library's own folder or of a layer below it, by its bare name.
            if (name.startsWith(QLatin1Char('"')) && !allowed.contains(name.mid(1, name.size() - 2)))
                above << file + QStringLiteral(": ") + name;
        }
    }
    QVERIFY2(above.isEmpty(), qPrintable(QStringLiteral("%1 includes what is not its own nor below it:\n  %2")
                                             .arg(libraryFolder, above.join(QStringLiteral("\n  ")))));
}

QTEST_GUILESS_MAIN(HistoryFileBoundaryTest)
#include "tst_historyfileboundary.moc"
