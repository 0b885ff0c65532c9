// Catalogue completeness: every text that the program's sources pass through
// qsTr, qsTranslate, tr or the translate markers, as lupdate extracts them, has a
// finished translation in each of the ten catalogues. A text that a catalogue
// lacks, or holds unfinished or emptied, would show in English in that language.
//
// Texts that a catalogue holds beyond the extraction (labels translated at run
// time from a variable, such as the drop-down's entries) are not the check's
// business: lupdate cannot see them.
#include "programcatalogues.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Entry
{
    bool finished = false;
    QString why;
};

// Context, source text and disambiguation: the key a catalogue looks a text up by.
QString keyOf(const QString &context, const QString &source, const QString &comment)
{
    return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
}

QString shown(const QString &key)
{
    QStringList parts = key.split(QLatin1Char('\x1f'));
    QString text = QStringLiteral("%1: \"%2\"").arg(parts.value(0), parts.value(1));
    if (!parts.value(2).isEmpty())
        text += QStringLiteral(" (%1)").arg(parts.value(2));
    return text;
}

// Reads a Qt Linguist catalogue into key -> whether the translation is finished.
QHash<QString, Entry> readCatalogue(const QString &path, QString *error)
{
    QHash<QString, Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            const bool numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            QString source, comment, type;
            QStringList forms;
            bool translated = false;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    translated = true;
                    type = xml.attributes().value(QLatin1String("type")).toString();
                    if (numerus) {
                        while (xml.readNextStartElement())
                            forms << xml.readElementText();
                    } else {
                        forms << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            Entry entry;
            if (!translated)
                entry.why = QStringLiteral("has no translation");
            else if (!type.isEmpty())
                entry.why = QStringLiteral("is marked %1").arg(type);
            else if (forms.isEmpty() || std::any_of(forms.cbegin(), forms.cend(),
                                                    [](const QString &f) { return f.trimmed().isEmpty(); }))
                entry.why = QStringLiteral("has an empty translation");
            entry.finished = entry.why.isEmpty();
            entries.insert(keyOf(context, source, comment), entry);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return entries;
}

} // namespace

class CataloguesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();

private:
    QTemporaryDir m_dir;
    QStringList m_extracted;
};

// lupdate reads the program's sources (the interface documents and scripts, the
// logic side's classes) and writes every text it finds into a fresh catalogue.
void CataloguesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir root(QStringLiteral(ZZ_SOURCE_DIR));
    QStringList sources;
    for (const char *folder : { "qml", "src", "services", "titrator", "platform" })
        sources << root.filePath(QLatin1String(folder));
    for (const QString &file : root.entryList({ QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files))
        sources << root.filePath(file);
    const QString extracted = m_dir.filePath(QStringLiteral("extracted.ts"));

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZZ_LUPDATE),
                  QStringList{ QStringLiteral("-recursive"), QStringLiteral("-no-obsolete"),
                               QStringLiteral("-locations"), QStringLiteral("none") }
                      << sources << QStringList{ QStringLiteral("-ts"), extracted });
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));

    QString error;
    const QHash<QString, Entry> found = readCatalogue(extracted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_extracted = found.keys();
    std::sort(m_extracted.begin(), m_extracted.end());
    // The sources hold hundreds of texts; a handful means lupdate read the wrong folders.
    QVERIFY2(m_extracted.size() > 300, qPrintable(output));
}

void CataloguesTest::everyTextIsTranslated_data()
{
    addProgramCatalogueRows();
}

void CataloguesTest::everyTextIsTranslated()
{
    QFETCH(QString, catalogue);
    QString error;
    const QHash<QString, Entry> entries = readCatalogue(catalogue, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList faults;
    for (const QString &key : qAsConst(m_extracted)) {
        const auto entry = entries.constFind(key);
        if (entry == entries.constEnd())
            faults << shown(key) + QStringLiteral(" is missing");
        else if (!entry->finished)
            faults << shown(key) + QLatin1Char(' ') + entry->why;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 text(s) without a finished translation:\n")
                                              .arg(faults.size()) + faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
