// Reading JSON text that comes from outside the program: a titrator's answers,
// texts stored in a downloaded database, files brought in by the user.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace JsonText {

// True when some object of the text names one key twice. Only the text up to
// the first such key is looked at; the rest need not be well formed.
bool hasDuplicateKey(const QByteArray &text);

// The document the text holds, or a null document with *errorText set (when
// given). A text in which an object names a key twice is refused as a whole:
// which of the two values is meant cannot be told, and Qt's parser leaks the
// first value when it is an object or an array.
QJsonDocument parse(const QByteArray &text, QString *errorText = nullptr);

} // namespace JsonText
