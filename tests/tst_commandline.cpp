// The program started with options: what it prints, where, with which exit status, and that it
// works without a display.

#include "fakenec.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <limits>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/mount.h>
#endif

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Variables to set, and to remove where the value is empty, for one run.
using Changes = QList<std::pair<QString, QString>>;

// The program's environment: on Linux no display to open a window on, where an attempt to open
// one would end it with an error of the window system; Windows needs no display to paint
// offscreen.
QProcessEnvironment environmentFor(const QString &locale, const Changes &changes)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifndef Q_OS_WIN
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
#endif
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // As in a desktop session; without it Qt's GUI part warns on the error output.
    static const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const auto &[name, value] : changes) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    return environment;
}

Run run(const QStringList &arguments, const QString &locale, int timeoutMs = 30000,
        const Changes &changes = {})
{
    QProcess process;
    process.setProcessEnvironment(environmentFor(locale, changes));
    // Read as text: Windows ends the printed lines with CR LF.
    process.start(QStringLiteral(DISCONE_PROGRAM), arguments,
                  QIODevice::ReadOnly | QIODevice::Text);
    if (!process.waitForFinished(timeoutMs))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestCommandLine final : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void helpDescribesEveryOption_data();
    void helpDescribesEveryOption();
    void writesTheTemplate_data();
    void writesTheTemplate();
    void writesTheSweep();
    void comparesTheMeasurement();
    void keepsFilesWholeUnderFaults_data();
    void keepsFilesWholeUnderFaults();
    void signalEndsTheSweepCleanly_data();
    void signalEndsTheSweepCleanly();
    void signalDuringTheFitGivesNoAdvice();
    void windowStartsQuietlyWithoutARuntimeFolder();
};

void TestCommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString c = QStringLiteral("C.UTF-8");
    const QString italy = QStringLiteral("it_IT.UTF-8");
    const QString prompt = QStringLiteral("Scrivere la frequenza minima in MHz, per esempio 2300.");
    QTest::newRow("version") << QStringList{"--version"} << c << 0
                             << QStringLiteral("discone " DISCONE_VERSION "\n") << QString();
    QTest::newRow("dimensions in Italian, point locale")
        << QStringList{"--frequency", "433"} << c << 0
        << QStringLiteral("Diametro del disco: 13.11 cm\n"
                          "Altezza dello sviluppo del cono: 21.39 cm\n"
                          "Raggio dello sviluppo del cono: 20.01 cm\n"
                          "Distanza di alimentazione: 0.53 cm\n")
        << QString();
    QTest::newRow("dimensions in English, comma locale")
        << QStringList{"-f", "1000,0", "--language", "en"} << italy << 0
        << QStringLiteral("Disc diameter: 5,7 cm\n"
                          "Height of the cone pattern: 9,3 cm\n"
                          "Radius of the cone pattern: 8,7 cm\n"
                          "Feed gap: 0,23 cm\n")
        << QString();
    QTest::newRow("not a number") << QStringList{"--frequency", "abc"} << c << 2 << QString()
                                  << QStringLiteral("«abc» non è un numero. %1\n").arg(prompt);
    QTest::newRow("too high, in English")
        << QStringList{"--language=en", "--frequency=1e400"} << c << 2 << QString()
        << QStringLiteral("The frequency is too high: above 60000 MHz the dimensions round to "
                          "zero.\n");
    QTest::newRow("zero") << QStringList{"-f", "0"} << c << 2 << QString()
                          << QStringLiteral("La frequenza deve essere maggiore di zero.\n");
    QTest::newRow("unknown option") << QStringList{"--frequenza", "433"} << c << 2 << QString()
                                    << QStringLiteral("Opzione sconosciuta: --frequenza\n");
    QTest::newRow("unknown option, in English")
        << QStringList{"-l", "en", "-x"} << c << 2 << QString()
        << QStringLiteral("Unknown option: -x\n");
    QTest::newRow("missing value") << QStringList{"--frequency"} << c << 2 << QString()
                                   << QStringLiteral("Manca il valore dopo --frequency.\n");
    QTest::newRow("missing value after the short name, in English")
        << QStringList{"-l", "en", "-t"} << c << 2 << QString()
        << QStringLiteral("Missing value after -t.\n");
    QTest::newRow("a value given to a switch") << QStringList{"--version=2"} << c << 2 << QString()
                                               << QStringLiteral("Argomento inatteso: --version\n");
    QTest::newRow("an option's value that looks like an option, then no value")
        << QStringList{"-t", "--help=x", "-s"} << c << 2 << QString()
        << QStringLiteral("Manca il valore dopo -s.\n");
    QTest::newRow("unknown language")
        << QStringList{"-f", "433", "-l", "fr"} << c << 2 << QString()
        << QStringLiteral("Lingua sconosciuta «fr»: usare it o en.\n");
    QTest::newRow("stray argument") << QStringList{"-f", "433", "cone.pdf"} << c << 2 << QString()
                                    << QStringLiteral("Argomento inatteso: cone.pdf\n");
    QTest::newRow("language alone")
        << QStringList{"--language", "en"} << c << 2 << QString()
        << QStringLiteral("--language only applies together with --frequency.\n");
    QTest::newRow("template alone")
        << QStringList{"--template", "cone.pdf"} << c << 2 << QString()
        << QStringLiteral("--template vale solo insieme a --frequency.\n");
    QTest::newRow("paper without a template")
        << QStringList{"-f", "433", "--paper", "a4"} << c << 2 << QString()
        << QStringLiteral("--paper vale solo insieme a --template.\n");
    QTest::newRow("unknown paper")
        << QStringList{"-f", "433", "-t", "cone.pdf", "-p", "a3", "-l", "en"} << c << 2 << QString()
        << QStringLiteral("Unknown paper “a3”: use a4 or letter.\n");
    QTest::newRow("empty sweep file name")
        << QStringList{"-f", "433", "--sweep", ""} << c << 2 << QString()
        << QStringLiteral("--sweep vuole il nome di un file, non un nome vuoto.\n");
    QTest::newRow("repeated option: only one value would count")
        << QStringList{"-f", "433", "-t", "a.pdf", "--template", "b.svg"} << c << 2 << QString()
        << QStringLiteral("--template è dato più di una volta: darlo una volta sola.\n");
    QTest::newRow("repeated switch") << QStringList{"-v", "--version"} << c << 2 << QString()
                                     << QStringLiteral("--version è dato più di una volta: "
                                                       "darlo una volta sola.\n");
    QTest::newRow("1e-300: below the lowest, no 300-digit feed gap")
        << QStringList{"-f", "1e-300", "-l", "en"} << c << 2 << QString()
        << QStringLiteral("The frequency is too low: the lowest is 0.001 MHz.\n");
    QTest::newRow("65535: dimensions round to zero, no template")
        << QStringList{"-f", "65535", "-t", "zero.svg"} << c << 2 << QString()
        << QStringLiteral("La frequenza è troppo alta: sopra 60000 MHz le misure si arrotondano "
                          "a zero.\n");
    QTest::newRow("rounding above the asked frequency, in English")
        << QStringList{"-f", "5800", "-l", "en"} << c << 0
        << QStringLiteral("Disc diameter: 0.95 cm\n"
                          "Height of the cone pattern: 1.55 cm\n"
                          "Radius of the cone pattern: 1.45 cm\n"
                          "Feed gap: 0.04 cm\n")
        << QStringLiteral("With the wavelength rounded to whole centimetres the pieces are for "
                          "6000 MHz, 3.4 % above the 5800 MHz asked: the antenna does not reach "
                          "down to it.\n");
    QTest::newRow("pieces that cannot be cut")
        << QStringList{"-f", "20000", "-t", "/nonexistent/cone.svg"} << c << 1
        << QStringLiteral("Diametro del disco: 0.19 cm\n"
                          "Altezza dello sviluppo del cono: 0.31 cm\n"
                          "Raggio dello sviluppo del cono: 0.29 cm\n"
                          "Distanza di alimentazione: 0.01 cm\n")
        << QStringLiteral("Con la lunghezza d'onda arrotondata al centimetro i pezzi sono per "
                          "30000 MHz, il 50.0 % sopra i 20000 MHz chiesti: l'antenna non scende "
                          "fino a questi.\n"
                          "Pezzi impossibili da tagliare: il foro al vertice, Ø 7.05 mm sul pezzo "
                          "piano, non lascia nulla del cono di raggio 2.9 mm e della sua "
                          "linguetta.\n");
    QTest::newRow("kerf without a template")
        << QStringList{"-f", "433", "--kerf", "0.2"} << c << 2 << QString()
        << QStringLiteral("--kerf vale solo insieme a --template.\n");
    QTest::newRow("kerf out of range")
        << QStringList{"-f", "433", "-t", "cone.svg", "-k", "9", "-l", "en"} << c << 2 << QString()
        << QStringLiteral("--kerf wants a width in millimetres from 0 to 5, not “9”.\n");
    QTest::newRow("template of another format")
        << QStringList{"-f", "433", "--template", "cone.png"} << c << 2 << QString()
        << QStringLiteral("Il modello si scrive in PDF o in SVG: il nome «cone.png» deve finire "
                          "in .pdf o in .svg.\n");
    QTest::newRow("measurement without a sweep")
        << QStringList{"-f", "433", "--measured", "a.s1p"} << c << 2 << QString()
        << QStringLiteral("--measured vale solo insieme a --sweep.\n");
    QTest::newRow("cable without a measurement")
        << QStringList{"-f", "433", "--cable", "rg58", "-l", "en"} << c << 2 << QString()
        << QStringLiteral("--cable only applies together with --measured.\n");
    QTest::newRow("unknown cable")
        << QStringList{"-f",    "433",     "-s",    "b.csv", "--measured",
                       "a.s1p", "--cable", "rg174", "-l",    "en"}
        << c << 2 << QString()
        << QStringLiteral("Unknown cable “rg174”; known cables: none, rg58, lmr400.\n");
    QTest::newRow("negative cable length")
        << QStringList{"-f", "433", "-s", "b.csv", "--measured", "a.s1p", "--cable-length=-1"} << c
        << 2 << QString()
        << QStringLiteral("Lunghezza del cavo non valida «-1»: attesi metri, da 0 in su.\n");
    QTest::newRow("measurement that cannot be read, before the sweep")
        << QStringList{"-f", "433", "-s", "b.csv", "--measured", "absent.s1p"} << c << 1
        << QStringLiteral("Diametro del disco: 13.11 cm\n"
                          "Altezza dello sviluppo del cono: 21.39 cm\n"
                          "Raggio dello sviluppo del cono: 20.01 cm\n"
                          "Distanza di alimentazione: 0.53 cm\n")
        << QStringLiteral("absent.s1p: Impossibile aprire il file della misura.\n");
}

void TestCommandLine::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

#ifdef Q_OS_WIN
    if (locale != QLatin1String("C.UTF-8"))
        QSKIP("Windows takes the number notation from the user's settings, not from LC_ALL");
#endif
    const Run result = run(arguments, locale);
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, out);
    QCOMPARE(result.status, status);
}

void TestCommandLine::helpDescribesEveryOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("tools"); // where the window's two tools are found

    QTest::newRow("Italian") << QStringList{"--help"} << QStringLiteral("Uso: discone [opzioni]")
                             << QStringLiteral("Scrive le misure per la frequenza minima data")
                             << QStringLiteral("pulsante Strumenti (o menu del clic destro) apre "
                                               "il modello di taglio e la banda di lavoro");
    QTest::newRow("English") << QStringList{"-h", "--language", "en"}
                             << QStringLiteral("Usage: discone [options]")
                             << QStringLiteral("Writes the dimensions for the given lowest")
                             << QStringLiteral("Tools button (or right-click menu) opens the "
                                               "cutting template and the working band");
}

// Every option is there, and each description reads as a sentence: a capital and a full stop.
void TestCommandLine::helpDescribesEveryOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, usage);
    QFETCH(QString, frequency);
    QFETCH(QString, tools);

    const Run result = run(arguments, QStringLiteral("C.UTF-8"));
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    QVERIFY2(result.out.startsWith(usage + QLatin1Char('\n')), qPrintable(result.out));
    const std::array options{"-h, --help",
                             "-v, --version",
                             "-f, --frequency <MHz>",
                             "-l, --language <it|en>",
                             "-t, --template <file.pdf|file.svg>",
                             "-p, --paper <a4|letter>",
                             "-k, --kerf <mm>",
                             "-s, --sweep <file.csv>",
                             "--measured <file.s1p>",
                             "--cable <",
                             "--cable-length <"};
    for (const char *const option : options)
        QVERIFY2(result.out.contains(QLatin1String(option)), option);
    QVERIFY(result.out.contains(frequency));
    QVERIFY2(result.out.contains(tools), qPrintable(result.out));

    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QRegularExpression optionLine(QStringLiteral("^  -.*?  +(\\S.*)$"));
    qsizetype described = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = optionLine.match(line);
        if (!match.hasMatch())
            continue;
        const QString description = match.captured(1);
        QVERIFY2(description.front().isUpper() && description.endsWith(QLatin1Char('.')),
                 qPrintable(line));
        ++described;
    }
    QCOMPARE(described, static_cast<qsizetype>(options.size()));
}

void TestCommandLine::writesTheTemplate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("note");     // on the error output, the file written all the same
    QTest::addColumn<QString>("said");     // on the output, after the file's name
    QTest::addColumn<QByteArray>("holds"); // somewhere in the file, when not empty

#ifndef Q_OS_WIN
    // LC_ALL decides the paper away from Windows; there the system's own locale does.
    QTest::newRow("PDF on the locale's paper")
        << QStringLiteral("cone.pdf") << QStringList() << QByteArray("%PDF") << QString()
        << QStringLiteral(": 3 pagine A4.\n") << QByteArray();
#endif
    QTest::newRow("PDF on Letter, in English, values in capitals")
        << QStringLiteral("cone.PDF") << QStringList{"--paper", "LETTER", "-l", "EN"}
        << QByteArray("%PDF") << QString() << QStringLiteral(": 6 Letter pages.\n") << QByteArray();
    QTest::newRow("PDF of one page, in English")
        << QStringLiteral("small.pdf") << QStringList{"-f", "2300", "-l", "en", "-p", "a4"}
        << QByteArray("%PDF") << QString() << QStringLiteral(": 1 A4 page.\n") << QByteArray();
    QTest::newRow("SVG with a kerf")
        << QStringLiteral("cone.svg") << QStringList{"--kerf", "0.2"} << QByteArray("<?xml")
        << QString() << QStringLiteral(".\n") << QByteArray();
    QTest::newRow("SVG with a paper, which does not apply")
        << QStringLiteral("cone.svg") << QStringList{"-p", "letter", "-l", "en"}
        << QByteArray("<?xml")
        << QStringLiteral("--paper does not apply to an SVG template, which is one sheet without "
                          "pages: it is ignored.\n")
        << QStringLiteral(".\n") << QByteArray();
    // The sector's two radii of 87 km, the disc of 57 km, 8 mm between them and 2 mm round:
    // more tenths of a millimetre than an int counts.
    QTest::newRow("SVG of the lowest frequency, 231 km wide")
        << QStringLiteral("wide.svg") << QStringList{"-f", "0.001"} << QByteArray("<?xml")
        << QString() << QStringLiteral(".\n") << QByteArray(" width=\"231000012.0mm\" ");
}

void TestCommandLine::writesTheTemplate()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, start);
    QFETCH(QString, note);
    QFETCH(QString, said);
    QFETCH(QByteArray, holds);
    // 433 MHz unless the options name another.
    const QStringList frequency =
        options.contains(QStringLiteral("-f")) ? QStringList() : QStringList{"-f", "433"};

    const QTemporaryDir folder;
    const QString path = folder.filePath(file);
    const Run written =
        run(QStringList{"--template", path} + options + frequency, QStringLiteral("C.UTF-8"));
    QCOMPARE(written.err, note);
    QCOMPARE(written.status, 0);
    QVERIFY2(written.out.endsWith(QDir::toNativeSeparators(path) + said), qPrintable(written.out));
    QFile template_(path);
    QVERIFY(template_.open(QIODevice::ReadOnly));
    QVERIFY(template_.size() > 1000);
    QCOMPARE(template_.read(start.size()), start);
    if (!holds.isEmpty())
        QVERIFY(template_.readAll().contains(holds));

    // A target that cannot be written (its folder is a file, which stops root too) is told,
    // and nothing is left behind.
    const QString blocker = folder.filePath(QStringLiteral("blocker"));
    QFile blockerFile(blocker);
    QVERIFY(blockerFile.open(QIODevice::WriteOnly));
    blockerFile.close();
    const Run refused =
        run(QStringList{"--template", blocker + QLatin1Char('/') + file} + options + frequency,
            QStringLiteral("C.UTF-8"));
    QCOMPARE(refused.status, 1);
    QVERIFY(refused.err.size() > note.size());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name),
             (QStringList{QStringLiteral("blocker"), file}));
}

void TestCommandLine::writesTheSweep()
{
    // The program looks for nec2c beside itself, then on the PATH.
    const QString programFolder = QFileInfo(QStringLiteral(DISCONE_PROGRAM)).absolutePath();
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c"), {programFolder}).isEmpty() &&
        QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty())
        QSKIP("nec2c is not installed (Debian package nec2c)");
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("band.csv"));
    // Forty nec2c runs: give them the time of a busy machine.
    const Run result =
        run({"-f", "433", "--sweep", path, "-l", "en"}, QStringLiteral("C.UTF-8"), 240000);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    QVERIFY2(result.out.contains(QStringLiteral("SWR")), qPrintable(result.out));
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > 30, qPrintable(lines.join(QLatin1Char('\n'))));
}

// A stand-in for nec2c on the PATH whose antenna's SWR dips, 50 + |f - 700 MHz| / 4 Ω whatever
// the dimensions, beside the measured dip of tests/data/measured-dip.s1p 40 MHz higher.
void TestCommandLine::comparesTheMeasurement()
{
#ifdef Q_OS_WIN
    QSKIP("The stand-in for nec2c is a shell script");
#endif
    const QString programFolder = QFileInfo(QStringLiteral(DISCONE_PROGRAM)).absolutePath();
    if (!QStandardPaths::findExecutable(QStringLiteral("nec2c"), {programFolder}).isEmpty())
        QSKIP("An nec2c beside the program would answer instead of the stand-in");
    const QTemporaryDir folder;
    const FakeNec fake(kDip);
    const QString csvPath = folder.filePath(QStringLiteral("band.csv"));
    const Run result = [&] {
        const auto path = testsupport::EnvironmentGuard::pathFirst(fake.directory());
        return run({"-f", "433", "--sweep", csvPath, "--measured",
                    QStringLiteral(DISCONE_TEST_DATA "/measured-dip.s1p"), "--cable", "LMR400",
                    "--cable-length", "3", "-l", "en"},
                   QStringLiteral("C.UTF-8"), 120000);
    }();
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    // Three metres of LMR-400 lose 0.168 dB/m · 6 m = 1.01 dB there and back at 1500 MHz: the
    // analyser's SWR 4.80 (|Γ| 0.655) is |Γ| 0.736 and SWR 6.57 at the antenna.
    for (const QString &line :
         {QStringLiteral("\nReference 100 \u03a9 converted to 50 \u03a9.\n"),
          QStringLiteral("\nMeasured SWR \u2264 2: 559.0 \u2013 915.0 MHz\n"),
          QStringLiteral("\nLow edge of SWR \u2264 2 shifted by +11.9 %: 559.0 MHz measured "
                         "against 499.8 MHz simulated.\n"),
          QStringLiteral("\nA lossy cable makes the SWR look better at the analyser than it is "
                         "at the antenna: through 3.00 m of LMR-400, at 1500.0 MHz an SWR of "
                         "6.57 at the antenna reads 4.80 at the analyser.\n"),
          QStringLiteral("\nNo single change of the gap, the cone or the disc explains the "
                         "measurement.\nSensitivities (low edge, first minimum, SWR level): per "
                         "mm of gap 0.00 %, 0.0 %, 0.000;")})
        QVERIFY2(result.out.contains(line), qPrintable(result.out));

    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList rows =
        QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(rows.at(1).endsWith(QStringLiteral(",measured_swr")));
    QVERIFY(rows.at(2).startsWith(QStringLiteral("346.4")));
    QVERIFY(rows.at(2).split(QLatin1Char(',')).at(6).toDouble() > 2.9);
    QVERIFY(rows.back().startsWith(QStringLiteral("4330.0")) &&
            rows.back().endsWith(QLatin1Char(',')));
}

// What the program must not do to a file whatever the fault: say "written" when it was not, leave
// a file cut short or empty, or replace what was there.
enum class Fault {
    FullFileSystem,  // a 4 KB tmpfs over the folder, holding the old file
    LinkToDevice,    // the target is a symbolic link to /dev/full
    MissingFolder,   // the target's folder does not exist
    TooManyPages,    // a frequency whose page count would overflow an int
    NoRuntimeFolder, // XDG_RUNTIME_DIR unset, as under cron or sudo
};
Q_DECLARE_METATYPE(Fault)

void TestCommandLine::keepsFilesWholeUnderFaults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("arguments"); // %1 stands for the target
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error"); // what the error output holds

    const QString noSpace = QStringLiteral("No space left on device");
    QTest::newRow("full file system, SVG: exit 1, the old file kept")
        << Fault::FullFileSystem << QStringList{"-f", "433", "-t", "%1"} << 1 << noSpace;
    QTest::newRow("full file system, CSV: exit 1, the old file kept")
        << Fault::FullFileSystem << QStringList{"-f", "433", "-s", "%1"} << 1 << noSpace;
    QTest::newRow("link to a character device: refused, the device kept")
        << Fault::LinkToDevice << QStringList{"-f", "433", "-t", "%1"} << 1
        << QStringLiteral("is not a regular file");
    QTest::newRow("sweep into a missing folder: refused before nec2c runs")
        << Fault::MissingFolder << QStringList{"-f", "433", "-s", "%1"} << 1
        << QStringLiteral("No such file or directory");
    QTest::newRow("0.01 MHz: the page count in full, over the limit")
        << Fault::TooManyPages << QStringList{"-f", "0.01", "-t", "%1"} << 1
        << QStringLiteral("pages, more than the 1000 that can be printed");
    QTest::newRow("no XDG_RUNTIME_DIR: nothing on the error output")
        << Fault::NoRuntimeFolder << QStringList{"-f", "433", "-t", "%1"} << 0 << QString();
}

void TestCommandLine::keepsFilesWholeUnderFaults()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);

#ifndef Q_OS_LINUX
    QSKIP("the faults are made with Linux's tmpfs, /dev/full and /proc");
#else
    const QTemporaryDir folder;
    const bool csv = arguments.contains(QStringLiteral("-s"));
    QString target = folder.filePath(csv ? QStringLiteral("band.csv") : QStringLiteral("cone.svg"));
    const QByteArray old = "the file there before\n";
    const FakeNec fake(QStringLiteral("echo ran > \"${0%/*}/ran\""));
    Changes changes{{QStringLiteral("PATH"),
                     fake.directory() + QLatin1Char(':') + qEnvironmentVariable("PATH")}};
    arguments << QStringLiteral("-l") << QStringLiteral("en");

    const QString mounted = folder.filePath(QStringLiteral("small"));
    const auto unmount = qScopeGuard([&mounted, fault] {
        if (fault == Fault::FullFileSystem)
            ::umount(mounted.toLocal8Bit().constData());
    });
    switch (fault) {
    case Fault::FullFileSystem: {
        QVERIFY(QDir().mkpath(mounted));
        if (::mount("tmpfs", mounted.toLocal8Bit().constData(), "tmpfs", 0, "size=4k") != 0)
            QSKIP("a tmpfs cannot be mounted here (it takes root); the writer's own test covers "
                  "a device that fails");
        target = mounted + (csv ? QStringLiteral("/band.csv") : QStringLiteral("/cone.svg"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
        break;
    }
    case Fault::LinkToDevice:
        target = folder.filePath(QStringLiteral("full.pdf"));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), target));
        break;
    case Fault::MissingFolder:
        target = folder.filePath(QStringLiteral("missing/band.csv"));
        break;
    case Fault::TooManyPages:
        target = folder.filePath(QStringLiteral("cone.pdf"));
        break;
    case Fault::NoRuntimeFolder:
        changes.append({QStringLiteral("XDG_RUNTIME_DIR"), QString()});
        break;
    }
    arguments.replaceInStrings(QStringLiteral("%1"), target);

    const Run result = run(arguments, QStringLiteral("C.UTF-8"), 240000, changes);
    QCOMPARE(result.status, status);
    if (error.isEmpty()) {
        QCOMPARE(result.err, QString());
        return;
    }
    QVERIFY2(result.err.contains(error), qPrintable(result.err));
    QVERIFY2(fault == Fault::TooManyPages || result.err.contains(target), qPrintable(result.err));
    QVERIFY2(!result.out.contains(QStringLiteral("written")), qPrintable(result.out));
    switch (fault) {
    case Fault::FullFileSystem: {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(mounted).entryList(QDir::Files), QStringList{QFileInfo(target).fileName()});
        break;
    }
    case Fault::LinkToDevice:
        QVERIFY(QFileInfo(target).isSymLink());
        QCOMPARE(QFileInfo(QStringLiteral("/dev/full")).isFile(), false);
        QVERIFY(QFile::exists(QStringLiteral("/dev/full")));
        break;
    case Fault::MissingFolder:
        QVERIFY(!QFile::exists(fake.directory() + QStringLiteral("/ran")));
        break;
    case Fault::TooManyPages: {
        QVERIFY(!QFile::exists(target));
        // The sheet is kilometres wide: an int would have wrapped round to a negative count.
        const QRegularExpressionMatch count =
            QRegularExpression(QStringLiteral("would take (\\d+) pages")).match(result.err);
        QVERIFY2(count.hasMatch(), qPrintable(result.err));
        QVERIFY2(count.captured(1).toLongLong() > std::numeric_limits<int>::max(),
                 qPrintable(result.err));
        break;
    }
    case Fault::NoRuntimeFolder:
        break;
    }
#endif
}

// SIGTERM or SIGINT to the program during a sweep whose nec2c hangs in a shell's child: an
// ordinary shutdown, with the shell's exit status for the signal, neither the scripts nor what
// they started left running and no temporary folder left.
void TestCommandLine::signalEndsTheSweepCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("status");

#ifdef Q_OS_UNIX
    QTest::newRow("SIGTERM: 143") << int{SIGTERM} << 143;
    QTest::newRow("SIGINT: 130") << int{SIGINT} << 130;
#endif
}

void TestCommandLine::signalEndsTheSweepCleanly()
{
#ifndef Q_OS_LINUX
    QSKIP("process groups are looked at through Linux's /proc");
#else
    QFETCH(int, signal);
    QFETCH(int, status);

    const FakeNec fake(QString::fromLatin1(kHangingChild));
    const QTemporaryDir folder;
    const QTemporaryDir temporary;
    QProcess program;
    program.setProcessEnvironment(environmentFor(
        QStringLiteral("C.UTF-8"), {{QStringLiteral("PATH"), fake.directory() + QLatin1Char(':') +
                                                                 qEnvironmentVariable("PATH")},
                                    {QStringLiteral("TMPDIR"), temporary.path()}}));
    program.start(QStringLiteral(DISCONE_PROGRAM),
                  {QStringLiteral("-f"), QStringLiteral("433"), QStringLiteral("-s"),
                   folder.filePath(QStringLiteral("band.csv"))});
    QTRY_VERIFY_WITH_TIMEOUT(!notedIds(fake).isEmpty(), 20000);
    QCOMPARE(QDir(temporary.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    // Each script leads a group of its own, with its child in it, which ending the group ends.
    for (const QList<qint64> &ids : notedIds(fake)) {
        QCOMPARE(ids.size(), 2);
        QCOMPARE(runningGroup(ids[0]), ids[0]);
        QCOMPARE(runningGroup(ids[1]), ids[0]);
    }

    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    for (const QList<qint64> &ids : notedIds(fake)) {
        for (const qint64 id : ids)
            QTRY_VERIFY2(runningGroup(id) == 0, qPrintable(QString::number(id)));
        QTRY_VERIFY2(groupGone(ids.front()), qPrintable(QString::number(ids.front())));
    }
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("band.csv"))));
#endif
}

// SIGTERM while the model runs around the design, after the sweep: the shell's status for the
// signal, and no advice, fitted gap or "too little" made of runs that never all came. The
// stand-in answers each frequency once, as the sweep asks for it, and hangs when asked again, as
// the runs around the design do.
void TestCommandLine::signalDuringTheFitGivesNoAdvice()
{
#ifndef Q_OS_LINUX
    QSKIP("the stand-in for nec2c is a shell script");
#else
    const FakeNec fake(QStringLiteral("f=$(awk '$1 == \"FR\" { print $6 }' \"$2\")\n"
                                      "if grep -qxF \"$f\" \"${0%/*}/seen\" 2>/dev/null; then\n") +
                       QString::fromLatin1(kHangingChild) +
                       QStringLiteral("\nfi\necho \"$f\" >> \"${0%/*}/seen\""));
    const QTemporaryDir folder;
    QProcess program;
    program.setProcessEnvironment(environmentFor(
        QStringLiteral("C.UTF-8"), {{QStringLiteral("PATH"), fake.directory() + QLatin1Char(':') +
                                                                 qEnvironmentVariable("PATH")}}));
    program.start(QStringLiteral(DISCONE_PROGRAM),
                  {QStringLiteral("-f"), QStringLiteral("433"), QStringLiteral("-s"),
                   folder.filePath(QStringLiteral("band.csv")), QStringLiteral("--measured"),
                   QStringLiteral(DISCONE_TEST_DATA "/measured-dip.s1p"), QStringLiteral("-l"),
                   QStringLiteral("en")});
    QFile pids(fake.directory() + QStringLiteral("/pids"));
    QTRY_VERIFY_WITH_TIMEOUT(pids.exists() && pids.size() > 0, 60000);

    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 143);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    // The sweep and the comparison are whole results, printed before the runs began.
    QVERIFY2(out.contains(QStringLiteral("Measured SWR \u2264 2")), qPrintable(out));
    for (const QString &advice :
         {QStringLiteral("explain"), QStringLiteral("agrees"), QStringLiteral("Fitted feed gap"),
          QStringLiteral("Sensitivities"), QStringLiteral("covers too little")})
        QVERIFY2(!out.contains(advice), qPrintable(out));
#endif
}

// The window, under cron or sudo where XDG_RUNTIME_DIR is unset: Qt's warning about it is kept off
// the error output, as on the command line.
void TestCommandLine::windowStartsQuietlyWithoutARuntimeFolder()
{
#ifndef Q_OS_LINUX
    QSKIP("the program's start is looked at through Linux's /proc");
#else
    QProcess program;
    program.setProcessEnvironment(
        environmentFor(QStringLiteral("C.UTF-8"),
                       {{QStringLiteral("XDG_RUNTIME_DIR"), QString()},
                        {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}}));
    program.start(QStringLiteral(DISCONE_PROGRAM));
    QVERIFY(program.waitForStarted());
    // The window's start is over once the program takes SIGTERM for itself: it has made its
    // application object, where Qt warns, and answers the signal by closing its window.
    QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
    const auto catchesTerm = [&status] {
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = status.readAll();
        status.close();
        const qsizetype at = text.indexOf("SigCgt:");
        return at >= 0 && (text.mid(at + 7, text.indexOf('\n', at) - at - 7)
                               .trimmed()
                               .toULongLong(nullptr, 16) &
                           (1ULL << (SIGTERM - 1))) != 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(catchesTerm(), 20000);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 143);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString());
#endif
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
