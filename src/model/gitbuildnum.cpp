// The program's version text, shown by the About popup.
#include "gitbuildnum.h"

QString gitBuildNum()
{
    return QStringLiteral("V0.1.1");
}
