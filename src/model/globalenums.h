// Index enumerations and the four global name-to-index tables shared by the method records.
#pragma once

#include "nameindexmap.h"

// Electrode kinds by index; values from ISE up are ion-selective.
enum class ElectrodeIndex {
    FIRST = 0,      // pH electrode
    REDOX = 1,
    ISE = 2,        // monovalent ions and the two ion-selective electrode types
    ISE_DIVALENT = 3
};

enum class DirectMeasureUnitIndex {
    FIRST = 0,      // pH
    PPM = 1,
    MOLAR = 2,
    MG_PER_L = 3,
    PERCENT = 4,
    PPB = 5,
    NONE = 6,
    RMV = 7
};

extern const NameIndexMap electrodeIndexMap;
extern const NameIndexMap directMeasureUnitIndexMap;
extern const NameIndexMap titrationTechniqueIndexMap;
extern const NameIndexMap processControlIndexMap;
