// Characters of a text counted as SQLite counts them, so that a bound in characters means the
// same in a statement (substr, length) and in the program: a character outside the basic plane
// (an emoji, two UTF-16 units in a QString) is one character, as is a unit of a broken pair.
#pragma once

#include <QChar>
#include <QString>

namespace TextCharacters {

// The characters of the `size` UTF-16 units at `chars`.
int count(const QChar *chars, int size);
inline int count(const QString &text) { return count(text.constData(), text.size()); }

// The UTF-16 units that the first `characters` characters of the `size` units at `chars` take;
// all `size` where there are no more characters than that.
int unitsOf(const QChar *chars, int size, int characters);
// Every character takes at least one unit: a text of no more units than that is whole.
inline int unitsOf(const QString &text, int characters)
{
    return text.size() <= characters ? text.size() : unitsOf(text.constData(), text.size(), characters);
}

} // namespace TextCharacters
