// Where report files go: home folder + "/Downloads/ZelkaZothK450" + a folder per kind, and
// the file name serial + "_" + time stamp + "_" + record number + suffix. The serial comes
// from a downloaded file, so it is reduced to one safe file-name component first, and cut so
// that the name fits the file system however long the serial is.
#pragma once

#include <QDateTime>
#include <QString>

namespace ReportFiles {

// Home folder + "/Downloads/ZelkaZothK450".
QString baseFolder();

// The serial as one file-name component: every character other than a letter, a digit,
// ".", "_" or "-" becomes "_", and "." or ".." becomes "_". Ordinary serials are unchanged.
QString serialComponent(const QString &serial);

// A method name as part of a file name: every blank, and every character a file name
// cannot safely hold (/ \ : * ? " < > | and control characters), becomes "_".
QString methodNameComponent(const QString &methodName);

// The longest file name, in bytes of UTF-8, that the file systems reports go to take.
constexpr int nameLimit = 255;
// What a name leaves for the suffix (a record's tail and its extension) beyond the parts
// before it: a suffix within this room does not change where the serial is cut, so the names
// of one record's files (and the one its tail is chosen by) share one serial.
constexpr int suffixRoom = 32;

// `text` cut to at most `bytes` bytes of UTF-8, between two characters (never inside one,
// nor between the two halves of a surrogate pair); the whole text when it fits.
QString cutToBytes(const QString &text, int bytes);

// The method report's file name: serialComponent(serial) + "_" + "yyyyMMdd_HHmm" + "_" +
// methodNameComponent(methodName) + `tail` + "_method.csv", within nameLimit: where the serial
// and the method name do not both fit, the longer of them is cut first, to no less than half
// of the room the two share (room for a tail of suffixRoom bytes with the ending is kept).
QString methodFileName(const QString &serial, const QDateTime &edited, const QString &methodName,
                       const QString &tail = QString());

// The record id right-justified to three digits with "0"; longer numbers are kept whole.
QString recordNumber(int id);

// serialComponent(serial) + "_" + "yyyyMMdd_HHmm" + "_" + recordNumber(id) + suffix, within
// nameLimit: the serial is cut to what the rest of the name leaves it (with suffixRoom for the
// suffix, or the suffix's own size where it is longer); the rest is kept whole.
QString fileName(const QString &serial, const QDateTime &stamp, int id, const QString &suffix);

// Creates the base folder and the kind folder (`kindFolder` like "TitrationReport") with
// every missing parent, and returns the full path of the file inside the kind folder; empty
// when the folder cannot be made, is not a folder of its own (a link in its place is refused)
// or the name would leave it.
QString preparePath(const QString &kindFolder, const QString &fileName);

// The same path without creating anything (for reporting a failure).
QString pathFor(const QString &kindFolder, const QString &fileName);

// Writes the bytes as the report file at `path` below the base folder, through the confined
// writer: no link below the base folder is followed (a link in place of a kind folder or at
// the file's name is refused), and the file takes its name only when it is whole on the disk,
// so a failed write (a full disk too) leaves an existing file of that name as it was and no
// file, short or empty, under the name. Whether the file was written.
bool write(const QString &path, const QByteArray &bytes);

// Saves a text report through write(): the text through a text stream with its default
// encoding (the system's 8-bit code page), line ends as the text holds them, no byte-order
// mark. Whether the file was written.
bool saveText(const QString &path, const QString &text);

} // namespace ReportFiles
