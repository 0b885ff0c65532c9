// The sample titrator of the run command (scripts/run.sh): writes into FOLDER what is
// still missing of
//   titrator/LanthorDB     a history database with logs of every kind, their cycles,
//                          curves, cycle images and report records, methods, and the
//                          instrument's serial (the tests' generators,
//                          tests/support/model/historydatabase.h and reportrecords.h);
//   titrator/config.json   the fake titrator's configuration: one titrator at
//                          169.254.6.6 that answers discovery and serves that file;
//   home/                  the sample run's home folder, whose local database has an
//                          interface language chosen, so that the program opens on
//                          the home screen.
// What exists is kept: the sample set is generated once, and the sample run's own
// data (imported sets, reports, a language chosen later) stays from run to run.
//   sample-titrator FOLDER
#include "appsetupmodel.h"
#include "faketitratorprocess.h"
#include "historydatabase.h"
#include "localdatabase.h"
#include "reportrecords.h"
#include "titratornet.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTextStream>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

const QString serial = QStringLiteral("SN4501");

// Report records in the instrument's own form for the logs of one table, the n-th
// stamped with the n-th entry's time as the generator writes it.
bool addReports(HistoryDatabase &db, const QString &table, ReportRecords::Kind kind)
{
    QSqlQuery query(db.database());
    if (!query.exec(QStringLiteral("SELECT id FROM ") + table + QStringLiteral(" ORDER BY id")))
        return false;
    QList<int> ids;
    while (query.next())
        ids << query.value(0).toInt();
    for (int n = 0; n < ids.size(); ++n) {
        if (ReportRecords::add(db, kind, ids.at(n),
                               {{QStringLiteral("logTimeStamp"), HistoryDatabase::hoursAfterFirstEntry(n)}})
            <= 0)
            return false;
    }
    return true;
}

bool writeDatabase(const QString &path)
{
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 16;
    contents.mkaLogs = 6;
    contents.standardisationLogs = 8;
    contents.calibrationLogs = 8;
    contents.measurementLogs = 10;
    contents.methods = 6;
    contents.cyclesPerLog = 3;
    contents.instrumentName = QStringLiteral("Sample titrator");
    // Written beside and renamed, so that an interrupted run leaves no half file.
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    {
        HistoryDatabase db(partial);
        if (!db.generate(contents)
            || !addReports(db, QStringLiteral("standardisationLogTable"), ReportRecords::Kind::Standardisation)
            || !addReports(db, QStringLiteral("calibrationLogTable"), ReportRecords::Kind::Calibration)
            || !addReports(db, QStringLiteral("measurementLogTable"), ReportRecords::Kind::Measurement)
            || !ReportRecords::addSystemInfo(db, serial, HistoryDatabase::hoursAfterFirstEntry(0))) {
            err() << "sample-titrator: cannot write " << partial << ": " << db.lastError() << Qt::endl;
            return false;
        }
    }
    return QFile::rename(partial, path);
}

bool writeConfig(const QString &path, const QString &database)
{
    // The file's time names the imported copy; it stays the same from run to run.
    const QString lastModified = QLocale::c().toString(QFileInfo(database).lastModified().toUTC(),
                                                       QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    // The tests' titrator entry, named, with that time and answering discovery.
    QJsonObject titrator = FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, database);
    QJsonObject info = FakeTitratorProcess::info(serial);
    info.insert(QStringLiteral("name"), QStringLiteral("Sample titrator"));
    titrator.insert(QStringLiteral("info"), info);
    titrator.insert(QStringLiteral("lastModified"), lastModified);
    titrator.insert(QStringLiteral("discoveryAnswer"), QStringLiteral("info"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{"titrators", QJsonArray{titrator}}}).toJson());
    return file.commit();
}

// The local database of the sample home folder, made by the program's own classes.
bool chooseLanguage(const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("ZelkaZothK450"));
    if (QFile::exists(LocalDatabase::path()))
        return true;
    if (!LocalDatabase::open()) {
        err() << "sample-titrator: cannot open " << LocalDatabase::path() << Qt::endl;
        return false;
    }
    AppSetupModel setup;
    setup.setIsLanguageSet(true);
    setup.setLanguage(QStringLiteral("English"));
    setup.setSetupValues();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        err() << "usage: sample-titrator FOLDER" << Qt::endl;
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString titrator = folder + QStringLiteral("/titrator");
    const QString home = folder + QStringLiteral("/home");
    if (!QDir().mkpath(titrator) || !QDir().mkpath(home + QStringLiteral("/Downloads"))) {
        err() << "sample-titrator: cannot create " << folder << Qt::endl;
        return 1;
    }
    const QString database = titrator + QStringLiteral("/LanthorDB");
    if (!QFile::exists(database) && !writeDatabase(database))
        return 1;
    if (!writeConfig(titrator + QStringLiteral("/config.json"), database)) {
        err() << "sample-titrator: cannot write the configuration" << Qt::endl;
        return 1;
    }
    return chooseLanguage(home) ? 0 : 1;
}
