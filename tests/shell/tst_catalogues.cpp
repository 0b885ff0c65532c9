// Catalogue completeness: every text that the program's sources pass through
// qsTr, qsTranslate, tr or the translate markers, as lupdate extracts them, has a
// finished translation in each of the ten catalogues. A text that a catalogue
// lacks, or holds unfinished or emptied, would show in English in that language.
//
// Texts that a catalogue holds beyond the extraction (labels translated at run
// time from a variable, such as the drop-down's entries) are not the check's
// business: lupdate cannot see them.
//
// The word lists hold the terms that one language says in one word wherever the same
// thing is shown (a list's title and its pane's heading, one tab and another), and the
// texts of one screen that must not read the same.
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
    QString text;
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
            entry.text = forms.join(QLatin1Char('\n'));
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
    void oneWordForOneThing_data();
    void oneWordForOneThing();
    void textsOfOneScreenDiffer_data();
    void textsOfOneScreenDiffer();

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

// The catalogue of a language, read once per row.
static QHash<QString, Entry> catalogueOf(const QString &language)
{
    QString error;
    const QHash<QString, Entry> entries
        = readCatalogue(QStringLiteral(ZZ_SOURCE_DIR "/translations/") + language + QStringLiteral(".ts"), &error);
    if (!error.isEmpty())
        qWarning("%s: %s", qPrintable(language), qPrintable(error));
    return entries;
}

// "Context|Source text" as a catalogue key.
static QString key(const char *text)
{
    const QStringList parts = QString::fromUtf8(text).split(QLatin1Char('|'));
    return keyOf(parts.value(0), parts.value(1), QString());
}

void CataloguesTest::oneWordForOneThing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("avoided");

    const auto rowAvoiding = [](const char *name, const char *language, std::initializer_list<const char *> texts,
                                const char *word, std::initializer_list<const char *> avoided) {
        QStringList keys;
        for (const char *text : texts)
            keys << key(text);
        QStringList words;
        for (const char *other : avoided)
            words << QString::fromUtf8(other);
        QTest::newRow(name) << QString::fromLatin1(language) << keys << QString::fromUtf8(word) << words;
    };
    const auto row = [&rowAvoiding](const char *name, const char *language, std::initializer_list<const char *> texts,
                                    const char *word, const char *avoided) {
        rowAvoiding(name, language, texts, word, { avoided });
    };
    // The relative standard deviation: the titration tab says what the other tabs and the panes say.
    const std::initializer_list<const char *> rsd = { "DataLog|RSD", "MKALoglist|RSD", "StandardizationLogList|RSD",
                                                      "AllTitrationReportsValues|RSD" };
    row("french, RSD", "french", rsd, "ETR", "RSD");
    row("italian, RSD", "italian", rsd, "DSR", "RSD");
    row("spanish, RSD", "spanish", rsd, "DER", "RSD");
    row("portuguese, RSD", "portuguese", rsd, "DPR", "RSD");
    row("russian, RSD", "russian", rsd, "ОСКО", "RSD");
    // The blank: the lists say what the panes say.
    row("japanese, blank", "japanese",
        { "DataLog|Blank Conc.", "DataLog|Blank in Date", "MKALoglist|Blank Conc.",
          "AllTitrationReportsValues|Blank Concentration", "AllTitrationReportsValues|Blank Required" },
        "ブランク", "空試験");
    row("korean, blank", "korean",
        { "DataLog|Blank Conc.", "DataLog|Blank in Date", "MKALoglist|Blank Conc.",
          "AllTitrationReportsValues|Blank Concentration", "AllTitrationReportsValues|Blank Input Date Time" },
        "공시험", "블랭크");
    // The end point volume, on the titration and the standardisation tab and in the panes.
    row("japanese, end point volume", "japanese",
        { "DataLog|EndPoint Vol", "StandardizationLogList|Endpoint Vol", "AllTitrationReportsValues|EP Volume" },
        "終点量", "終点容量");
    // The sample, in the titration list and in its pane.
    row("russian, sample", "russian",
        { "DataLog|Sample Conc. Result", "DataLog|Sample Amount", "DataLog|Sample ID", "MKALoglist|Sample Conc. Result",
          "AllTitrationReportsValues|Sample Amount", "AllTitrationReportsValues|Sample ID" },
        "образца", "проб");
    // Refresh looks for the titrators again: no word of searching.
    row("german, refresh", "german", { "HomeScreen|Refresh" }, "Neu laden", "such");
    row("french, refresh", "french", { "HomeScreen|Refresh" }, "Actualiser", "cherch");
    row("italian, refresh", "italian", { "HomeScreen|Refresh" }, "Aggiorna", "Cerca");
    row("spanish, refresh", "spanish", { "HomeScreen|Refresh" }, "Actualizar", "Busca");
    row("portuguese, refresh", "portuguese", { "HomeScreen|Refresh" }, "Atualizar", "Busca");
    row("russian, refresh", "russian", { "HomeScreen|Refresh" }, "Обновить", "Поиск");
    // The titrant's concentration, not a titre.
    row("russian, titrant concentration", "russian",
        { "DataLog|Titrant Conc.", "MKALoglist|Titrant Conc.", "AllTitrationReportsValues|Titrant Conc." },
        "титранта", "титр.");
    // The electrode's slope, on every tab that shows it and in the panes: one word.
    rowAvoiding("japanese, slope", "japanese",
                { "DataLog|Slope Value", "StandardizationLogList|Slope Value", "MKALoglist|Electrode Slope",
                  "CalibrationLogList|Slope / Redox Offset", "AllTitrationReportsValues|Slope Value",
                  "AllTitrationReportsValues|Average Slope Value" },
                "スロープ", { "傾き", "勾配" });
    // The electrode's offset is no deviation.
    const std::initializer_list<const char *> offset = {
        "DataLog|Offset Value", "StandardizationLogList|Offset Value", "CalibrationLogList|Slope / Redox Offset",
        "AllTitrationReportsValues|Offset Value", "AllTitrationReportsValues|Average Offset Value"
    };
    rowAvoiding("spanish, offset", "spanish", offset, "Desplaz", { "Desv" });
    rowAvoiding("portuguese, offset", "portuguese", offset, "Desloc", { "Desvio" });
    // The read mode of the calibration and the measurement tabs.
    const std::initializer_list<const char *> readMode = { "CalibrationLogList|Read Mode", "MeasureLogList|Read Mode" };
    row("german, read mode", "german", readMode, "Messmodus", "Lese");
    row("italian, read mode", "italian", readMode, "Modo lettura", "Modalità");
    row("japanese, read mode", "japanese", readMode, "測定モード", "読取");
    row("korean, read mode", "korean", readMode, "측정 모드", "읽기");
    row("chinese, read mode", "chinese", readMode, "读数模式", "读取");
    row("russian, read mode", "russian", readMode, "Режим изм.", "чт.");
    // The calibration's date and log on the titration and the standardisation tab and in the
    // panes; "кал." is no abbreviation of it.
    row("russian, calibration", "russian",
        { "DataLog|Calibration Date", "StandardizationLogList|Calibration Date", "DataLog|Calibration Log",
          "StandardizationLogList|Calibration Log", "AllTitrationReportsValues|Calibrate Log",
          "AllTitrationReportsValues|Calibration Date" },
        "калибр", "кал.");
    const std::initializer_list<const char *> calibrationLog = {
        "DataLog|Calibration Log", "StandardizationLogList|Calibration Log", "AllTitrationReportsValues|Calibrate Log",
        "AllTitrationReportsValues|Calibration Log Number"
    };
    row("chinese, calibration log", "chinese", calibrationLog, "校准记录", "日志");
    row("korean, calibration log", "korean", calibrationLog, "교정 기록", "로그");
    row("korean, calibration date", "korean",
        { "DataLog|Calibration Date", "StandardizationLogList|Calibration Date", "AllTitrationReportsValues|Calibration Date" },
        "교정 날짜", "교정일");
    // The volume dosed, in the point table and on the MKA tab.
    row("japanese, volume", "japanese",
        { "TitrationTabDataScreen|Vol", "MKALoglist|Volume(mL)", "AllTitrationReportsValues|Reagent Volume" }, "体積",
        "容量");
    row("chinese, duration", "chinese",
        { "DataLog|Duration", "StandardizationLogList|Duration", "MKALoglist|Duration", "AllTitrationReportsValues|Duration" },
        "时长", "持续");
    // The sample's molar mass, in the panes and in the long report: the sample's, not the standard's.
    const std::initializer_list<const char *> sampleWeight = { "AllTitrationReportsValues|Sample Molecular Weight",
                                                               "ReportPdfJSON|Sample Molecular Weight" };
    row("german, sample molar mass", "german", sampleWeight, "Probe", "Standard");
    row("french, sample molar mass", "french", sampleWeight, "échantillon", "étalon");
    row("italian, sample molar mass", "italian", sampleWeight, "campione", "standard");
    row("spanish, sample molar mass", "spanish", sampleWeight, "muestra", "patrón");
    row("chinese, sample molar mass", "chinese", sampleWeight, "样品", "标准");
    row("portuguese, sample molar mass", "portuguese", sampleWeight, "amostra", "padrão");
    row("japanese, sample molar mass", "japanese", sampleWeight, "試料", "標準");
    row("korean, sample molar mass", "korean", sampleWeight, "시료", "표준");
    row("russian, sample molar mass", "russian", sampleWeight, "образца", "стандарта");
}

void CataloguesTest::oneWordForOneThing()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QFETCH(QString, word);
    QFETCH(QStringList, avoided);
    const QHash<QString, Entry> entries = catalogueOf(language);
    for (const QString &text : qAsConst(texts)) {
        const auto entry = entries.constFind(text);
        QVERIFY2(entry != entries.constEnd(), qPrintable(shown(text) + QStringLiteral(" is missing")));
        QVERIFY2(entry->text.contains(word), qPrintable(shown(text) + QStringLiteral(" reads ") + entry->text));
        for (const QString &other : qAsConst(avoided))
            QVERIFY2(!entry->text.contains(other), qPrintable(shown(text) + QStringLiteral(" reads ") + entry->text));
    }
}

void CataloguesTest::textsOfOneScreenDiffer_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    const char *const languages[] = { "english", "french", "german", "italian", "spanish",
                                      "chinese", "portuguese", "japanese", "korean", "russian" };
    for (const char *language : languages) {
        // The data log screen: the count of logs above the list, the sample amount in it.
        QTest::addRow("%s, log count and sample amount", language)
            << QString::fromLatin1(language) << key("DataLog|Data Count") << key("DataLog|Sample Amount");
        // Refresh finds the titrators again; it is no search of the logs.
        QTest::addRow("%s, refresh and search", language)
            << QString::fromLatin1(language) << key("HomeScreen|Refresh") << key("DataLog|Search");
        QTest::addRow("%s, refresh and the menu's search", language)
            << QString::fromLatin1(language) << key("HomeScreen|Refresh") << key("main|Search");
    }
}

void CataloguesTest::textsOfOneScreenDiffer()
{
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QHash<QString, Entry> entries = catalogueOf(language);
    const auto a = entries.constFind(first);
    const auto b = entries.constFind(second);
    QVERIFY2(a != entries.constEnd(), qPrintable(shown(first) + QStringLiteral(" is missing")));
    QVERIFY2(b != entries.constEnd(), qPrintable(shown(second) + QStringLiteral(" is missing")));
    QVERIFY2(a->text != b->text, qPrintable(shown(first) + QStringLiteral(" and ") + shown(second)
                                             + QStringLiteral(" both read ") + a->text));
}

QTEST_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
