// A file layer of the engine's that takes held paths as they are, and the connections that use it.
#include "heldpathdatabase.h"

#include "heldfolder.h"

#include <QSqlDatabase>
#include <QUrl>

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace {

const char heldVfsName[] = "zz-held";

sqlite3_vfs *systemVfs = nullptr;
sqlite3_vfs heldVfs;

// A held path is already whole and absolute, and must not be resolved: any other path goes to
// the engine's own resolution.
int heldFullPathname(sqlite3_vfs *vfs, const char *path, int outSize, char *out)
{
    const size_t size = std::strlen(path);
    if (HeldFolder::isHeldPath(QByteArray::fromRawData(path, int(size)))) {
        if (size + 1 > size_t(outSize))
            return SQLITE_CANTOPEN;
        std::memcpy(out, path, size + 1);
        return SQLITE_OK;
    }
    return systemVfs->xFullPathname(vfs, path, outSize, out);
}

// The engine's default file layer under another name, with that one call replaced; false when
// it cannot be registered.
bool registerHeldVfs()
{
    static std::once_flag once;
    static bool registered = false;
    std::call_once(once, [] {
        systemVfs = sqlite3_vfs_find(nullptr);
        if (!systemVfs)
            return;
        heldVfs = *systemVfs;
        heldVfs.pNext = nullptr;
        heldVfs.zName = heldVfsName;
        heldVfs.xFullPathname = heldFullPathname;
        registered = sqlite3_vfs_register(&heldVfs, 0) == SQLITE_OK;
    });
    return registered;
}

} // namespace

namespace HeldPathDatabase {

void setFile(QSqlDatabase &db, const QString &path)
{
    if (!HeldFolder::isHeldPath(path.toUtf8()) || !registerHeldVfs()) {
        // Without its own file layer the engine takes the held folder by the name it has now.
        db.setDatabaseName(path);
        return;
    }
    const QString options = db.connectOptions();
    db.setConnectOptions(options.isEmpty() ? QStringLiteral("QSQLITE_OPEN_URI")
                                           : options + QStringLiteral(";QSQLITE_OPEN_URI"));
    db.setDatabaseName(QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"))
                       + QStringLiteral("?vfs=") + QLatin1String(heldVfsName));
}

} // namespace HeldPathDatabase
