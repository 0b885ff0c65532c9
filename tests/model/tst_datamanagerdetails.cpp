// Data service detail views: curve point tables, cycle images, MKA addition tables and the
// electrode, titration and titrant parameter panes.
#include "datamanager.h"

#include "cycleimage.h"
#include "historydatabase.h"
#include "historyfolder.h"
#include "historyload.h"
#include "listitems.h"
#include "localdatabase.h"
#include "signalrecorder.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Data URL prefix that every cycleImageByteArray result starts with; a refused image comes back as
// this prefix alone, never as an empty string.
const QString imagePrefix = QStringLiteral("data:image/jpg;base64,");

// Writes the image into an in-memory byte array through a QBuffer in the given format; the bool
// that save returns is ignored, so callers get whatever bytes were written.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Bitwise reflected CRC-32, the checksum PNG chunks carry: start from all ones, fold in each byte
// low bit first, invert at the end. hugePngHeader needs it so its header chunk checks out and only
// the announced size can get the picture refused.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= static_cast<quint8>(byte);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only when a set bit is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG signature and header chunk that announce a picture far larger than any curve.
QByteArray hugePngHeader()
{
    // The chunk type comes first because the CRC covers type plus data, while the length field
    // before it counts the data only.
    QByteArray header("IHDR", 4);
    char numbers[8];
    // Width and height of 40000 each, big-endian as PNG stores them: 1.6 billion pixels announced.
    qToBigEndian<quint32>(40000, numbers);
    qToBigEndian<quint32>(40000, numbers + 4);
    header.append(numbers, 8);
    // With the 8 size bytes these 5 bytes make the 13 bytes of header data that the length field
    // below gives.
    header.append("\x08\x02\x00\x00\x00", 5);
    QByteArray chunk;
    char length[4];
    // Length 13 counts the header data alone (8 + 5), not the 4-byte type or the 4-byte CRC.
    qToBigEndian<quint32>(13, length);
    chunk.append(length, 4);
    chunk.append(header);
    char crc[4];
    qToBigEndian<quint32>(crc32(header), crc);
    chunk.append(crc, 4);
    // Signature, the one header chunk and 64 zero bytes: no pixel data follows, so the bytes
    // announce a picture but hold nothing that decodes.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk + QByteArray(64, '\0');
}

// Compact JSON text, the form in which the pane methods of DataManager take their records, row
// lists and unit maps.
QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A row list of n rows: heading "H<k>", value key "f<k>", unit key "u<k>".
QString rowList(int n)
{
    // Keys are the row numbers as text, "1" to "n"; each row names the record field and unit key
    // it reads.
    QJsonObject rows;
    for (int k = 1; k <= n; ++k) {
        rows.insert(QString::number(k), QJsonObject {{"heading", QStringLiteral("H%1").arg(k)},
                                                     {"value", QStringLiteral("f%1").arg(k)},
                                                     {"unitValue", QStringLiteral("u%1").arg(k)}});
    }
    return json(rows);
}

// A record whose field f<k> holds "v<k>", with the fields the rules look at.
QString record(int n, const QJsonObject &ruleFields)
{
    // The rule fields, such as titrationTechnique, sit beside the f<k> values; a rule field named
    // f<k> would be overwritten by the loop.
    QJsonObject object = ruleFields;
    for (int k = 1; k <= n; ++k)
        object.insert(QStringLiteral("f%1").arg(k), QStringLiteral("v%1").arg(k));
    return json(object);
}

// Unit key u<k> maps to unit text U<k>, so a shown row with a record reads "v<k> U<k>", e.g. row 7
// gives "v7 U7".
QString unitMap(int n)
{
    QJsonObject units;
    for (int k = 1; k <= n; ++k)
        units.insert(QStringLiteral("u%1").arg(k), QStringLiteral("U%1").arg(k));
    return json(units);
}

// "1-3,7" -> 1, 2, 3, 7
QList<int> rowsOf(const QString &ranges)
{
    QList<int> rows;
    for (const QString &part : ranges.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A part without '-' splits into one element, so first and last are the same number and
        // one row is added: "7" gives 7. A reversed range such as "5-3" adds nothing.
        const QStringList ends = part.split(QLatin1Char('-'));
        for (int k = ends.first().toInt(); k <= ends.last().toInt(); ++k)
            rows << k;
    }
    return rows;
}

// Headings in list order; compared with expectedHeadings, they show both which rows a pane holds
// and their order.
QStringList headings(const QList<DynamicList *> &rows)
{
    QStringList result;
    for (DynamicList *row : rows)
        result << row->heading();
    return result;
}

// Headings the rows would carry, H<k> for each row number, in the given order.
QStringList expectedHeadings(const QList<int> &rows)
{
    QStringList result;
    for (int k : rows)
        result << QStringLiteral("H%1").arg(k);
    return result;
}

} // namespace

// Checks the detail views of DataManager through one shared instance made in initTestCase, so
// slots that fill the point list reset it before they end.
class TestDataManagerDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void curvePoints_data();
    void curvePoints();
    void replacedRowsReleased();
    void longCurveRowsMadeOnDemand();
    void cycleImages_data();
    void cycleImages();
    void mkaAdditions();
    void titrationPane_data();
    void titrationPane();
    void titrantPane_data();
    void titrantPane();
    void electrodePane();
    void paneValueTexts_data();
    void paneValueTexts();

private:
    // Shared by every slot and made once; a slot that leaves rows behind affects the next, which
    // is why the point slots call resetPoints.
    std::unique_ptr<DataManager> m_dm;
};

void TestDataManagerDetails::initTestCase()
{
    // Test mode makes QStandardPaths resolve to test-only locations, so the local database and
    // history folder used here stay apart from real ones.
    QStandardPaths::setTestModeEnabled(true);
    // The local database must be open before the DataManager is made from it.
    QVERIFY(LocalDatabase::open());
    m_dm = std::make_unique<DataManager>();
}

void TestDataManagerDetails::curvePoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QPointF>>("expected");

    // Each comma-separated piece gives one point, "x|y" with or without parentheses; an empty
    // piece gives (0, 0), a third value is dropped and text that is no number reads as 0.
    QTest::newRow("two points") << QStringLiteral("(0.000|7.0),(0.150|7.2)") << QList<QPointF>({{0, 7.0}, {0.15, 7.2}});
    // Empty text still gives one point at (0, 0), not an empty list.
    QTest::newRow("empty text") << QString() << QList<QPointF>({{0, 0}});
    QTest::newRow("trailing comma") << QStringLiteral("(1.0|2.0),") << QList<QPointF>({{1, 2}, {0, 0}});
    QTest::newRow("empty point") << QStringLiteral("(1.0|2.0),,(3.0|4.0)") << QList<QPointF>({{1, 2}, {0, 0}, {3, 4}});
    QTest::newRow("no parentheses") << QStringLiteral("1.5|2.5") << QList<QPointF>({{1.5, 2.5}});
    QTest::newRow("x only") << QStringLiteral("1.5") << QList<QPointF>({{1.5, 0}});
    QTest::newRow("three values") << QStringLiteral("1|2|3") << QList<QPointF>({{1, 2}});
    QTest::newRow("not numbers") << QStringLiteral("(a|b)") << QList<QPointF>({{0, 0}});
}

void TestDataManagerDetails::curvePoints()
{
    QFETCH(QString, text);
    QFETCH(QList<QPointF>, expected);

    // Records the names of the signals m_dm emits, in order, so the exact set of announcements can
    // be compared.
    SignalRecorder recorder(m_dm.get());
    m_dm->cycleTabularData(text);
    // One call announces exactly one pointsChanged, whatever the text held.
    QCOMPARE(recorder.names(), QStringList({QStringLiteral("pointsChanged")}));
    const QList<Points *> points = items(m_dm->points());
    QCOMPARE(points.size(), expected.size());
    for (int i = 0; i < points.size(); ++i) {
        // Points hold floats, so the expected doubles are narrowed too: 0.15 as a double differs
        // from float(0.15).
        QCOMPARE(points.at(i)->pointx(), float(expected.at(i).x()));
        QCOMPARE(points.at(i)->pointy(), float(expected.at(i).y()));
        // A row parsed from curve text carries no image.
        QVERIFY(points.at(i)->cycleImage().isEmpty());
    }

    // Empties the shared list so the next data row and later slots start without points.
    m_dm->resetPoints();
    QVERIFY(items(m_dm->points()).isEmpty());
}

// Every cycle click replaces the shown rows; the replaced rows are released
// once the interface has had the list-changed signal (deferred), the rows
// shown stay.
void TestDataManagerDetails::replacedRowsReleased()
{
    m_dm->cycleTabularData(QStringLiteral("(1.0|2.0),(3.0|4.0)"));
    const QList<Points *> first = items(m_dm->points());
    // QPointer turns null when its object is deleted, so the release can be seen without touching
    // freed memory.
    QList<QPointer<Points>> firstRows(first.begin(), first.end());
    m_dm->cycleTabularData(QStringLiteral("(5.0|6.0)"));
    // Right after the replacement the old rows still exist: their deletion has only been posted.
    QVERIFY(!firstRows.at(0).isNull());
    // Runs the posted deferred deletes now instead of waiting for an event loop turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<Points> &row : qAsConst(firstRows))
        QVERIFY(row.isNull());
    const QList<Points *> shown = items(m_dm->points());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0)->pointx(), 5.0f);

    // A row placed in the list from elsewhere is not the service's to free.
    Points foreign;
    // A Points object on the stack, placed in the list by the caller rather than made by the
    // service.
    m_dm->setPoints({&foreign});
    m_dm->cycleTabularData(QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Still readable after the deferred deletes, so no deletion was posted for it; its x is still
    // the 0 it was made with.
    QCOMPARE(foreign.pointx(), 0.0f);
    // Empties the list so m_dm keeps no pointer to the stack object, which ends with this slot.
    m_dm->resetPoints();
}

// A long curve is held as its numbers: counting it makes no row, a row is made when it is
// read (once), the rows read longest ago go when many are read, and the next cycle lets go
// of every row made.
void TestDataManagerDetails::longCurveRowsMadeOnDemand()
{
    // Point i holds x = i * 0.5 and y = i % 1000; e.g. i = 1001 gives "(500.5|1)".
    const int count = 200000;
    QStringList pieces;
    for (int i = 0; i < count; ++i)
        pieces << QStringLiteral("(%1|%2)").arg(i * 0.5).arg(i % 1000);
    m_dm->cycleTabularData(pieces.join(QLatin1Char(',')));

    QQmlListProperty<Points> points = m_dm->points();
    // The count covers every point though no row object has been made yet.
    QCOMPARE(points.count(&points), count);
    // Made rows are children of the DataManager, so counting its Points children counts the rows
    // made so far: none after parsing.
    QCOMPARE(m_dm->findChildren<Points *>().size(), 0);
    // Reading the last row makes it: i = 199999 gives x 99999.5 and y 999.
    Points *last = points.at(&points, count - 1);
    QCOMPARE(last->pointx(), float((count - 1) * 0.5));
    QCOMPARE(last->pointy(), float((count - 1) % 1000));
    // A second read gives the same pointer: the row is made once and then kept.
    QCOMPARE(points.at(&points, count - 1), last);
    // Reads past either end give null rather than a row.
    QCOMPARE(points.at(&points, count), static_cast<Points *>(nullptr));
    QCOMPARE(points.at(&points, -1), static_cast<Points *>(nullptr));

    // Reading far more rows than a view shows keeps only the rows read last.
    const int read = CurvePointRows::madeRowsKept + 1000;
    for (int i = 0; i < read; ++i)
        QCOMPARE(points.at(&points, i)->pointx(), float(i * 0.5));
    // Rows let go are deleted later, so the posted deletes must run before the children are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exactly madeRowsKept rows remain; the row of the last point, read first of all, is among
    // those let go.
    QCOMPARE(m_dm->findChildren<Points *>().size(), CurvePointRows::madeRowsKept);
    // The row read last is among those kept and still holds its point.
    QCOMPARE(points.at(&points, read - 1)->pointx(), float((read - 1) * 0.5));

    m_dm->cycleTabularData(QStringLiteral("(1|2)"));
    // The new cycle lets go of every row made for the long curve, once deferred deletes run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_dm->findChildren<Points *>().size(), 0);
    // The one-point list of the new text; reading it makes its row.
    QCOMPARE(items(m_dm->points()).size(), 1);
    m_dm->resetPoints();
}

void TestDataManagerDetails::cycleImages_data()
{
    // Raw bytes given to cycleImageByteArray, and whether they should come back as a data URL.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");

    // A small picture, 40 by 30, that passes any size limit.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QByteArray png = encoded(picture, "PNG");
    QTest::newRow("png") << png << true;
    // The curve image the history generator stores must be shown.
    QTest::newRow("stored curve image") << HistoryDatabase::curveImage(3) << true;
    QTest::newRow("empty") << QByteArray() << false;
    // The same picture as a well-formed BMP is refused: that the bytes decode does not by itself
    // admit them.
    QTest::newRow("bmp") << encoded(picture, "BMP") << false;
    // A JPEG signature followed by filler, with nothing that decodes.
    QTest::newRow("jpeg signature") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11) + QByteArray(200, 'x') << false;
    QTest::newRow("html") << QByteArray("<html><body>not an image</body></html>") << false;
    // The first half of a valid PNG: signature and header are intact, the data is cut.
    QTest::newRow("truncated png") << png.left(png.size() / 2) << false;
    // A valid header whose announced size is refused though its checksum is right.
    QTest::newRow("huge dimensions") << hugePngHeader() << false;
    // A valid PNG followed by maxBytes zero bytes, so the total exceeds CycleImage::maxBytes by
    // the PNG's own size.
    QTest::newRow("over the size cap") << png + QByteArray(CycleImage::maxBytes, '\0') << false;
}

void TestDataManagerDetails::cycleImages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);

    // Accepted bytes come back base64-encoded after the prefix; refused bytes give the prefix
    // alone.
    const QString url = m_dm->cycleImageByteArray(bytes);
    if (shown)
        QCOMPARE(url, imagePrefix + QString::fromLatin1(bytes.toBase64()));
    else
        QCOMPARE(url, imagePrefix);
}

void TestDataManagerDetails::mkaAdditions()
{
    // The file goes in a serial folder under HistoryFolder::root(), where getConnectionFromDb
    // accepts files; files outside it are refused.
    const QString folder = HistoryFolder::root() + QStringLiteral("/SN3003");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/DB_1");
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        // Only the two additions written with 72 and 1 match additionTabularData(1, 72) below; the
        // one with 72 and 2, and the one with 73, do not.
        QVERIFY(db.addMkaAddition(72, 1, 2, {{"volume", 0.5}, {"precision", 1.25}}) > 0);
        QVERIFY(db.addMkaAddition(72, 1, 1, {{"volume", 0.25}, {"precision", 999.0}, {"mVvalue", 101.5}, {"calConc", 12.125}}) > 0);
        QVERIFY(db.addMkaAddition(72, 2, 1) > 0);
        QVERIFY(db.addMkaAddition(73, 1, 1) > 0);
    }
    SignalRecorder loading(m_dm.get());
    // Opens the file; the loading runs on timers, so its results are only there once every kind
    // has finished.
    m_dm->getConnectionFromDb(path, 1, QString(), 0, 0, 0, 0, 0);
    // Six finished signals, one for each kind the file loads, before the additions are asked for.
    QTRY_COMPARE_WITH_TIMEOUT(loading.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);

    SignalRecorder recorder(m_dm.get());
    m_dm->additionTabularData(1, 72);
    // Building the table announces exactly one listChanged.
    QCOMPARE(recorder.names(), QStringList({QStringLiteral("listChanged")}));
    const QList<MKAadditionModel *> additions = items(m_dm->mkaAdditionLists());
    // The two additions come in the order written, number 2 first, not sorted by addition number.
    QCOMPARE(additions.size(), 2);
    QCOMPARE(additions.at(0)->additionNo(), 2);
    QCOMPARE(additions.at(0)->volume(), 0.5f);
    QCOMPARE(additions.at(1)->additionNo(), 1);
    // A precision of 999 is kept as stored.
    QCOMPARE(additions.at(1)->precision(), 999.0f);
    QCOMPARE(additions.at(1)->mVvalue(), 101.5f);
    QCOMPARE(additions.at(1)->calConc(), 12.125f);
    // Watches the first addition to see it released when the table is replaced.
    QPointer<MKAadditionModel> shownAddition = additions.at(0);

    recorder.clear();
    // No additions match these numbers, yet the list still announces one listChanged and ends up
    // empty.
    m_dm->additionTabularData(9, 72);
    QCOMPARE(recorder.names(), QStringList({QStringLiteral("listChanged")}));
    QVERIFY(items(m_dm->mkaAdditionLists()).isEmpty());
    // The additions the empty table replaced are released, once deferred deletes run.
    QVERIFY(!shownAddition.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shownAddition.isNull());
}

void TestDataManagerDetails::titrationPane_data()
{
    QTest::addColumn<QJsonObject>("titration");
    QTest::addColumn<QString>("electrodeType");
    QTest::addColumn<QString>("shown");

    const QJsonObject routineDirect {{"titrationTechnique", "Equivalence Pt."}, {"noOfEndPoints", 2},
                                     {"titrationType", "Direct Titration"}, {"titrationProcessControl", "Routine"},
                                     {"mkaProcessControl", "Routine"}};
    QJsonObject routineBack = routineDirect;
    routineBack.insert("titrationType", "Back Titration");
    const QJsonObject userDefined {{"titrationTechnique", "Equivalence Pt."}, {"noOfEndPoints", 3},
                                   {"titrationType", "Back Titration"}, {"titrationProcessControl", "User Defined"},
                                   {"mkaProcessControl", "User Defined"}};
    QJsonObject otherOne = routineBack;
    otherOne.insert("titrationTechnique", "Inflection Pt.");
    otherOne.insert("noOfEndPoints", 1);
    QJsonObject otherTwo = otherOne;
    otherTwo.insert("noOfEndPoints", 2);
    QJsonObject fractional = routineBack;
    fractional.insert("noOfEndPoints", 2.5);

    // The electrode type and process control change the shown rows too: user-defined control shows
    // every row with Redox but rows 1, 7, 9-13, 21-30, 34-41 and 43-48 with ISE-MKA.
    QTest::newRow("equivalence, 2 end points, direct, routine") << routineDirect << "pH" << "1-3,7-13,21-30,39-42";
    // Against the direct titration above, back titration adds rows 14-20 and 31-35.
    QTest::newRow("equivalence, 2 end points, back titration") << routineBack << "pH" << "1-3,7-35,39-42";
    QTest::newRow("MKA, user defined") << userDefined << "ISE-MKA" << "1,7,9-13,21-30,34-41,43-48";
    QTest::newRow("user defined, back titration") << userDefined << "Redox" << "1-49";
    // Against the back titration, the other technique with one end point adds row 4, and with two
    // end points rows 4 and 5.
    QTest::newRow("other technique, 1 end point") << otherOne << "pH" << "1-4,7-35,39-42";
    QTest::newRow("other technique, 2 end points") << otherTwo << "pH" << "1-5,7-35,39-42";
    // An end point count that is not whole shows the same rows as an empty record: 1-35 and 39-42.
    QTest::newRow("end points not whole") << fractional << "pH" << "1-35,39-42";
    QTest::newRow("empty records") << QJsonObject() << "" << "1-35,39-42";
}

void TestDataManagerDetails::titrationPane()
{
    QFETCH(QJsonObject, titration);
    QFETCH(QString, electrodeType);
    QFETCH(QString, shown);

    // An empty type gives a null electrode text, not JSON with an empty value.
    const QString electrode = electrodeType.isEmpty() ? QString() : json({{"electrodeType", electrodeType}});
    // Without a titration the pane is built from a null record; otherwise the record holds v1 to
    // v49 beside the rule fields.
    const QString titrationText = titration.isEmpty() ? QString() : record(49, titration);
    SignalRecorder recorder(m_dm.get());
    // The creation and update texts go into rows 39 and 40, as the value check below expects.
    m_dm->gettitrantionList(titrationText, rowList(49), electrode, unitMap(49), QStringLiteral("created"),
                            QStringLiteral("updated"));
    // Building the pane emits no signal.
    QVERIFY(recorder.names().isEmpty());

    const QList<int> expected = rowsOf(shown);
    const QList<DynamicList *> rows = items(m_dm->titrationList());
    QCOMPARE(headings(rows), expectedHeadings(expected));
    for (int i = 0; i < rows.size(); ++i) {
        const int k = expected.at(i);
        QString value;
        if (k == 39)
            value = QStringLiteral("created");
        else if (k == 40)
            value = QStringLiteral("updated");
        else
            value = (titration.isEmpty() ? QString() : QStringLiteral("v%1").arg(k)) + QStringLiteral(" U%1").arg(k);
        QCOMPARE(rows.at(i)->dataValue(), value);
        // The unit is folded into the value text, so the unit field stays empty.
        QVERIFY(rows.at(i)->unit().isEmpty());
    }
}

void TestDataManagerDetails::titrantPane_data()
{
    QTest::addColumn<QString>("concInputMode");
    QTest::addColumn<QString>("electrodeType");
    QTest::addColumn<QString>("shown");

    // The concentration input mode and electrode type decide the rows: rows 1-2, 25 and 27-29 for
    // ISE-MKA, rows 1-4 and 28-29 for manual entry with pH, every row when standardised.
    QTest::newRow("MKA") << "Manual Entry" << "ISE-MKA" << "1-2,25,27-29";
    QTest::newRow("manual concentration") << "Manual Entry" << "pH" << "1-4,28-29";
    QTest::newRow("standardised titrant") << "Standardization" << "Redox" << "1-29";
}

void TestDataManagerDetails::titrantPane()
{
    QFETCH(QString, concInputMode);
    QFETCH(QString, electrodeType);
    QFETCH(QString, shown);

    // The creation and update texts land in the last two rows, 28 and 29, which every case shows.
    m_dm->gettitrantList(record(29, {{"concInputMode", concInputMode}}), rowList(29), unitMap(29), electrodeType,
                         QStringLiteral("created"), QStringLiteral("updated"));
    const QList<int> expected = rowsOf(shown);
    const QList<DynamicList *> rows = items(m_dm->titrantList());
    QCOMPARE(headings(rows), expectedHeadings(expected));
    // The first row is row 1 in every case, with its value and unit.
    QCOMPARE(rows.first()->dataValue(), QStringLiteral("v1 U1"));
    QCOMPARE(rows.at(rows.size() - 2)->dataValue(), QStringLiteral("created"));
    QCOMPARE(rows.last()->dataValue(), QStringLiteral("updated"));

    // A second call replaces the rows.
    m_dm->gettitrantList(QString(), rowList(29), QString(), QStringLiteral("ISE-MKA"), QString(), QString());
    // With no record and ISE-MKA the rows are 1, 2, 25, 27, 28 and 29: six rows, replacing the
    // earlier ones instead of adding to them.
    QCOMPARE(items(m_dm->titrantList()).size(), 6);
    // Empties the titrant list.
    m_dm->resetParameters();
    QVERIFY(items(m_dm->titrantList()).isEmpty());
}

void TestDataManagerDetails::electrodePane()
{
    // Only rows 1 to 8 in the row list: the ninth still shows, with an empty heading.
    QJsonObject rows;
    // These rows have no unit key.
    for (int k = 1; k <= 8; ++k)
        rows.insert(QString::number(k), QJsonObject {{"heading", QStringLiteral("H%1").arg(k)}, {"value", QStringLiteral("f%1").arg(k)}});
    // Fields f2, f3 and f5 are absent, and f7 is a boolean; the record's own update time is not
    // what row 9 shows.
    const QString electrode = json({{"f1", "pH electrode"}, {"f4", 0.01}, {"f6", 4}, {"f7", true}, {"mupdatedAt", "2024-03-01T08:00:00"}});

    // The two time texts fill rows 8 and 9.
    m_dm->getelectrodeList(electrode, json(rows), QStringLiteral("1 Mar 2024 07:00:00"), QStringLiteral("1 Mar 2024 08:00:00"));
    const QList<DynamicList *> list = items(m_dm->electrodeList());
    QCOMPARE(list.size(), 9);
    QCOMPARE(list.at(0)->dataValue(), QStringLiteral("pH electrode"));
    // An absent field shows as empty text.
    QCOMPARE(list.at(1)->dataValue(), QString());
    QCOMPARE(list.at(3)->dataValue(), QStringLiteral("0.01"));
    QCOMPARE(list.at(5)->dataValue(), QStringLiteral("4"));
    // A boolean shows as empty text, as paneValueTexts also expects.
    QCOMPARE(list.at(6)->dataValue(), QString());
    QCOMPARE(list.at(7)->dataValue(), QStringLiteral("1 Mar 2024 07:00:00"));
    QCOMPARE(list.at(8)->heading(), QString());
    // The update time in the form of the creation time, not the record's stored text.
    QCOMPARE(list.at(8)->dataValue(), QStringLiteral("1 Mar 2024 08:00:00"));

    // resetAll empties the electrode list as well.
    m_dm->resetAll();
    QVERIFY(items(m_dm->electrodeList()).isEmpty());
}

void TestDataManagerDetails::paneValueTexts_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("text");

    // Numbers read as text with six significant digits in general notation: 1234567 becomes
    // "1.23457e+06", and 0.00001, with an exponent below -4, becomes "1e-05".
    QTest::newRow("whole number") << QJsonValue(20) << "20";
    QTest::newRow("small decimal") << QJsonValue(0.001) << "0.001";
    // The float 0.001 widened to double is about 0.0010000000475; six significant digits leave
    // "0.001".
    QTest::newRow("single precision 0.001") << QJsonValue(double(0.001f)) << "0.001";
    QTest::newRow("exponent below -4") << QJsonValue(0.00001) << "1e-05";
    QTest::newRow("seven digits") << QJsonValue(1234567) << "1.23457e+06";
    QTest::newRow("text") << QJsonValue("NaOH") << "NaOH";
    // Booleans and null show no text.
    QTest::newRow("boolean") << QJsonValue(true) << "";
    QTest::newRow("null") << QJsonValue() << "";
}

void TestDataManagerDetails::paneValueTexts()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, text);

    // An empty unit map, so row 1 has no unit text.
    m_dm->gettitrantList(json({{"f1", value}}), rowList(1), QString(), QStringLiteral("pH"), QString(), QString());
    const QList<DynamicList *> rows = items(m_dm->titrantList());
    // Guards the first() call below.
    QVERIFY(!rows.isEmpty());
    // No unit for the row: the value still ends in one space.
    QCOMPARE(rows.first()->dataValue(), text + QLatin1Char(' '));
}

// Runs the private slots in declaration order, initTestCase first, so the shared m_dm carries
// state from one slot to the next.
QTEST_MAIN(TestDataManagerDetails)
#include "tst_datamanagerdetails.moc"
