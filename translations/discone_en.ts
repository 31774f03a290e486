<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>the first line of the help, after the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculates the dimensions of a discone antenna to cut from copper sheet.
Without options it opens the program&apos;s window, whose Tools button (or right-click menu) opens the cutting template and the working band of the design calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the dimensions for the given lowest frequency, in MHz, without opening the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the texts: it (Italian, as the window) or en (English).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the true-scale cutting template to a PDF or SVG file, without opening the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper of the PDF template: a4 or letter (by default the system locale&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulates the antenna with nec2c, writes the SWR over frequency to a CSV file and tells the bands with an SWR up to 2 and up to 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kerf of a laser or plasma cutter: the template&apos;s cut lines move out by half of it (0 by default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <extracomment>An error; %1 stands for the option concerned.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown language “%1”: use it or en.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown paper “%1”: use a4 or letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template is written as PDF or SVG: the name “%1” must end in .pdf or .svg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 only applies together with %2.</source>
        <extracomment>%2 is the option that %1 needs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file name, not an empty one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given more than once: give it once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not apply to an SVG template, which is one sheet without pages: it is ignored.</source>
        <extracomment>A note, not an error: the option is left aside and the rest is done.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--kerf wants a width in millimetres from 0 to %2, not “%1”.</source>
        <extracomment>%2 is the most</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting template written to %1.</source>
        <extracomment>Said when the template has been written; %1 is the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting template written to %1: %3 %2 page.</source>
        <extracomment>Said of a PDF: %2 is the paper, %3 the number of pages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting template written to %1: %3 %2 pages.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dimensions</name>
    <message>
        <source>Disc diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the cone pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of the cone pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed gap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write “%1”: %2</source>
        <extracomment>%1: the file, %2: the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file (it is a folder, a device, a fifo or a socket) and is not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document could not be composed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: the printer did not take the pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print: the program&apos;s printing module “%1” could not be loaded (%2).</source>
        <extracomment>%1: the printing module&apos;s file, %2: why it did not load</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lower frequency in MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Italian</source>
        <extracomment>The flag&apos;s name says where a click takes the window: the next language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The author&apos;s home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut from a copper sheet for low-relief to acquire in stationery store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower frequency :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind and weld the little flag below the other edge</source>
        <extracomment>The cone&apos;s tab, rolled and welded inside.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-rigid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weld the drilled dish</source>
        <extracomment>The disc, drilled for the cable&apos;s inner conductor.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weld the cone drilled on the vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discone antenna calculation by Arvenzo  - </source>
        <extracomment>The window title after a switch; the site&apos;s host name follows the two blanks and the dash.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discone installed on a DWL-900AP+ access point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discone antenna calculation by Arvenzo  - </source>
        <comment>at start</comment>
        <extracomment>The window title stored with the window, shown until the first switch: it may differ from the title the switch writes (it has two blanks after &quot;by&quot; in Italian).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discone installed on a DWL-900AP+ access point</source>
        <comment>at start</comment>
        <extracomment>The photo&apos;s title stored with the window, shown until the first switch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>The measurement file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file (%2 bytes) is too large to be a measurement.</source>
        <extracomment>%2: the size in bytes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the measurement goes beyond %2 points, more than are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds nothing but comments: no measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: expected the option line, which starts with “#”; found “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: unknown option “%2”; expected Hz, kHz, MHz, GHz, S, Z, Y, MA, DB, RI, or R and a resistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the option “%2” repeats one already given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: expected a positive resistance in ohms after R; found “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2 parameters describe a two-port; an antenna&apos;s measurement is a one-port file (S, Z or Y parameters).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the file has %2 ports; only one-port files (.s1p) are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2 numbers where a one-port file has three (the frequency and a pair of values); it may be a file of more ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: version “%2” is not read; expected version 1 (no [Version]) or 2.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: unknown keyword “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: “%2” is out of place in a one-port file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2 is missing, which version 2.0 requires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: invalid value “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: [Number of Frequencies] declares %2 points, but the data holds a different number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: expected a number; found “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: “%2” is not a finite value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the frequency is not followed by both values of its pair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the frequency %2 is not positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the frequency %2 is not above the previous one; frequencies must increase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement has only %2 points: too few to compare with the simulation.</source>
        <extracomment>%2: how many points there are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: “%2” after [End], where the file must end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 MHz the cable&apos;s loss would take the antenna&apos;s reflection beyond what is possible: the cable&apos;s loss figure is larger than the real one, or the measurement is noisy.</source>
        <extracomment>%1: the frequency in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz lies outside the published figures for %2: its loss is extrapolated.</source>
        <extracomment>%1: the frequency in MHz, %2: the cable</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lossy cable makes the SWR look better at the analyser than it is at the antenna: through %1 m of %2, at %3 MHz an SWR of %4 at the antenna reads %5 at the analyser.</source>
        <extracomment>%1: the length in metres, %2: the cable, %3: the frequency in MHz, %4: the SWR at the antenna, %5: the SWR at the analyser.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load measurement…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchstone one-port (*.s1p *.ts);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;ble:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured, at the antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement: %1, %2 points within the simulated band.</source>
        <extracomment>%1: the file&apos;s name, %2: how many points lie in the sweep</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference %1 Ω converted to 50 Ω.</source>
        <extracomment>%1: the file&apos;s reference resistance in ohms</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured SWR ≤ %1: %2</source>
        <extracomment>%1: the limit, %2: the bands, or &quot;no band&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low edge of SWR ≤ 2 shifted by %1 %: %2 MHz measured against %3 MHz simulated.</source>
        <extracomment>%1: the shift in per cent, signed; %2: the measured edge, %3: the simulated one, in MHz.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement (%1 – %2 MHz) covers none of the simulated frequencies (%3 – %4 MHz): there is nothing to compare.</source>
        <extracomment>%1 and %2: the measured range, %3 and %4: the sweep&apos;s, in MHz.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Only %n measured points lie within the simulation (%1 – %2 MHz): too few to compare.</source>
        <extracomment>%n: the points within the sweep, %1 and %2: its range</extracomment>
        <translation>
            <numerusform>Only %n measured point lies within the simulation (%1 – %2 MHz): too few to compare.</numerusform>
            <numerusform>Only %n measured points lie within the simulation (%1 – %2 MHz): too few to compare.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;What to change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs of the model around the design: %v of %m</source>
        <extracomment>a QProgressBar format: %v done of %m</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search for what to change was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement covers too little of %1 – %2 MHz, where the model looks for what to change.</source>
        <extracomment>%1 and %2: the range the fit needs, in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement is best explained by a gap of %1 mm instead of %2 mm: raise the disc by %3 mm.</source>
        <extracomment>%1: the fitted value, %2: the drawn one, %3: by how much to change it (millimetres).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement is best explained by a gap of %1 mm instead of %2 mm: lower the disc by %3 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement is best explained by a cone slant of %1 cm instead of %2 cm: trim %3 mm off the cone&apos;s base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement is best explained by a cone slant of %1 cm instead of %2 cm: it is %3 mm short; cut it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement is best explained by a disc of %1 cm instead of %2 cm: trim %3 mm off its diameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement is best explained by a disc of %1 cm instead of %2 cm: it is %3 mm small; cut it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No single change of the gap, the cone or the disc explains the measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement agrees with the simulation as far as either can tell: nothing to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features off by %1 before and %2 after (1 is as close as the measurement can tell); SWR curves %3 apart before and %4 after (RMS).</source>
        <extracomment>%1 and %2: the features&apos; residual before and after, %3 and %4: the curves&apos; RMS difference.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted feed gap: %1 mm (drawn %2 mm)</source>
        <extracomment>%1: the fitted gap, %2: the drawn one, in millimetres</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivities (low edge, first minimum, SWR level): per mm of gap %1 %, %2 %, %3; per % of cone slant %4 %, %5 %, %6; per % of disc %7 %, %8 %, %9.</source>
        <extracomment>%1 to %9: the low edge, first minimum (per cent) and level (SWR) per millimetre of gap, per cent of slant and per cent of disc.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compares the simulation with a one-port Touchstone measurement (with --sweep).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable between the analyser and the antenna: %1.</source>
        <extracomment>%1: the cables&apos; words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s length in metres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown cable “%1”; known cables: %2.</source>
        <extracomment>%1: the word given, %2: the cables&apos; words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid cable length “%1”: expected metres, 0 or more.</source>
        <extracomment>%1: the length given</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Type the lowest frequency in MHz, for example 2300.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a number. %2</source>
        <extracomment>%1 what was typed, shortened; %2 the prompt to type the lowest frequency.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency must be greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is too low: the lowest is %1 MHz.</source>
        <extracomment>%1 the lowest frequency that gives dimensions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is too high: above %1 MHz the dimensions round to zero.</source>
        <extracomment>%1 the highest frequency that gives dimensions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoundingNote</name>
    <message>
        <source>With the wavelength rounded to whole centimetres the pieces are for %1 MHz, %2 % above the %3 MHz asked: the antenna does not reach down to it.</source>
        <extracomment>%1 the frequency the pieces are for, %2 how far above the asked one in per cent, %3 the asked one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Simulation</name>
    <message>
        <source>Working band (simulation)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated working band – %1 MHz</source>
        <extracomment>%1: the lowest frequency in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEC-2 model (nec2c) in free space of the antenna as the template builds it: disc and cone of %1 rods each, the cone from the rim of its %2 mm top hole, %3 mm below the disc, the cable&apos;s inner conductor (%4 mm) across the gap; rod radii for the sheet&apos;s surface; 50 Ω line.</source>
        <extracomment>%1: rods in the disc and in the cone each; %2: the cone&apos;s top rim diameter, %3 the feed gap and %4 the inner conductor&apos;s diameter, in millimetres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2 MHz (horizon %3 and %4 dBi)</source>
        <extracomment>%1 and %2: the edges in MHz; %3 and %4: the gain at the horizon there, dBi.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average gain: %1</source>
        <extracomment>%1: the figures, each &quot;%1 at %2 MHz&quot;, separated by commas.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 MHz</source>
        <extracomment>%1: the average gain, %2: the frequency in MHz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – outside %1–%2: the model is unreliable</source>
        <extracomment>%1 and %2: the range accepted</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above %1 MHz the result depends on how the cable is joined to the disc and the cone more than on the antenna: halving the inner conductor&apos;s diameter moves the SWR by 10 to 21 %, doubling it by 7 to 16 %.</source>
        <extracomment>%1: the frequency in MHz above which the feed decides</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain at the horizon (dBi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak elevation (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation pattern (dBi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz
Z = %2 %3 j%4 Ω
%5 %6
Horizon %7 dBi, peak at %8°</source>
        <extracomment>%1: frequency (MHz); %2: resistance, %3: the reactance&apos;s sign, %4: its size (Ω); %5: the quantity and %6 its value; %7: the gain at the horizon (dBi), %8: the peak&apos;s elevation (°).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequencies done: %v of %m</source>
        <extracomment>a QProgressBar format: %v done of %m</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to “%1”.</source>
        <extracomment>%1 the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export .&amp;nec…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEC-2 model (*.nec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The nec2c program, which runs the simulation, is missing: the nec2c package installs it (apt install nec2c).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nec2c stopped abnormally at %1 MHz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nec2c did not finish within %2 s at %1 MHz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nec2c&apos;s answer at %1 MHz cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nec2c answered for another frequency when asked for %1 MHz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write nec2c&apos;s files in the temporary folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dimensions are too small to model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template&apos;s cone hole of %1 mm leaves no cone to model: it must be wider than the cable&apos;s inner conductor (%2 mm) and narrower than the cone&apos;s base.</source>
        <extracomment>%1: the diameter of the cone&apos;s top hole, %2: that of the cable&apos;s inner conductor, mm</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>Cutting template…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting template – %1 MHz</source>
        <extracomment>The template window&apos;s title; %1 is the frequency.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paper size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tab width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disc hole:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cone&apos;s top rim:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutter&apos;s &amp;kerf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PD&amp;F…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;SVG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 %1 page</source>
        <extracomment>one page of paper %1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 pages</source>
        <extracomment>%1 pages of paper %2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template takes %1 pages: it is easier to mark it straight on the copper with a string and a nail.</source>
        <extracomment>More than a handful of pages: %1 is their number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the nail at the apex and draw the arc with the string taut at the radius; the two edges&apos; ends lie the chord apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template would take %1 pages, more than the %2 that can be printed: save it as SVG or mark it with a string and a nail.</source>
        <extracomment>%1 the number of pages, %2 the most that are written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” does not end in .pdf or .svg.</source>
        <extracomment>%1 the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to “%1”.</source>
        <extracomment>%1 the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving cancelled: no file written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the template&apos;s pages…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes from %2 to %3: set to the nearer end.</source>
        <extracomment>A typed value outside a box&apos;s range: %1 the box&apos;s name, %2 and %3 the range&apos;s ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pieces cannot be cut: %1</source>
        <extracomment>A design whose pieces cannot be cut: %1 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discone antenna – %1 MHz</source>
        <extracomment>The sheet&apos;s heading; %1 is the frequency.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter of the cone&apos;s base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-angle of the cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord between the edges&apos; ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab %1 wide (R / 20, between 5 and 15 mm)</source>
        <extracomment>%1 the width: by the rule, as chosen, and cut to half the radius.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab %1 wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab %1 wide (half the radius: any wider leaves no room for both bevels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole at the disc&apos;s centre: Ø %1</source>
        <extracomment>%1 the diameter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolled cone&apos;s top rim: Ø %1, cut on the flat piece as a Ø %2 hole</source>
        <extracomment>%1 the rim&apos;s diameter, %2 the diameter cut on the flat piece</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut lines moved %1 outwards for a %2 kerf</source>
        <extracomment>%1 the offset, %2 the kerf</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed gap: %1 from the disc&apos;s underside to the cone&apos;s top rim</source>
        <extracomment>%1 the feed gap</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll the cone and solder the tab inside, under the other edge; pass the semi-rigid cable through the cone&apos;s top rim and solder the drilled disc to its inner conductor with its underside %1 above the rim (detail).</source>
        <extracomment>%1 the feed gap</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disc&apos;s hole, Ø %1, is no smaller than the disc, Ø %2.</source>
        <extracomment>A reason the pieces cannot be cut, after &quot;The pieces cannot be cut: &quot;. %1 the hole, %2 the disc.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the apex hole, Ø %1 on the flat piece, leaves nothing of the cone of radius %2 and its tab.</source>
        <extracomment>%1 the hole on the flat piece, %2 the sector&apos;s radius</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disc&apos;s hole, Ø %1, is no wider than the kerf, %2.</source>
        <extracomment>%1 the hole, %2 the kerf</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the apex hole, Ø %1 on the flat piece, is no wider than the kerf, %2.</source>
        <extracomment>%1 the hole on the flat piece, %2 the kerf</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the feed gap rounds to nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beware: the tab, %1 wide, is more than a third of the cone&apos;s radius (%2): little of it is straight to solder along.</source>
        <extracomment>%1 the tab, %2 the sector&apos;s radius</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beware: the feed gap, %1, is under %2: too narrow to solder the disc without touching the cone.</source>
        <extracomment>%1 the feed gap, %2 the narrowest</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid line: cut. Dashed line: fold and solder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc Ø %1</source>
        <extracomment>%1 the diameter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone R %1, %2</source>
        <extracomment>%1 the radius, %2 the angle</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print at 100 %, not “fit to page”: this square measures 50 mm.</source>
        <extracomment>Printed on each page; &quot;100 %&quot; is a percentage, not an argument.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 inches = 50.8 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <extracomment>%1 the label, %2 the page&apos;s number, %3 the number of pages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim along the solid frame, lay it over the grey strip of the page next to it with the targets matched, and tape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beware: the tab, %1 wide, is half the cone&apos;s radius (%2): its two bevels meet and none of it is straight to solder along.</source>
        <extracomment>%1 the tab, %2 the sector&apos;s radius</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beware: the disc&apos;s hole, Ø %2, leaves a ring of %1 round it on the disc of Ø %3, under %4: it tears when cut and holds no solder.</source>
        <extracomment>%1 the ring&apos;s width, %2 the hole, %3 the disc, %4 the narrowest ring</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beware: the apex hole, Ø %1 on the flat piece, takes more than half the cone&apos;s radius (%2): the rolled cone is cut far below its tip, where the feed should be.</source>
        <extracomment>%1 the hole on the flat piece, %2 the sector&apos;s radius</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools: cutting template and working band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Calculation first: the cutting template and the working band open on the design calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting template and working band of the design for %1 MHz</source>
        <extracomment>The tools button&apos;s tooltip after a calculation; %1 is the frequency of the design.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
