// A titrator known to the registry: its information document, its online
// state, and the requests that refresh them and download its database.
#include "titratordevice.h"

#include "jsontext.h"
#include "titratorfetcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString RequiredModel = QStringLiteral("Zelka Zoth");
const int SerialLengthLimit = 64;

} // namespace

TitratorDevice::TitratorDevice(const QString &ip, const QByteArray &info,
                               const TitratorLinkSettings &settings)
    : m_settings(settings)
    , m_fetcher(new TitratorFetcher(ip, settings.requestTimeoutMs, settings.httpPort, this))
    , m_ip(ip)
{
    // The fetcher gets its limits, storage calls and progress floor before anything is queued,
    // because update() below may start a request at once.
    m_fetcher->setStorageLimits(settings.volumes, settings.databaseSizeLimit);
    m_fetcher->setStorageCalls(settings.storage);
    m_fetcher->setProgressFloor(settings.downloadFloorBytesPerSecond, settings.downloadFloorWindowMs);
    // Only the text before a NUL decides whether there is a document, so an answer of padding
    // alone ("\0\0") counts as none and starts update().
    const int nul = info.indexOf('\0');
    const QByteArray text = nul < 0 ? info : info.left(nul);
    if (!text.isEmpty())
        parseInfo(info);
    else
        update();
}

// The fetcher is a child and goes with the device, aborting what it has in flight.
TitratorDevice::~TitratorDevice() = default;

void TitratorDevice::setSerial(const QString &serial)
{
    // serialAdded fires only when the serial goes from empty to non-empty; a later change is
    // stored without a signal.
    if (m_serial.isEmpty() && !serial.isEmpty())
        emit serialAdded(serial);
    m_serial = serial;
}

void TitratorDevice::setDbModTime(const QDateTime &time)
{
    // An unchanged time emits nothing, so repeated answers with the same Last-Modified send no
    // titratorDbUpdated.
    if (time == m_dbModTime)
        return;
    m_dbModTime = time;
    emit titratorDbUpdated();
}

void TitratorDevice::setOnline(bool online)
{
    // Only an offline report while already offline is dropped; every online report emits again
    // with the current serial.
    if (!m_online && !online)
        return;
    m_online = online;
    emit titratorConnectionStatusChange(m_serial, online);
}

void TitratorDevice::update()
{
    // m_busy spans both requests of the chain and is cleared by handleInfo on failure or by
    // handleDbAccessTime, so a second update() meanwhile does nothing.
    if (m_busy)
        return;
    m_busy = true;
    requestInfo();
}

void TitratorDevice::requestInfo()
{
    m_fetcher->fetchInfo([this](bool success) { handleInfo(success); });
}

void TitratorDevice::requestDbAccessTime()
{
    m_fetcher->fetchDatabaseTime([this](bool success) { handleDbAccessTime(success); });
}

void TitratorDevice::downloadDatabase()
{
    // Counted before the serial check, so handleDatabase, which runs at once for an unusable
    // serial, always has a pending download to take off.
    ++m_downloadsPending;
    if (!isSafeSerial(m_serial)) {
        handleDatabase(false);
        return;
    }
    // The fetcher holds the folder (making it when the download's body arrives), and refuses a
    // link or anything but a folder in its place as a disk fault: the titrator answered.
    const QString folder = m_settings.dbFolder + QLatin1Char('/') + m_serial;
    m_fetcher->fetchDatabase(QDir(folder), [this](bool success) { handleDatabase(success); });
}

void TitratorDevice::confirmSerial()
{
    m_fetcher->fetchInfo([this](bool success) {
        QJsonObject object;
        QString error;
        // The reply also goes through readDocument, so a wrong model or unsafe serial fails; an
        // empty own serial never confirms, and nothing of this device changes.
        const bool confirmed = success && !m_serial.isEmpty()
            && readDocument(m_fetcher->data(), &object, &error)
            && object.value(QStringLiteral("serial")).toString() == m_serial;
        emit serialConfirmed(confirmed);
    });
}

void TitratorDevice::handleInfo(bool success)
{
    if (!success) {
        emit titratorAccessError();
        setOnline(false);
        m_busy = false;
        return;
    }
    // A document that parseInfo rejects only emits titratorAccessError and keeps the old fields;
    // the chain still goes on to the HEAD request.
    parseInfo(m_fetcher->data());
    emit newInfoAvailable();
    requestDbAccessTime();
}

void TitratorDevice::handleDbAccessTime(bool success)
{
    if (!success) {
        emit titratorAccessError();
        setOnline(false);
        m_busy = false;
        return;
    }
    const QDateTime modified = m_fetcher->lastModified();
    m_answered = true;
    setDbModTime(modified);
    setOnline(true);
    const bool exists = dbFileExists(modified);
    m_busy = false;
    // True when no local DB_<seconds> file exists for this time, including an invalid time or
    // unusable folder, where makeDbFileName gives an empty name.
    m_newDatabase = !exists;
}

void TitratorDevice::handleDatabase(bool success)
{
    // The check keeps the count from going below zero when handleDatabase is called without a
    // pending download.
    if (m_downloadsPending > 0)
        --m_downloadsPending;
    // The titrator answered; it was the disk that could not take the body: the titrator stays
    // as it was.
    if (!success && m_fetcher->notStored()) {
        emit titratorDbNotStored();
        return;
    }
    if (!success) {
        emit titratorAccessError();
        setOnline(false);
        emit titratorDbFailed();
        return;
    }
    m_answered = true;
    setDbModTime(m_fetcher->lastModified());
    setOnline(true);
    m_latestDbFileName = m_fetcher->databaseFile();
    m_latestDbWritten = m_fetcher->databaseWritten();
    emit titratorDbDownloaded();
}

void TitratorDevice::updateFrom(const TitratorDevice *other)
{
    // Only non-empty values replace this device's and the database time only moves forward;
    // serial, model, dbVersion and online state stay as they are.
    if (!other->ip().isEmpty()) {
        m_ip = other->ip();
        // The fetcher must follow the address; one that is not dotted-decimal leaves it without a
        // URL, and its requests fail.
        m_fetcher->setIp(m_ip);
    }
    if (!other->softwareVersion().isEmpty())
        m_softwareVersion = other->softwareVersion();
    if (m_dbModTime < other->dbModTime())
        m_dbModTime = other->dbModTime();
    if (!other->titratorName().isEmpty())
        m_titratorName = other->titratorName();
    if (!other->type().isEmpty())
        m_type = other->type();
}

QString TitratorDevice::serialFolder() const
{
    if (!isSafeSerial(m_serial))
        return QString();
    const QString folder = m_settings.dbFolder + QLatin1Char('/') + m_serial;
    // Nothing is created here: the folder appears only when a download is
    // written into it, so a serial that is only reported leaves nothing behind.
    // A link in place of the serial's folder must not lead out of DBFolder.
    const QFileInfo info(folder);
    // isSymLink is checked too because exists() follows a link, and a dangling link would
    // otherwise escape the check.
    if (info.exists() || info.isSymLink()) {
        const QString root = QFileInfo(m_settings.dbFolder).canonicalFilePath();
        // Example: DBFolder "/data/db" and serial "A1" need the canonical path <canonical
        // /data/db>/A1; a link elsewhere resolves differently, and a missing DBFolder gives an
        // empty root, so both return empty.
        if (root.isEmpty() || info.canonicalFilePath() != root + QLatin1Char('/') + m_serial)
            return QString();
    }
    return QDir(folder).path();
}

QString TitratorDevice::makeDbFileName(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
    const QString folder = serialFolder();
    if (folder.isEmpty())
        return QString();
    // Example: serial "A1" and a time 1000 seconds after the epoch give DBFolder/A1/DB_1000, the
    // same name the fetcher gives the downloaded file.
    return folder + QStringLiteral("/DB_") + QString::number(time.toSecsSinceEpoch());
}

bool TitratorDevice::dbFileExists(const QDateTime &time)
{
    const QString name = makeDbFileName(time);
    return !name.isEmpty() && QFile::exists(name);
}

bool TitratorDevice::readDocument(const QByteArray &info, QJsonObject *object, QString *error)
{
    const QJsonDocument document = JsonText::parse(info);
    if (document.isNull()) {
        *error = QStringLiteral("Error parsing JSON reply.");
        return false;
    }
    *object = document.object();
    // A document whose top level is not an object gives an empty object, which has no model and
    // fails here.
    const QString model = object->value(QStringLiteral("model")).toString();
    if (!model.contains(RequiredModel)) {
        *error = QStringLiteral("Incompatible device:") + model;
        return false;
    }
    // The serial names the titrator's folder, so it must be one plain path component.
    const QString serial = object->value(QStringLiteral("serial")).toString();
    // A missing serial passes; it leaves m_serial empty, which serialFolder and downloadDatabase
    // refuse later.
    if (!serial.isEmpty() && !isSafeSerial(serial)) {
        *error = QStringLiteral("Incompatible serial number:") + serial;
        return false;
    }
    return true;
}

void TitratorDevice::parseInfo(const QByteArray &info)
{
    QJsonObject object;
    QString error;
    if (!readDocument(info, &object, &error)) {
        m_errorString = error;
        emit titratorAccessError();
        return;
    }
    // Every field is overwritten, so a key missing from the document clears the stored value.
    m_type = object.value(QStringLiteral("type")).toString();
    m_model = object.value(QStringLiteral("model")).toString();
    setSerial(object.value(QStringLiteral("serial")).toString());
    m_titratorName = object.value(QStringLiteral("name")).toString();
    m_softwareVersion = object.value(QStringLiteral("version")).toString();
    m_dBVersion = object.value(QStringLiteral("dbVersion")).toString();
    const QString timeKey = QStringLiteral("dbModTime");
    // Without dbModTime the stored time stays as it was and no status change is emitted.
    if (!object.contains(timeKey))
        return;
    // Text that Qt::TextDate cannot read gives an invalid time, which is still stored and makes
    // makeDbFileName return empty.
    setDbModTime(QDateTime::fromString(object.value(timeKey).toString(), Qt::TextDate));
    emit titratorConnectionStatusChange(m_serial, true);
}

bool TitratorDevice::isSafeSerial(const QString &serial)
{
    // Example: "A1-b_2.0" passes; "..", "a/b", a non-ASCII letter or 65 characters fail, so a
    // serial is always one path component.
    if (serial.isEmpty() || serial.size() > SerialLengthLimit || serial == QLatin1String(".")
        || serial == QLatin1String(".."))
        return false;
    for (const QChar c : serial) {
        const ushort u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || u == '.' || u == '_' || u == '-';
        if (!allowed)
            return false;
    }
    return true;
}
