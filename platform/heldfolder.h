// A folder of the program's held open: its parent is the program's own path, taken as it is,
// and the folder itself is opened in that parent by its one name without following a link (a
// link, or anything but a folder, at the name is refused). Every later step made relative to
// the held folder (a file made, checked, named or removed in it, a path given to another
// reader) stays in that very folder, whatever is renamed or linked in its place meanwhile.
#pragma once

#include <QByteArray>
#include <QString>

class HeldFolder
{
public:
    HeldFolder() = default;
    ~HeldFolder();
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;

    // Opens the parent `root` and the folder `name` in it. With `create` the parent is made with
    // every folder above it, and the folder when it is missing (`made` then tells so). False with
    // errno set when it cannot be held: ELOOP or ENOTDIR when a link or anything but a folder
    // stands at the name, EINVAL for a name that is no single plain name.
    bool open(const QString &root, const QString &name, bool create, bool *made = nullptr);
    void close();

    bool isOpen() const { return m_folder >= 0; }
    int descriptor() const { return m_folder; }
    int rootDescriptor() const { return m_root; }

    // Whether the name in the parent still holds this very folder: not moved away, not replaced
    // by a link or another folder.
    bool inPlace() const;

    // A path that reaches `entry` in the held folder through its descriptor
    // ("/proc/self/fd/<n>/<entry>"), for a reader that takes paths: the kernel resolves it to this
    // folder whatever stands at its name. Valid while the folder is held; empty when it is not.
    QString pathOf(const QString &entry) const;

    // Whether a path has the form pathOf() gives.
    static bool isHeldPath(const QByteArray &path);

private:
    int m_root = -1;
    int m_folder = -1;
    QByteArray m_name;
};
