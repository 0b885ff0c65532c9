// Names compared as SQLite compares them.
#include "sqlnames.h"

namespace SqlNames {

namespace {

// Only ASCII 'A'–'Z' are lowered (e.g. 'Q', 0x51, becomes 'q', 0x71); any other UTF-16 unit,
// non-ASCII letters included, stays as it is.
ushort foldedUnit(ushort unit)
{
    return unit >= 'A' && unit <= 'Z' ? ushort(unit + ('a' - 'A')) : unit;
}

} // namespace

QString folded(const QString &name)
{
    QString result = name;
    for (QChar &c : result)
        c = QChar(foldedUnit(c.unicode()));
    return result;
}

// Folding never changes a name's length, so names of different sizes can never be the same.
bool same(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (foldedUnit(a.at(i).unicode()) != foldedUnit(b.at(i).unicode()))
            return false;
    }
    return true;
}

bool same(const QString &a, QLatin1String b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // The Latin-1 byte is widened through uchar, so bytes above 0x7F become units 0x80–0xFF
        // rather than negative values.
        if (foldedUnit(a.at(i).unicode()) != foldedUnit(uchar(b.at(i).toLatin1())))
            return false;
    }
    return true;
}

bool contains(const QStringList &names, const QString &name)
{
    for (const QString &candidate : names) {
        if (same(candidate, name))
            return true;
    }
    return false;
}

// Plain means ASCII letters or '_' anywhere and digits anywhere but first: "_t2" is plain, while
// "2t" and the empty name are not.
bool isPlain(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const ushort unit = name.at(i).unicode();
        const bool letter = (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z') || unit == '_';
        if (!letter && !(i > 0 && unit >= '0' && unit <= '9'))
            return false;
    }
    return true;
}

} // namespace SqlNames
