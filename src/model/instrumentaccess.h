// What the records and report writers need of the instrument's services: the receipt printer,
// the database backup, the restart of the instrument's application, and folders and files on
// the USB stick. The instrument services provide it over their resource facade, and start-up
// names where it comes from. Without it (the tools, and tests of the records alone) there is
// no instrument: nothing is printed, backed up or restarted, and there is no stick.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class InstrumentAccess
{
public:
    // A folder on the USB stick; the stick stays mounted while the object lives.
    class StickFolder
    {
    public:
        virtual ~StickFolder() = default;
        virtual bool exists() const = 0;
        // Creates the stick folder of the path with every missing parent, following no link on
        // the stick; false without a mounted stick.
        virtual bool mkpath(const QString &path) const = 0;
        virtual QString path() const = 0;
        virtual QString absolutePath() const = 0;
        // Whether the stick was mounted and writable for this folder and its path lies on it.
        virtual bool isOnMountedStick() const = 0;
        // The stick's mount point, to which files of the folder are confined: they are read
        // and written with no link below it followed. Empty when the folder is on no stick.
        virtual QString stickRoot() const = 0;
        // Writes the bytes as the file `name` of the folder, confined to the stick, through a
        // temporary file renamed over the name; false without a mounted stick, or when the
        // write failed or met a link or anything but a regular file at the name (nothing is
        // written then).
        virtual bool writeFile(const QString &name, const QByteArray &bytes) const = 0;
    };

    // A file on the USB stick; the stick stays mounted while the object lives.
    class StickFile
    {
    public:
        virtual ~StickFile() = default;
        virtual bool exists() const = 0;
        virtual QString fileName() const = 0;
        // Deletes the file; false without a mounted stick.
        virtual bool remove() = 0;
        // Whether the stick was mounted and writable for this file.
        virtual bool isOnMountedStick() const = 0;
    };

    virtual ~InstrumentAccess() = default;

    // Hands the text to the receipt printer; false, with nothing printed, when there is none.
    virtual bool printReceipt(const QString &text) = 0;
    // Every table of the open database into the instrument's backup file; false when the
    // backup was not written.
    virtual bool backupDatabase() = 0;
    // Restarts the instrument's application; whether the command succeeded.
    virtual bool restartApp() = 0;
    // The stick folder or file of a path or name as the stick classes place it. An instrument
    // without a stick (the default) gives a folder and a file that are on no stick.
    virtual std::unique_ptr<StickFolder> stickFolder(const QString &path);
    virtual std::unique_ptr<StickFile> stickFile(const QString &name);

    // The instrument that the provider gives, asked for at each call; null without a provider.
    static InstrumentAccess *instance();
    // Start-up names where the instrument comes from; an empty function leaves none.
    static void setProvider(std::function<InstrumentAccess *()> provider);
};
