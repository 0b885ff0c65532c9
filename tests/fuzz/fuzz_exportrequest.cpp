// The export request the dialogs hand to the report controller, as JSON text read by the
// program's reader of outside JSON: every key read as the controller reads it (offsets as
// whole numbers or as texts, dates and kinds as texts).
#include "exportrequestkeys.h"
#include "fuzzsupport.h"
#include "jsontext.h"

#include <QJsonObject>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject params =
        JsonText::parse(QByteArray(reinterpret_cast<const char *>(data), int(size))).object();
    static const QStringList keys = {"exportOf",       "exportBy",          "fileType",      "format",
                                     "lastDays",       "fromDate",          "toDate",        "recordOffsetMin",
                                     "recordOffsetMax", "titrationLimitMin", "titrationLimitMax", "standLimitMin",
                                     "standLimitMax",  "measureLimitMin",   "measureLimitMax", "calLimitMin",
                                     "calLimitMax"};
    volatile int sink = 0;
    for (const QString &key : keys) {
        sink = sink + ExportRequestKeys::wholeNumber(params, key) % 7 + ExportRequestKeys::textNumber(params, key) % 7
               + ExportRequestKeys::text(params, key).size();
    }
    return 0;
}
