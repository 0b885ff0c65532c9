// Reading outside JSON text: an object that names a key twice is refused as a
// whole, whatever follows it; everything else reads as Qt's parser reads it.
#include "jsontext.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

// Each row checks two things separately: whether hasDuplicateKey finds a repeated key, and whether
// parse accepts the text; a duplicate always means refusal.
class JsonTextTest : public QObject
{
    Q_OBJECT

private slots:
    void documents_data();
    void documents();
};

void JsonTextTest::documents_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("distinct keys") << QByteArray(R"({"a":1,"b":{"c":[1,2]}})") << false << true;
    QTest::newRow("a key twice") << QByteArray(R"({"a":1,"a":2})") << true << false;
    QTest::newRow("an object replaced") << QByteArray(R"({"a":{"b":1},"a":2})") << true << false;
    QTest::newRow("an array replaced") << QByteArray(R"({"a":[1],"a":{"c":2}})") << true << false;
    QTest::newRow("twice in a nested object") << QByteArray(R"([{"x":{"k":1,"k":2}}])") << true << false;
    QTest::newRow("twice after a nested object") << QByteArray(R"({"a":{"x":1},"b":2,"a":3})") << true << false;
    // The escape spells the same key as "a", so keys are compared after their escapes are read,
    // not as raw bytes.
    QTest::newRow("one key spelt with an escape") << QByteArray(R"({"a":1,"\u0061":2})") << true << false;
    // The duplicate is reported even though the text never becomes valid JSON, so detection does
    // not wait for the whole document to parse.
    QTest::newRow("twice, then garbage") << QByteArray(R"({"a":{},"a":1 garbage)") << true << false;
    QTest::newRow("one key in sibling objects") << QByteArray(R"([{"a":1},{"a":2}])") << false << true;
    QTest::newRow("one key in nested objects") << QByteArray(R"({"a":{"a":{"a":1}}})") << false << true;
    QTest::newRow("values that spell keys") << QByteArray(R"({"a":"b","b":"a","c":["a","a"]})") << false << true;
    // The key a\" differs from a: the escaped quote must not end the first key early.
    QTest::newRow("escaped quote in a key") << QByteArray(R"({"a\"":1,"a":2})") << false << true;
    QTest::newRow("not JSON") << QByteArray("K450 here") << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
    // 2000 nested arrays hold no duplicate key, yet parse still refuses them, so acceptance needs
    // more than the absence of duplicates.
    QTest::newRow("deeper than the parser goes") << QByteArray(2000, '[') + QByteArray(2000, ']') << false
                                                 << false;
}

void JsonTextTest::documents()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, duplicate);
    QFETCH(bool, accepted);

    QCOMPARE(JsonText::hasDuplicateKey(text), duplicate);
    QString error;
    const QJsonDocument document = JsonText::parse(text, &error);
    QCOMPARE(!document.isNull(), accepted);
    // A refusal must always come with a reason, and an accepted document with none.
    QCOMPARE(error.isEmpty(), accepted);
    if (accepted)
        QCOMPARE(document, QJsonDocument::fromJson(text));
}

QTEST_GUILESS_MAIN(JsonTextTest)
#include "tst_jsontext.moc"
