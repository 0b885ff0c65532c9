// One row of historyFileTable: a downloaded titrator database that the
// program registered, with the numbers of logs it holds.
#pragma once

#include "historyfileinspection.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Clock;
class HeldFolder;
class QThread;

class HistoryFileModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString serialNo READ serialNo WRITE setSerialNo NOTIFY valueChanged)
    Q_PROPERTY(QString historyFileName READ historyFileName WRITE setHistoryFileName NOTIFY valueChanged)
    Q_PROPERTY(QString titratorName READ titratorName WRITE setTitratorName NOTIFY valueChanged)
    Q_PROPERTY(QDateTime startTime READ startTime WRITE setStartTime NOTIFY valueChanged)
    Q_PROPERTY(QDateTime endTime READ endTime WRITE setEndTime NOTIFY valueChanged)
    Q_PROPERTY(int titrationCount READ titrationCount WRITE setTitrationCount NOTIFY valueChanged)
    Q_PROPERTY(int standCount READ standCount WRITE setStandCount NOTIFY valueChanged)
    Q_PROPERTY(int calCount READ calCount WRITE setCalCount NOTIFY valueChanged)
    Q_PROPERTY(int measureCount READ measureCount WRITE setMeasureCount NOTIFY valueChanged)
    Q_PROPERTY(int methodCount READ methodCount WRITE setMethodCount NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)

public:
    explicit HistoryFileModel(QObject *parent = nullptr);
    ~HistoryFileModel() override;

    int id() const { return m_id; }
    QString serialNo() const { return m_serialNo; }
    QString historyFileName() const { return m_historyFileName; }
    QString titratorName() const { return m_titratorName; }
    QDateTime startTime() const { return m_startTime; }
    QDateTime endTime() const { return m_endTime; }
    int titrationCount() const { return m_titrationCount; }
    int standCount() const { return m_standCount; }
    int calCount() const { return m_calCount; }
    int measureCount() const { return m_measureCount; }
    int methodCount() const { return m_methodCount; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }

    // The setters only store.
    void setId(int id) { m_id = id; }
    void setSerialNo(const QString &serialNo) { m_serialNo = serialNo; }
    void setHistoryFileName(const QString &name) { m_historyFileName = name; }
    void setTitratorName(const QString &name) { m_titratorName = name; }
    void setStartTime(const QDateTime &at) { m_startTime = at; }
    void setEndTime(const QDateTime &at) { m_endTime = at; }
    void setTitrationCount(int count) { m_titrationCount = count; }
    void setStandCount(int count) { m_standCount = count; }
    void setCalCount(int count) { m_calCount = count; }
    void setMeasureCount(int count) { m_measureCount = count; }
    void setMethodCount(int count) { m_methodCount = count; }
    void setMcreatedAt(const QDateTime &at) { m_mcreatedAt = at; }
    void setMupdatedAt(const QDateTime &at) { m_mupdatedAt = at; }

    // The clock the import time is read from; the machine's clock unless set.
    void setClock(const Clock *clock) { m_clock = clock; }

    // How a registration ended.
    enum class Registration {
        Added,             // a new row
        AlreadyRegistered, // a row names this file, or its registration is under way:
                           // nothing new
        Refused,           // the file is no usable titrator database, or lies
                           // outside the serial's folder
        NotStored,         // the local database could not be read or written,
                           // or the file is missing, or a link or anything but a
                           // folder stands in place of the serial's folder
        Incompatible,      // a table the program reads by position has other
                           // columns there: another version of the file
        NotChecked,        // the check could not end for a reason that says nothing of the
                           // file (no room on the disk, a read or a write of the local disk
                           // refused, memory, a lock of another program): the file stays as it
                           // is, without a row, for a later Import
    };

    // Whose file a registration takes, which decides what becomes of a refused one.
    enum class Origin {
        Download, // the download that this Import wrote: a refused file is removed
        Leftover, // a file this Import did not write: one found in the serial's folder without a
                  // row (unregisteredDownloads()), or the file of the download's name that was
                  // there already. It is never removed. One that the check refuses, or that
                  // holds the same bytes as a set registered for the serial, is set aside: left
                  // as it was and not taken up again while its bytes stay the same (its device,
                  // inode, size and modification time). One that the program may not read
                  // (takesUp()) is not checked (NotChecked).
    };

    // The files of a titrator's folder that an Import takes up before its own download, oldest
    // first (by their seconds): the entries of the serial's folder (held, no link followed)
    // named exactly as a download is named (HistoryFolder::isDownloadName), other than
    // `download`, that no row of any serial names, whose registration is not under way in the
    // program, that are not set aside, and that takesUp() lets the program read. Such a file is
    // a download whose registration did not end (the program quit during its check, or the
    // local database could not take its row), or a file a user put there under such a name:
    // nothing proves which, so none of them is ever removed. Empty when the rows cannot be read.
    static QStringList unregisteredDownloads(const QString &serialNo, const QString &download);

    // Whether the program may read and check the file `name` of the open folder although it did
    // not write it: a regular file of this user with one name that nobody else holds open or
    // locked (TemporaryFiles::isUnheldOwnFile), with no write-ahead log or shared-memory file
    // beside it (which hold another program's writes, and which the check would remove). A
    // link, a file of another user or with a second name, a file another program has open or
    // locked is not read.
    static bool takesUp(int folder, const QByteArray &name);

    // Registers a downloaded file of a titrator. A file in the serial's
    // folder that is refused as no titrator database is removed, unless a
    // row names it. The file is checked on the calling thread.
    Registration registerHistoryFile(const QString &serialNo, const QString &fileName);
    // The same, with the file checked (the longest part: the whole file is
    // read) on a worker thread of its own; registrationEnded() tells the
    // outcome on this object's thread. One registration at a time. When this
    // object goes first (the program quits), the check is interrupted and the
    // file is not registered.
    void registerHistoryFileLater(const QString &serialNo, const QString &fileName,
                                  Origin origin = Origin::Download);
    // Called on the worker thread every few thousand steps of the engine while
    // the file of registerHistoryFileLater() is checked: tests hold the check
    // there. None unless set; set before the registration.
    void setCheckProgress(std::function<void()> progress) { m_checkProgress = std::move(progress); }
    // The same; true only when a row was added.
    bool addHistoryFile(QString serialNo, QString fileName);

    // For tests: called on the checking thread as each check of a file begins, with its path,
    // so that a test can hold the check there. Empty: nothing is called.
    static void setCheckStartHook(std::function<void(const QString &path)> hook);

signals:
    void valueChanged();
    void registrationEnded(HistoryFileModel::Registration registration);
    void sendHistoryFiles(QString serialNo, QDateTime startTime, int tCount, int sCount,
                          int calCount, int meaCount, int mCount, QString fileName,
                          QString titratorName);

public slots:
    // Registers the next "History File Set n" of the serial's folder, when
    // such a file is there.
    void setHistoryFileValues(QString serialNo);

private:
    void createTable();
    QDateTime now() const;
    // False when the local database cannot answer; *registered otherwise.
    bool lookUpRegistration(bool *registered) const;
    // Removes a refused download of this Import from its held folder when no row of any serial
    // names its path.
    void removeUnregistered(const QString &path) const;
    // Keeps the file under registration set aside, as it is now: refused, or with the same bytes
    // as the registered file `sameAs`.
    void setAside(const QString &sameAs) const;
    // Whether the file at `path` is set aside, its bytes the same as when it was (the stamp of
    // the file now); one set aside as a copy only while a row still names the file it copies.
    // `copy` tells which.
    static bool isSetAside(const QString &path, const FileStamp &stamp, bool *copy = nullptr);
    // The registered files of the serial's held folder with the size of the file under
    // registration, by their names in that folder.
    QList<QByteArray> sameSizedSets() const;
    // What the check of a file found, and what it read of it.
    using Inspection = HistoryFileInspection::Found;
    // The lookups before the file is read; Added when the file is to be read.
    Registration beginRegistration(const QString &serialNo, const QString &fileName);
    // A check on the worker thread, shared by it and this object: whoever ends
    // last frees it, so a result that nobody takes is not kept.
    struct Check;
    Registration endRegistration(const Inspection &inspection, const QString &sameAs = QString());
    // Whether a registration of this path is under way in the program, on any object; the
    // first one that asks takes the path until it calls release().
    static bool claim(const QString &path);
    static void release(const QString &path);
    // Keeps the counts and the name the inspection read.
    void take(const Inspection &inspection);
    // Reads the file at the held path, and gives what it learned of the file.
    bool readFile(const QString &heldPath, LongColumns::Learned *learned);
    // Added, AlreadyRegistered when a row already names the file (whoever wrote it), or
    // NotStored.
    Registration insertRow();
    // insertRow() and, for an added row, the learned long columns of the file, committed together.
    Registration storeRow(const LongColumns::Learned &learned);

    int m_id = 0;
    QString m_serialNo;
    QString m_historyFileName;
    QString m_titratorName;
    QDateTime m_startTime;
    QDateTime m_endTime;
    int m_titrationCount = 0;
    int m_standCount = 0;
    int m_calCount = 0;
    int m_measureCount = 0;
    int m_methodCount = 0;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;

    const Clock *m_clock = nullptr;
    QThread *m_worker = nullptr;
    std::shared_ptr<Check> m_check;
    // The folder of the file under registration, held from its first look at the file to the
    // end of its registration, and the file's name in it.
    std::shared_ptr<HeldFolder> m_held;
    QString m_heldEntry;
    std::function<void()> m_checkProgress;
    Origin m_origin = Origin::Download;
};
