// HTTP requests to one titrator: its information document, the time of its
// database file and the download of that file, one request at a time.
#pragma once

#include "heldfolder.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

class DownloadStorage;
class QNetworkAccessManager;
class QNetworkReply;
class QThread;
class VolumeProbe;

class TitratorFetcher : public QObject
{
    Q_OBJECT

public:
    // Called once when a request ends, before finished().
    using Completion = std::function<void(bool successful)>;

    // Largest information document accepted.
    static constexpr qint64 InfoSizeLimit = 64 * 1024;
    // Most of a database body held in memory at a time: the reply stops
    // reading from the connection until its buffer has been written out.
    static constexpr qint64 ReadBufferSize = 64 * 1024;
    // Share of its file system, in percent, that a download leaves free: the program's own
    // database and every other program on that disk keep room to write.
    static constexpr int FreeSpaceMarginPercent = 5;
    // The free space is read again at least this often during a download, so that what other
    // programs write meanwhile counts as well: after a sixteenth of the margin at most, so
    // that between two readings the download itself never takes more than that of it.
    static constexpr qint64 FreeSpaceRecheckBytes = 4 * 1024 * 1024;
    static constexpr int FreeSpaceRechecksPerMargin = 16;
    // The progress of a download is weighed this many times per window (see setProgressFloor).
    static constexpr int ProgressChecksPerWindow = 6;

    TitratorFetcher(const QString &ip, int timeout, quint16 port = 80, QObject *parent = nullptr);
    ~TitratorFetcher() override;

    // Requests made after this go to the new address; a request already sent
    // finishes against the old one.
    void setIp(const QString &ip);

    // Bounds of a database download: where the free space of its file system is read (null:
    // the machine's own volumes) and the largest body taken. A download that would pass
    // `sizeLimit`, or leave its file system with less than FreeSpaceMarginPercent of its size
    // free, stops before it writes that much and fails with its file removed; notStored()
    // then tells so. Without a call: the machine's volumes and no size limit.
    void setStorageLimits(const VolumeProbe *volumes, qint64 sizeLimit);
    // The calls that store the body (null: the machine's own); see DownloadStorage.
    void setStorageCalls(const DownloadStorage *storage);
    // Least progress of a database download: a download whose body brought less than
    // bytesPerSecond on average over the last windowMs fails, its file removed. Weighed every
    // windowMs / ProgressChecksPerWindow, so a peer is cut off at most that much later than
    // windowMs after its progress fell below the floor. Without a call (or with a rate of 0):
    // only the pause limit holds.
    void setProgressFloor(qint64 bytesPerSecond, int windowMs);

    // GET of "info.json"; its body is data() when the request succeeds.
    void fetchInfo(Completion done = Completion());
    // HEAD of "LanthorDB"; its Last-Modified time is lastModified().
    void fetchDatabaseTime(Completion done = Completion());
    // GET of "LanthorDB" into dir + "/DB_" + Last-Modified seconds; the file
    // is databaseFile() when the request succeeds. The titrator's folder (the
    // last name of dir) is opened once, without following a link, below the
    // folders above it (the program's own path, made as needed and taken as
    // they are); a link or anything but a folder there fails the download as
    // not stored. Every later step (the body's file, the check of an earlier
    // file, its name, the syncs, a removal) is made in that open folder, so
    // nothing outside it is read, written or removed whatever is put in its
    // place meanwhile; a folder moved away meanwhile gets no file, and the
    // download fails as not stored. A file of that name is
    // never replaced or changed: when it exists, the body is not read and
    // the request succeeds with the file as it is. The body is asked for and
    // stored as the titrator holds it, never inflated here (so a small coded
    // answer cannot take memory or disk out of proportion); a coded body is
    // no database and the import's check refuses it like any other. The body's file has no name
    // in the folder until it is whole and synced (where the file system has no unnamed files, it
    // has a temporary name of its writer, see TemporaryFiles, which a later download removes once
    // this process is gone); what earlier writers left there is removed at each download. The
    // new file's folder is synced before the request succeeds. The body's last steps on the disk
    // (its sync, its name and the folder's sync) run on a worker thread: they may take long
    // on a large body, and the request ends when they have.
    void fetchDatabase(const QDir &dir, Completion done = Completion());

    QByteArray data() const { return m_data; }
    QDateTime lastModified() const { return m_lastModified; }
    QString databaseFile() const { return m_databaseFile; }
    // Whether this request wrote databaseFile(); false where a file of its name was there
    // already and was kept as it is.
    bool databaseWritten() const { return m_databaseWritten; }

    // No request in flight or waiting.
    bool isIdle() const { return !m_active && m_queue.isEmpty(); }

    // Whether the request ending now is a download whose body this program could not store:
    // no room for it (see setStorageLimits), a link or anything but a folder in place of its
    // folder (or the folder moved away), or a folder, write, sync or rename of its file
    // refused. The titrator answered; the failure is the disk's. Read in its completion
    // function or a finished() handler, false anywhere else.
    bool notStored() const { return m_notStored; }

    // The one network access manager of all fetchers of the GUI thread:
    // one network thread for the program, however many titrators it knows.
    static QNetworkAccessManager *sharedManager();

signals:
    // Ends every request, exactly once.
    void finished(bool successful);

private slots:
    void handleFetch();
    void handleTimeout();
    void handleMetaData();
    void handleReadyRead();
    void weighProgress();

private:
    enum class Kind { Info, DatabaseTime, Database };
    struct Request
    {
        Kind kind = Kind::Info;
        QDir dir;
        Completion done;
    };

    void enqueue(Request request);
    void startNext();
    void fail();
    void complete(bool successful);
    void releaseReply(bool abort);
    // Holds the titrator's folder and opens the body's file in it; false when it cannot be.
    // Sets m_keepExisting instead when the target file already exists.
    bool openDatabaseFile();
    // Opens the body's file with a temporary name of this writer, where the file system has no
    // unnamed files; the descriptor, or -1.
    int openNamedTemporary();
    // Syncs the complete body's file and gives it its name, which must not exist yet, on a worker
    // thread; the request ends in finishCommit().
    void commitDatabaseFile(const QDateTime &modified);
    void finishCommit(bool stored, bool keptExisting, int error, const QDateTime &modified);
    // Whether `bytes` more of the body may be written (see setStorageLimits); sets
    // m_notStored when not.
    bool roomFor(qint64 bytes);
    // Writes a piece of the body; false when it was not written or there is no room for it.
    bool writeBody(const QByteArray &bytes);
    // After a folder, write, sync or rename of the body's file failed with this errno.
    void noteStorageFailure(int error);
    // The margin of the download's file system and the bytes free on it, or false when it
    // tells nothing of its space.
    bool readFreeSpace(qint64 *margin, qint64 *available) const;
    void keepExistingFile();
    // Closes the body's file of a download that did not get its name: an unnamed one goes with
    // its descriptor; a named one is removed, or, when its folder no longer lets it go (made
    // read-only meanwhile), emptied and removed at the next download, if it is still the same
    // file. Lets go of the folder.
    void discardTemporaryFile();
    void removeLeftovers();

    QTimer m_timer;
    int m_timeout;
    QTimer m_progressTimer;
    QElapsedTimer m_progressClock;
    // (milliseconds since the start, bytes written) at each weighing within the window.
    std::deque<std::pair<qint64, qint64>> m_progress;
    qint64 m_floorRate = 0;
    int m_floorWindowMs = 0;
    quint16 m_port;
    QPointer<QNetworkAccessManager> m_manager;
    QNetworkReply *m_reply = nullptr;
    QUrl m_baseUrl;

    QQueue<Request> m_queue;
    Request m_current;
    bool m_active = false;

    QByteArray m_body;
    // The titrator's folder of the download under way, and the body's file in it.
    HeldFolder m_folder;
    int m_file = -1;
    // The body's temporary name in the folder; empty while it has none.
    QByteArray m_temporaryName;
    // The file's final name in the folder, and its path as databaseFile() gives it.
    QByteArray m_targetName;
    QString m_filePath;
    // Whether the download made the titrator's folder, whose own entry is then synced too.
    bool m_madeFolder = false;
    qint64 m_written = 0;
    bool m_keepExisting = false;
    bool m_databaseWritten = false;
    const VolumeProbe *m_volumes = nullptr;
    const DownloadStorage *m_storage = nullptr;
    // The worker that commits the body, while it runs.
    QThread *m_commit = nullptr;
    qint64 m_sizeLimit = -1;
    // Up to this size of the body no free space is read again; beyond m_room nothing is written.
    qint64 m_checkedUpTo = -1;
    qint64 m_room = 0;
    bool m_notStored = false;
    struct Leftover
    {
        QByteArray name;
        quint64 device = 0;
        quint64 inode = 0;
    };
    QList<Leftover> m_leftovers;
    QDateTime m_fileModified;

    QByteArray m_data;
    QDateTime m_lastModified;
    QString m_databaseFile;
};
