// The receipt printer as the resource facade holds it.
#include "printer.h"

Printer::Printer(QObject *parent)
    : QObject(parent)
{
}

bool Printer::isReady() const
{
    return false;
}

void Printer::print(const QString &text)
{
    Q_UNUSED(text)
}
