// The sample titrator of the run command (scripts/run.sh): writes into FOLDER what is
// still missing of
//   titrator/LanthorDB     a lab's history database: logs of every kind with their cycles,
//                          curves, cycle images and report records, methods, and the
//                          instrument's serial (tests/support/model/samplelab.h);
//   titrator/config.json   the fake titrator's configuration: one titrator at
//                          169.254.6.6 that answers discovery and serves that file;
//   home/                  the sample run's home folder, whose local database has an
//                          interface language chosen, so that the program opens on
//                          the home screen.
// What exists is kept: the sample set is generated once (again only when the file is
// not the lab's set, as one written by an earlier sample generator), and the sample
// run's own data (imported sets, reports, a language chosen later) stays from run to run.
//   sample-titrator FOLDER
#include "appsetupmodel.h"
#include "faketitratorprocess.h"
#include "historydatabase.h"
#include "localdatabase.h"
#include "samplelab.h"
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

// Whether the file holds the lab's sample set: its settings name the lab's instrument.
bool isLabSample(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    HistoryDatabase db(path);
    QSqlQuery query(db.database());
    return query.exec(QStringLiteral("SELECT instrumentName FROM setupTable")) && query.next()
           && query.value(0).toString() == SampleLab::instrumentName();
}

bool writeDatabase(const QString &path)
{
    // Written beside and renamed, so that an interrupted run leaves no half file.
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    {
        HistoryDatabase db(partial);
        QString error;
        if (!SampleLab::generate(db, &error)) {
            err() << "sample-titrator: cannot write " << partial << ": " << error << Qt::endl;
            return false;
        }
    }
    // An earlier sample's file gives way only to a complete new one.
    QFile::remove(path);
    return QFile::rename(partial, path);
}

bool writeConfig(const QString &path, const QString &database)
{
    // The file's time names the imported copy; it stays the same from run to run.
    const QString lastModified = QLocale::c().toString(QFileInfo(database).lastModified().toUTC(),
                                                       QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    // The tests' titrator entry, named, with that time and answering discovery.
    QJsonObject titrator = FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), SampleLab::serial(), database);
    QJsonObject info = FakeTitratorProcess::info(SampleLab::serial());
    info.insert(QStringLiteral("name"), SampleLab::instrumentName());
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
    if (!isLabSample(database) && !writeDatabase(database))
        return 1;
    if (!writeConfig(titrator + QStringLiteral("/config.json"), database)) {
        err() << "sample-titrator: cannot write the configuration" << Qt::endl;
        return 1;
    }
    return chooseLanguage(home) ? 0 : 1;
}
