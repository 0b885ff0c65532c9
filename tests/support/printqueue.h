// Test helper: the private print servers that the project's test command starts
// (scripts/print-queue.sh), and the PDF files that their cups-pdf queue writes.
#pragma once

#include <QString>
#include <QStringList>

namespace PrintQueue {

// True when the test command started the servers. Points the print client of this
// process at the server with the queue, unless this is a child case (childcase.h),
// whose parent chose its server.
bool use();
// The server without any queue.
QString emptyServer();
// The folder of the queue's PDF files, and the names of those in it.
QString outputFolder();
QStringList pdfs();
// The paths of the PDF files in the folder whose names are not in `before`.
QStringList newPdfs(const QStringList &before);
// What pdfinfo says of a PDF file of the queue once it reads whole: cups-pdf writes
// the file while ghostscript runs. "" when it does not within 30 s.
QString pdfInfo(const QString &path);
// Whether pdfinfo's text gives A4 pages.
bool isA4(const QString &info);
// The text of a PDF file, from pdftotext.
QString pdfText(const QString &path);

} // namespace PrintQueue
