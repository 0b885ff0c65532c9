// The program's version text.
#pragma once

#include <QString>

QString gitBuildNum();
