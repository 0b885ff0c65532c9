// The Qt Quick tests stand the program's published objects in with fakes. A
// fake that offers a member the real object does not have (or has under other
// argument types or another notify signal) would let a document pass its tests
// and fail in the program, so every member of each fake is held against the
// real class's meta-object. Members a fake offers only to its tests are listed
// in its "testControls" class information and must not exist on the real class.
#include "appsetupmodel.h"
#include "datamanager.h"
#include "fakeaddressrecord.h"
#include "fakeappsetup.h"
#include "fakedatamanager.h"
#include "fakeloginfo.h"
#include "fakereportcontroller.h"
#include "faketitratormanager.h"
#include "faketitratorrecord.h"
#include "ipaddressmodel.h"
#include "loginfo.h"
#include "recordingreportmodel.h"
#include "reportcontroller.h"
#include "reportmodel.h"
#include "titratormanager.h"
#include "titratormodel.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QtTest>

namespace {

// One fake class and the real class it replaces; contextName only names the rows and the messages.
struct FakePair
{
    const char *contextName;
    const QMetaObject *fake;
    const QMetaObject *real;
};

// Built once on first use. The data functions store positions in this list and the tests look them
// up again, so both sides see the same order.
const QList<FakePair> &fakePairs()
{
    static const QList<FakePair> pairs = {
        {"dm", &FakeDataManager::staticMetaObject, &DataManager::staticMetaObject},
        {"titratorManager", &FakeTitratorManager::staticMetaObject, &TitratorManager::staticMetaObject},
        {"loginfo", &FakeLogInfo::staticMetaObject, &LogInfo::staticMetaObject},
        {"titratormodel", &FakeTitratorRecord::staticMetaObject, &TitratorModel::staticMetaObject},
        {"ipModel", &FakeAddressRecord::staticMetaObject, &IPAddressModel::staticMetaObject},
        {"appSetup", &FakeAppSetup::staticMetaObject, &AppSetupModel::staticMetaObject},
        {"reportModel", &RecordingReportModel::staticMetaObject, &ReportModel::staticMetaObject},
        {"reportController", &FakeReportController::staticMetaObject, &ReportController::staticMetaObject},
    };
    return pairs;
}

// The class information is a space-separated list of names, so "one two" gives one and two; a fake
// without the entry has no controls.
QByteArrayList testControls(const QMetaObject *fake)
{
    const int index = fake->indexOfClassInfo("testControls");
    return index < 0 ? QByteArrayList() : QByteArray(fake->classInfo(index).value()).split(' ');
}

// Used in row names and messages. Constructor breaks out to the final return, so every enum value
// yields a word.
const char *kindName(QMetaMethod::MethodType type)
{
    switch (type) {
    case QMetaMethod::Signal:
        return "signal";
    case QMetaMethod::Slot:
        return "slot";
    case QMetaMethod::Method:
        return "invokable";
    case QMetaMethod::Constructor:
        break;
    }
    return "constructor";
}

} // namespace

class TestFakeConformance : public QObject
{
    Q_OBJECT

private slots:
    void membersMatchTheRealClass_data();
    void membersMatchTheRealClass();
    void testControlsAreNotRealMembers_data();
    void testControlsAreNotRealMembers();
};

// Adds one row per property and public method that the fake class itself declares, leaving out
// test controls. The offsets skip members inherited from base classes. A property row carries its
// name and a method row its signature, named like "dm signal name(int)".
void TestFakeConformance::membersMatchTheRealClass_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<bool>("isProperty");

    for (int pair = 0; pair < fakePairs().size(); ++pair) {
        const FakePair &fake = fakePairs().at(pair);
        const QByteArrayList controls = testControls(fake.fake);
        for (int i = fake.fake->propertyOffset(); i < fake.fake->propertyCount(); ++i) {
            const QByteArray name = fake.fake->property(i).name();
            if (!controls.contains(name))
                QTest::addRow("%s property %s", fake.contextName, name.constData()) << pair << name << true;
        }
        for (int i = fake.fake->methodOffset(); i < fake.fake->methodCount(); ++i) {
            const QMetaMethod method = fake.fake->method(i);
            // Controls are matched by name alone, so every overload of a control's name is
            // skipped. Protected and private methods are never compared.
            if (method.access() != QMetaMethod::Public || controls.contains(method.name()))
                continue;
            QTest::addRow("%s %s %s", fake.contextName, kindName(method.methodType()),
                          method.methodSignature().constData())
                << pair << method.methodSignature() << false;
        }
    }
}

void TestFakeConformance::membersMatchTheRealClass()
{
    QFETCH(int, pair);
    QFETCH(QByteArray, member);
    QFETCH(bool, isProperty);
    const QMetaObject *fake = fakePairs().at(pair).fake;
    const QMetaObject *real = fakePairs().at(pair).real;
    const QByteArray where = QByteArray(real->className()) + " has no " + member;

    if (isProperty) {
        const QMetaProperty fakeProperty = fake->property(fake->indexOfProperty(member.constData()));
        const int index = real->indexOfProperty(member.constData());
        QVERIFY2(index >= 0, (where + ", the fake's property").constData());
        const QMetaProperty realProperty = real->property(index);
        QCOMPARE(QByteArray(fakeProperty.typeName()), QByteArray(realProperty.typeName()));
        // A notify signal on only one side, or one with other arguments, fails here, because a
        // document that binds to the property depends on that signal.
        QCOMPARE(fakeProperty.notifySignal().methodSignature(), realProperty.notifySignal().methodSignature());
        // A document that writes the fake's property would write the real one.
        QVERIFY2(!fakeProperty.isWritable() || realProperty.isWritable(), "the real property is read-only");
        return;
    }
    const QMetaMethod fakeMethod = fake->method(fake->indexOfMethod(member.constData()));
    // indexOfMethod also searches the real class's base classes, so an inherited member counts as
    // present.
    const int index = real->indexOfMethod(member.constData());
    QVERIFY2(index >= 0, (where + ", the fake's " + kindName(fakeMethod.methodType())).constData());
    const QMetaMethod realMethod = real->method(index);
    // A real method that is protected or private fails here even when the fake's is public.
    QCOMPARE(realMethod.access(), QMetaMethod::Public);
    // A signal stays a signal; a slot and an invokable are both callable from a document.
    QCOMPARE(realMethod.methodType() == QMetaMethod::Signal, fakeMethod.methodType() == QMetaMethod::Signal);
    // Return types are compared as type-name text.
    QCOMPARE(QByteArray(fakeMethod.typeName()), QByteArray(realMethod.typeName()));
}

// Adds one row per name in each fake's testControls list.
void TestFakeConformance::testControlsAreNotRealMembers_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QByteArray>("name");

    for (int pair = 0; pair < fakePairs().size(); ++pair) {
        for (const QByteArray &name : testControls(fakePairs().at(pair).fake))
            QTest::addRow("%s %s", fakePairs().at(pair).contextName, name.constData()) << pair << name;
    }
}

// A control name must name a property or a method that the fake declares, so a misspelt entry
// fails. No property or method of the real class, inherited ones included, may share the name.
void TestFakeConformance::testControlsAreNotRealMembers()
{
    QFETCH(int, pair);
    QFETCH(QByteArray, name);
    const QMetaObject *fake = fakePairs().at(pair).fake;
    const QMetaObject *real = fakePairs().at(pair).real;

    bool onFake = fake->indexOfProperty(name.constData()) >= 0;
    for (int i = fake->methodOffset(); i < fake->methodCount(); ++i)
        onFake = onFake || fake->method(i).name() == name;
    QVERIFY2(onFake, "the fake has no such member");

    QVERIFY2(real->indexOfProperty(name.constData()) < 0, "the real class has a property of this name");
    // The loop starts at 0, not at the offset, so a control named like a QObject method such as
    // deleteLater fails too.
    for (int i = 0; i < real->methodCount(); ++i)
        QVERIFY2(real->method(i).name() != name, real->method(i).methodSignature().constData());
}

// Only meta-objects are read, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestFakeConformance)
#include "tst_fakeconformance.moc"
