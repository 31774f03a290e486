#pragma once
// What the simulated working band says, in the catalog installed: its menu entry, its window,
// its faults and the bands it prints on the command line. English is the source.

#include <QString>

namespace lang {

struct SimulationTexts {
    QString menuEntry;
    QString title; // %1: the lowest frequency in MHz
    // %1: rods in the disc and in the cone each; %2: the cone's top rim diameter, %3 the feed gap
    // and %4 the inner conductor's diameter, in millimetres.
    QString assumptions;
    QString swrName; // the quantity, on the axis and in the bands
    QString frequencyAxis;
    QString lowestMark;
    QString edge; // %1: a band's edge in MHz, %2 its uncertainty
    // %1 and %2: the edges in MHz; %3 and %4: the gain at the horizon there, dBi.
    QString band;
    QString within; // %1: the quantity, %2: the limit, %3: the bands
    QString noBand;
    QString averageGain;   // %1: the figures, each an averageAt
    QString averageAt;     // %1: the average gain, %2: the frequency in MHz
    QString unbalanced;    // %1 and %2: the range accepted
    QString feedDecides;   // %1: the frequency in MHz above which the feed decides
    QString horizonAxis;   // the gain toward the horizon, in dBi
    QString elevationAxis; // the elevation of the beam's peak, in degrees
    QString patternTitle;
    QString patternMultiple; // %1: a multiple of the lowest frequency
    // %1: frequency (MHz); %2: resistance, %3: the reactance's sign, %4: its size (Ω); %5: the
    // quantity and %6 its value; %7: the gain at the horizon (dBi), %8: the peak's elevation (°).
    QString pointTip;
    QString progress; // a QProgressBar format: %v done of %m
    QString cancel;
    QString cancelled;
    QString runAgain;
    QString saved; // %1 the file's name
    QString exportCsv;
    QString exportNec;
    QString csvFilter;
    QString necFilter;
    // Faults; %1 is the frequency in MHz, %2 the time bound in seconds; for noFolder, %1 is the
    // temporary folder.
    QString missing;
    QString crashed;
    QString timedOut;
    QString unreadable;
    QString wrongFrequency;
    QString noFolder;
    QString notModelled;
    QString holeNotModelled; // %1: the cone's top hole, %2: the inner conductor, in millimetres
};

// Where the texts come from: the catalog installed now, or the English source texts themselves,
// for the files that programs read.
enum class Wording { Installed, Source };

SimulationTexts simulationTexts(Wording wording = Wording::Installed);

} // namespace lang
