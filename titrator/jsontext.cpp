/*
 * Refuses JSON text in which an object names a key twice, then hands the rest to Qt's parser.
 * hasDuplicateKey walks the bytes once and keeps a stack with one Level for each open object or
 * array. readString decodes each string so that escaped and plain spellings of a key compare
 * equal. Strings are read whole, so braces, commas and quotes inside them never touch the stack.
 */
#include "jsontext.h"

#include <QJsonParseError>
#include <QSet>

#include <vector>

namespace JsonText {

namespace {

// Deeper nesting than this is refused by Qt's parser as well.
constexpr int MaxDepth = 1024;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the string that starts after the opening quote at *pos, leaving *pos
// after the closing quote (or at the end of the text). Escapes are decoded so
// that "a" and "\u0061" are one key, as they are to the parser.
QString readString(const QByteArray &text, int *pos)
{
    QString value;
    QByteArray plain;
    int i = *pos;
    const int size = text.size();
    // Raw bytes are decoded as UTF-8 only in whole runs between escapes, so a multibyte character
    // is never split.
    auto flush = [&] {
        if (!plain.isEmpty()) {
            value += QString::fromUtf8(plain);
            plain.clear();
        }
    };
    while (i < size && text.at(i) != '"') {
        const char c = text.at(i);
        if (c != '\\') {
            plain.append(c);
            ++i;
            continue;
        }
        flush();
        // A backslash as the last byte ends the string at the end of the text.
        if (i + 1 >= size) {
            i = size;
            break;
        }
        const char escaped = text.at(i + 1);
        i += 2;
        switch (escaped) {
        case 'b': value += QChar(u'\b'); break;
        case 'f': value += QChar(u'\f'); break;
        case 'n': value += QChar(u'\n'); break;
        case 'r': value += QChar(u'\r'); break;
        case 't': value += QChar(u'\t'); break;
        case 'u': {
            int code = 0;
            int digits = 0;
            while (digits < 4 && i < size && hexValue(text.at(i)) >= 0) {
                code = code * 16 + hexValue(text.at(i));
                ++i;
                ++digits;
            }
            value += QChar(static_cast<char16_t>(code));
            break;
        }
        default: value += QLatin1Char(escaped); break;
        }
    }
    flush();
    *pos = i < size ? i + 1 : size;
    return value;
}

struct Level
{
    bool isObject = false;
    bool expectingKey = false;
    QSet<QString> keys;
};

} // namespace

bool hasDuplicateKey(const QByteArray &text)
{
    std::vector<Level> levels;
    const int size = text.size();
    int i = 0;
    while (i < size) {
        const char c = text.at(i);
        switch (c) {
        case '{':
        case '[':
            if (static_cast<int>(levels.size()) >= MaxDepth)
                return false; // refused by the parser for its depth
            // '{' starts out waiting for a key; '[' never waits for one.
            levels.push_back(Level{c == '{', c == '{', {}});
            ++i;
            break;
        case '}':
        case ']':
            // A closer with nothing open is skipped.
            if (!levels.empty())
                levels.pop_back();
            ++i;
            break;
        case ',':
            if (!levels.empty() && levels.back().isObject)
                levels.back().expectingKey = true;
            ++i;
            break;
        case '"': {
            ++i;
            const QString value = readString(text, &i);
            // A value string arrives after ':' with expectingKey false and is only skipped:
            // {"a":"a"} has no duplicate, while {"a":1,"a":2} returns true at the second "a".
            if (!levels.empty() && levels.back().isObject && levels.back().expectingKey) {
                Level &level = levels.back();
                level.expectingKey = false;
                if (level.keys.contains(value))
                    return true;
                level.keys.insert(value);
            }
            break;
        }
        default:
            ++i;
            break;
        }
    }
    return false;
}

QJsonDocument parse(const QByteArray &text, QString *errorText)
{
    // The duplicate check runs first, so a text that has both a duplicate key and a later syntax
    // error reports the duplicate.
    if (hasDuplicateKey(text)) {
        if (errorText)
            *errorText = QStringLiteral("duplicate key in an object");
        return QJsonDocument();
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        if (errorText)
            *errorText = error.errorString();
        return QJsonDocument();
    }
    return document;
}

} // namespace JsonText
