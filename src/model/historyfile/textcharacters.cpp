// Characters of a text counted as SQLite counts them.
#include "textcharacters.h"

namespace TextCharacters {

namespace {

// Whether a pair of units starts at `at`: the two make one character.
inline bool pairAt(const QChar *chars, int size, int at)
{
    return chars[at].isHighSurrogate() && at + 1 < size && chars[at + 1].isLowSurrogate();
}

} // namespace

int count(const QChar *chars, int size)
{
    int characters = 0;
    for (int at = 0; at < size; ++at, ++characters) {
        if (pairAt(chars, size, at))
            ++at;
    }
    return characters;
}

int unitsOf(const QChar *chars, int size, int characters)
{
    // Every character takes at least one unit: a text of no more units is whole.
    if (size <= characters)
        return size;
    int at = 0;
    for (int seen = 0; at < size && seen < characters; ++at, ++seen) {
        if (pairAt(chars, size, at))
            ++at;
    }
    return at;
}

} // namespace TextCharacters
