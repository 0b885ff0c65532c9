// Test helper: runs one test function of the running test program again in a child
// process with some environment variables changed, for what a process settles once
// (the print client keeps the first print server it talked to). The child sees
// `childCaseMark` set and runs the function's body; the parent checks the outcome.
#pragma once

#include <QMap>
#include <QString>

constexpr char childCaseMark[] = "ZZ_CHILD_CASE";

// True when this process is such a child.
bool isChildCase();

// Runs the test function `name` in a child with `environment` added; true when it
// passed. `output` gets what the child printed.
bool runCaseInChild(const QString &name, const QMap<QString, QString> &environment, QString &output);
