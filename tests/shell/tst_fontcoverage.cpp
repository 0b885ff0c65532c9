// Glyph coverage: every translated text of every catalogue is drawn by the
// fonts the interface uses (the Roboto faces of the resources and the
// application's default family) or by the fonts the system falls back to, so
// that no language shows empty boxes.
#include "programcatalogues.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QSet>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>

class FontCoverageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTranslationIsDrawn_data();
    void everyTranslationIsDrawn();

private:
    QList<QPair<QString, QFont>> m_fonts;
};

void FontCoverageTest::initTestCase()
{
    for (const char *face : { "regular", "medium", "light" }) {
        const QString path = QStringLiteral(":/assets/Fonts/roboto.%1.ttf").arg(QLatin1String(face));
        const int id = QFontDatabase::addApplicationFont(path);
        QVERIFY2(id >= 0, qPrintable(path));
        QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
        font.setPixelSize(21);
        font.setWeight(qstrcmp(face, "medium") == 0 ? QFont::Medium
                       : qstrcmp(face, "light") == 0 ? QFont::Light : QFont::Normal);
        m_fonts.append({ QStringLiteral("Roboto ") + QLatin1String(face), font });
    }
    m_fonts.append({ QStringLiteral("default family"), QGuiApplication::font() });
}

void FontCoverageTest::everyTranslationIsDrawn_data()
{
    addProgramCatalogueRows();
}

void FontCoverageTest::everyTranslationIsDrawn()
{
    QFETCH(QString, catalogue);
    QFile file(catalogue);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QSet<uint> characters;
    int translations = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("translation"))
            continue;
        // A text with plural forms holds each form in an element of its own.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        ++translations;
        for (uint c : text.toUcs4()) {
            if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control)
                characters.insert(c);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(translations > 0);

    QStringList missing;
    for (const auto &font : qAsConst(m_fonts)) {
        QString uncovered;
        for (uint c : qAsConst(characters)) {
            // Laid out alone, the character takes the first font of the
            // fallback chain that has it; glyph 0 is the empty box.
            QTextLayout layout(QString::fromUcs4(&c, 1), font.second);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            bool drawn = !runs.isEmpty();
            for (const QGlyphRun &run : runs) {
                for (quint32 glyph : run.glyphIndexes())
                    drawn = drawn && glyph != 0;
            }
            if (!drawn)
                uncovered += QString::fromUcs4(&c, 1);
        }
        if (!uncovered.isEmpty())
            missing << QStringLiteral("%1: %2 character(s) without a glyph: %3")
                           .arg(font.first).arg(uncovered.size()).arg(uncovered.left(40));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(FontCoverageTest)
#include "tst_fontcoverage.moc"
