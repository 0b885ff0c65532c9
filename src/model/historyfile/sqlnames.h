// Names of a history file's tables and columns compared as SQLite compares them: letter case
// folded for the 26 ASCII letters only. Qt's case-insensitive comparison and toLower() fold
// further (the Kelvin sign is a "k" to them, the long s an "s"), so a name that SQLite holds
// apart from another would pass for it. Which names the program writes into its statements is
// told here too (isPlain()).
#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace SqlNames {

// `name` with A-Z made a-z and every other character left as it is.
QString folded(const QString &name);

// Whether SQLite takes the two names for one.
bool same(const QString &a, const QString &b);
bool same(const QString &a, QLatin1String b);

// Whether SQLite takes one of `names` for `name`.
bool contains(const QStringList &names, const QString &name);

// Whether `name` is a plain one: ASCII letters, digits and underscores, not starting with a
// digit. Only such a name of a file is written into the program's statements (between double
// quotes, which it cannot hold) or into the text of a function's argument (between single
// quotes); a column or table of another name is not read by name.
bool isPlain(const QString &name);

} // namespace SqlNames
