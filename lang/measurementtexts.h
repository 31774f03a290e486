#pragma once
// What a measurement loaded from the bench says, in the catalog installed: why a Touchstone file
// was refused and what the cable between the analyser and the antenna does to the SWR.

#include "touchstone.h"

#include <QString>

namespace lang {

struct MeasurementTexts {
    // A file refused; %1 is the line (in the texts of faults that have one), %2 the detail that
    // the reader gives with the fault.
    QString cannotOpen;
    QString tooLarge; // %2: the size in bytes
    QString tooManyPoints;
    QString noData;
    QString missingOptionLine;
    QString unknownOption;
    QString repeatedOption;
    QString badResistance;
    QString twoPortParameter;
    QString morePorts;
    QString tooManyNumbers;
    QString unsupportedVersion;
    QString unknownKeyword;
    QString misplacedKeyword;
    QString missingKeyword;
    QString badKeywordValue;
    QString countMismatch;
    QString notANumber;
    QString notFinite;
    QString incompletePoint;
    QString frequencyNotPositive;
    QString notIncreasing;
    QString tooFewPoints; // %2: how many points there are
    QString afterEnd;
    // The cable.
    QString noCable;
    QString clamped;      // %1: the frequency in MHz
    QString extrapolated; // %1: the frequency in MHz, %2: the cable
    // %1: the length in metres, %2: the cable, %3: the frequency in MHz, %4: the SWR at the
    // antenna, %5: the SWR at the analyser.
    QString looksBetter;
    // Beside the simulation.
    QString loadMeasurement;
    QString touchstoneFilter;
    QString cableLabel;
    QString lengthLabel;
    QString metres; // the length's unit after its number
    QString simulatedLegend;
    QString measuredLegend;
    QString measuredFile;       // %1: the file's name, %2: how many points lie in the sweep
    QString referenceConverted; // %1: the file's reference resistance in ohms
    QString measuredWithin;     // %1: the limit, %2: the bands or noBand
    QString measuredBand;       // %1 and %2: the edges in MHz
    // %1: the shift in per cent, signed; %2: the measured edge, %3: the simulated one, in MHz.
    QString lowEdgeShift;
    // %1 and %2: the measured range, %3 and %4: the sweep's, in MHz.
    QString noOverlap;
    // What to change.
    QString fitButton;
    QString fitProgress; // a QProgressBar format: %v done of %m
    QString fitCancelled;
    QString fitTooNarrow; // %1 and %2: the range the fit needs, in MHz
    // %1: the fitted value, %2: the drawn one, %3: by how much to change it (millimetres).
    QString gapRaise;
    QString gapLower;
    QString slantTrim;
    QString slantShort;
    QString discTrim;
    QString discSmall;
    QString noChange;
    QString agrees;
    // %1 and %2: the features' residual before and after, %3 and %4: the curves' RMS difference.
    QString fitQuality;
    QString fittedGap; // %1: the fitted gap, %2: the drawn one, in millimetres
    // %1 to %9: the low edge, first minimum (per cent) and level (SWR) per millimetre of gap,
    // per cent of slant and per cent of disc.
    QString sensitivities;
    // The command line.
    QString measuredOption;
    QString measuredValue;
    QString cableOption; // %1: the cables' words
    QString cableValue;
    QString cableLengthOption;
    QString cableLengthValue;
    QString unknownCable; // %1: the word given, %2: the cables' words
    QString badLength;    // %1: the length given
    QString inFile;       // %1: the file, %2: its fault's text
};

// In the catalog installed now.
MeasurementTexts measurementTexts();

// Too few of a measurement's points within the sweep, as many as given; %1 and %2: its range.
QString tooFewInOverlap(int points);

// The text of a refused file's fault, in the catalog installed now.
QString faultText(measurement::TouchstoneError error);

} // namespace lang
