// The instrument's receipt printer as the report writers reach it: through the `printer`
// member of the resource facade. The desktop program constructs none, so that member stays
// null there and print-mode text reports go nowhere. This class has no serial port: it is
// never ready and prints nothing; the serial device belongs to the instrument's build.
#pragma once

#include <QObject>
#include <QString>

class Printer : public QObject
{
    Q_OBJECT

public:
    explicit Printer(QObject *parent = nullptr);

    // Whether the printer can take a text now.
    virtual bool isReady() const;
    // Prints the text followed by a paper feed when the printer is ready; otherwise the text
    // is dropped. Nothing is reported either way.
    virtual void print(const QString &text);
};
