// The name-to-index tables, built once at static initialisation in this order and never changed.
#include "globalenums.h"

// Several names share an index. Each ion name maps to 2 (ISE) or 3 (ISE_DIVALENT), and both
// "ISE-Titration" and "ISE-MKA" map to 2. A name gives one ElectrodeIndex value, but an index does
// not give back a single name.
const NameIndexMap electrodeIndexMap {
    { QStringLiteral("pH"), 0 },
    { QStringLiteral("ISE-Titration"), 2 },
    { QStringLiteral("ISE-MKA"), 2 },
    { QStringLiteral("Redox"), 1 },
    { QStringLiteral("Ammonia (NH3)"), 2 },
    { QStringLiteral("Ammonium (NH4+)"), 2 },
    { QStringLiteral("Bromide (Br-)"), 2 },
    { QStringLiteral("Cadmium (Cd2+)"), 3 },
    { QStringLiteral("Calcium (Ca2+)"), 3 },
    { QStringLiteral("Carbon Dioxide (CO2)"), 3 },
    { QStringLiteral("Chloride (Cl-)"), 2 },
    { QStringLiteral("Chlorine (Cl2)"), 3 },
    { QStringLiteral("Copper (Cu2+)"), 3 },
    { QStringLiteral("Cyanide (CN-)"), 2 },
    { QStringLiteral("Fluoride (F-)"), 2 },
    { QStringLiteral("Fluoroborate (BF4-)"), 2 },
    { QStringLiteral("Iodide (I-)"), 2 },
    { QStringLiteral("Lead (Pb2+)"), 3 },
    { QStringLiteral("Nitrate (NO3-)"), 2 },
    { QStringLiteral("Potassium (K+)"), 2 },
    { QStringLiteral("Silver (Ag+)"), 2 },
    { QStringLiteral("Sodium (Na+)"), 2 },
    { QStringLiteral("Sulfide (S2-)"), 3 },
    { QStringLiteral("Surfactant"), 2 },
    { QStringLiteral("Thiocyanate (SCN-)"), 2 },
    { QStringLiteral("Monovalent Anion (X-)"), 2 },
    { QStringLiteral("Monovalent Cation (X+)"), 2 },
    { QStringLiteral("Divalent Anion (X2-)"), 3 },
    { QStringLiteral("Divalent Cation (X2+)"), 3 },
};

// RmV (7) is written ahead of None (6). The numbers follow DirectMeasureUnitIndex, where NONE is 6
// and RMV is 7, so the written order is not the index order.
const NameIndexMap directMeasureUnitIndexMap {
    { QStringLiteral("pH"), 0 },
    { QStringLiteral("ppm"), 1 },
    { QStringLiteral("Molar"), 2 },
    { QStringLiteral("mg/L"), 3 },
    { QStringLiteral("%"), 4 },
    { QStringLiteral("ppb"), 5 },
    { QStringLiteral("RmV"), 7 },
    { QStringLiteral("None"), 6 },
};

// The indices run from 0 to 3 in the order written, one name each.
const NameIndexMap titrationTechniqueIndexMap {
    { QStringLiteral("Preset End Pt."), 0 },
    { QStringLiteral("Equivalence Pt."), 1 },
    { QStringLiteral("Engineering Basic pH"), 2 },
    { QStringLiteral("Multiple Known Addition"), 3 },
};

// Four names with indices 0 to 3, each index used once.
const NameIndexMap processControlIndexMap {
    { QStringLiteral("Routine"), 0 },
    { QStringLiteral("Quick"), 1 },
    { QStringLiteral("Careful"), 2 },
    { QStringLiteral("User Defined"), 3 },
};
