// Reading a one-port Touchstone file: every unit, parameter and format of version 1 and 2.0 gives
// the same reflections on a 50 Ω line, and every file that is not a one-port measurement is
// refused with its line, its detail and a text in both languages.

#include "measurementtexts.h"
#include "testsupport.h"
#include "touchstone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <complex>
#include <string>
#include <utility>
#include <vector>

using measurement::TouchstoneError;
using measurement::TouchstoneFault;

Q_DECLARE_METATYPE(TouchstoneError)
Q_DECLARE_METATYPE(lang::Language)

namespace {

// The loads that every fixture describes, at 400, 433 and 470 MHz.
const std::array<double, 3> kFrequencies = {400e6, 433e6, 470e6};
const std::array<std::complex<double>, 3> kLoads = {{{75.0, 25.0}, {40.0, -10.0}, {100.0, 0.0}}};
// The fixtures give ten significant digits.
constexpr double kTolerance = 1e-8;

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(DISCONE_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

measurement::TouchstoneOutcome read(const QByteArray &text)
{
    return measurement::readTouchstone(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Three points of a load at 50 Ω, for texts whose only fault is elsewhere.
constexpr const char *kData = "400 0.5 0\n433 0.5 0\n470 0.5 0\n";

} // namespace

class TestTouchstone final : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryVariantAsTheSameReflections_data();
    void readsEveryVariantAsTheSameReflections();
    void refusesWhatIsNoOnePortMeasurement_data();
    void refusesWhatIsNoOnePortMeasurement();
    void boundsTheFileBeforeReadingItAll();
    void refusesWhatIsNoReadableFile();
    void saysEveryFaultInBothLanguages();
    void countsThePointsInTheSweepInBothLanguages_data();
    void countsThePointsInTheSweepInBothLanguages();
};

void TestTouchstone::readsEveryVariantAsTheSameReflections_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("reference"); // the file's, in ohms, kept to be said

    // The reference of version 2.0's [Reference] wins over the option line's R.
    for (const auto &[name, reference] :
         {std::pair{"load-mhz-s-ri.s1p", 50.0}, std::pair{"load-hz-s-ma.s1p", 50.0},
          std::pair{"load-khz-s-db.s1p", 50.0}, std::pair{"load-defaults.s1p", 50.0},
          std::pair{"load-r75.s1p", 75.0}, std::pair{"load-z-normalised.s1p", 25.0},
          std::pair{"load-y-normalised.s1p", 75.0}, std::pair{"load-v2-reference.ts", 75.0},
          std::pair{"load-v2-z-ohms.ts", 75.0}, std::pair{"load-v2-y-siemens.ts", 50.0}})
        QTest::newRow(name) << fixture(name) << reference;

    // Line ends and marks that programs on other systems write.
    QByteArray crlf = fixture("load-mhz-s-ri.s1p");
    crlf.replace("\n", "\r\n");
    QTest::newRow("carriage return and line feed") << crlf << 50.0;
    QByteArray carriageReturns = fixture("load-v2-reference.ts");
    carriageReturns.replace("\n", "\r");
    QTest::newRow("carriage returns alone") << carriageReturns << 75.0;
    QTest::newRow("byte order mark and plus signs")
        << QByteArray("\xEF\xBB\xBF# MHz S RI\n"
                      "+400 +0.2307692308 +0.1538461538\n"
                      "4.33E+2 -9.756097561e-2 -1.219512195E-01\n"
                      "470.0 0.3333333333 0\n")
        << 50.0;
}

void TestTouchstone::readsEveryVariantAsTheSameReflections()
{
    QFETCH(QByteArray, text);
    QFETCH(double, reference);
    const measurement::TouchstoneOutcome outcome = read(text);
    if (const auto *const fault = std::get_if<TouchstoneFault>(&outcome))
        QFAIL(qPrintable(QStringLiteral("refused at line %1 (%2)")
                             .arg(fault->line)
                             .arg(QString::fromStdString(fault->detail))));
    const measurement::Measurement &measured = std::get<measurement::Measurement>(outcome);
    QCOMPARE(measured.reference, reference);
    const std::vector<measurement::Point> &points = measured.points;
    QCOMPARE(points.size(), kLoads.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].frequency, kFrequencies[i]);
        const std::complex<double> expected =
            (kLoads[i] - measurement::kLineResistance) / (kLoads[i] + measurement::kLineResistance);
        QVERIFY2(std::abs(points[i].reflection - expected) < kTolerance,
                 qPrintable(QStringLiteral("point %1: (%2, %3), expected (%4, %5)")
                                .arg(i)
                                .arg(points[i].reflection.real())
                                .arg(points[i].reflection.imag())
                                .arg(expected.real())
                                .arg(expected.imag())));
    }
}

void TestTouchstone::refusesWhatIsNoOnePortMeasurement_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TouchstoneError>("error");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("detail");

    const QByteArray data(kData);
    const QByteArray header("[Version] 2.0\n# MHz S MA\n[Number of Ports] 1\n");
    const QByteArray v2 = header + "[Number of Frequencies] 3\n[Network Data]\n" + data;

    QTest::newRow("empty") << QByteArray() << TouchstoneError::NoData << 0 << "";
    QTest::newRow("only comments") << QByteArray("! saved by an analyser\n\n   ! nothing else\n")
                                   << TouchstoneError::NoData << 0 << "";
    QTest::newRow("data before the option line")
        << QByteArray("! sweep\n400 0.5 0\n# MHz\n") << TouchstoneError::MissingOptionLine << 2
        << "400";
    QTest::newRow("unknown option")
        << "# MHz S MA R 50 XY\n" + data << TouchstoneError::UnknownOption << 1 << "XY";
    QTest::newRow("unit given twice")
        << "# MHz S GHz\n" + data << TouchstoneError::RepeatedOption << 1 << "GHz";
    QTest::newRow("R without a number")
        << "# MHz R\n" + data << TouchstoneError::BadResistance << 1 << "";
    QTest::newRow("R of zero ohms")
        << "# MHz R 0\n" + data << TouchstoneError::BadResistance << 1 << "0";
    QTest::newRow("hybrid parameters")
        << "# MHz H RI\n" + data << TouchstoneError::TwoPortParameter << 1 << "H";
    QTest::newRow("two-port data") << QByteArray("# MHz S RI\n400 0.1 0 0.9 0 0.9 0 0.1 0\n")
                                   << TouchstoneError::TooManyNumbers << 2 << "9";
    QTest::newRow("two points on one line") << QByteArray("# MHz S RI\n400 0.1 0 433 0.1 0\n")
                                            << TouchstoneError::TooManyNumbers << 2 << "6";
    QTest::newRow("word among the numbers")
        << QByteArray("# MHz\n400 0.5 x\n") << TouchstoneError::NotANumber << 2 << "x";
    QTest::newRow("decimal comma")
        << QByteArray("# MHz\n400 0,5 0\n") << TouchstoneError::NotANumber << 2 << "0,5";
    QTest::newRow("NaN") << QByteArray("# MHz\n400 0.5 0\n433 NaN 0\n")
                         << TouchstoneError::NotFinite << 3 << "NaN";
    QTest::newRow("infinity") << QByteArray("# MHz\n400 inf 0\n") << TouchstoneError::NotFinite << 2
                              << "inf";
    QTest::newRow("beyond the double range")
        << QByteArray("# MHz\n400 0.5 1e999\n") << TouchstoneError::NotFinite << 2 << "1e999";
    QTest::newRow("decibels beyond the double range")
        << QByteArray("# MHz S DB\n400 1e308 0\n") << TouchstoneError::NotFinite << 2 << "0";
    QTest::newRow("frequency going down") << QByteArray("# MHz\n400 0.5 0\n470 0.5 0\n433 0.5 0\n")
                                          << TouchstoneError::NotIncreasing << 4 << "433";
    QTest::newRow("frequency repeated") << QByteArray("# MHz\n400 0.5 0\n400 0.4 0\n")
                                        << TouchstoneError::NotIncreasing << 3 << "400";
    QTest::newRow("frequency of zero")
        << QByteArray("# MHz\n0 0.5 0\n") << TouchstoneError::FrequencyNotPositive << 2 << "0";
    QTest::newRow("frequency beyond the double range")
        << QByteArray("# GHz\n1e300 0.5 0\n") << TouchstoneError::NotFinite << 2 << "1e300";
    QTest::newRow("frequency without its pair") << "# MHz\n" + data + "500 0.5\n! the end\n"
                                                << TouchstoneError::IncompletePoint << 5 << "";
    QTest::newRow("two points") << QByteArray("# MHz\n400 0.5 0\n433 0.5 0\n")
                                << TouchstoneError::TooFewPoints << 0 << "2";
    QTest::newRow("option line alone")
        << QByteArray("# MHz S RI R 50\n") << TouchstoneError::TooFewPoints << 0 << "0";
    QTest::newRow("keyword in a version 1 file")
        << "# MHz\n[Number of Ports] 1\n" + data << TouchstoneError::MisplacedKeyword << 2
        << "[Number of Ports] 1";
    QTest::newRow("version 2.1") << "[Version] 2.1\n# MHz\n" + data
                                 << TouchstoneError::UnsupportedVersion << 1 << "2.1";
    QTest::newRow("version 2.0 without option line")
        << "[Version] 2.0\n[Number of Ports] 1\n" + data << TouchstoneError::MissingOptionLine << 2
        << "[Number of Ports] 1";
    QTest::newRow("two ports declared") << QByteArray("[Version] 2.0\n# MHz\n[Number of Ports] 2\n")
                                        << TouchstoneError::MorePorts << 3 << "2";
    QTest::newRow("ports not a count")
        << QByteArray("[Version] 2.0\n# MHz\n[Number of Ports] one\n")
        << TouchstoneError::BadKeywordValue << 3 << "one";
    QTest::newRow("ports not declared")
        << QByteArray("[Version] 2.0\n# MHz\n[Number of Frequencies] 3\n")
        << TouchstoneError::MissingKeyword << 3 << "[Number of Ports]";
    QTest::newRow("frequencies not declared")
        << header + "[Network Data]\n" + data << TouchstoneError::MissingKeyword << 4
        << "[Number of Frequencies]";
    QTest::newRow("data before [Network Data]")
        << header + "[Number of Frequencies] 3\n" + data << TouchstoneError::MissingKeyword << 5
        << "[Network Data]";
    QTest::newRow("fewer points than declared")
        << header + "[Number of Frequencies] 4\n[Network Data]\n" + data + "[End]\n"
        << TouchstoneError::CountMismatch << 9 << "4";
    QTest::newRow("more points than declared")
        << header + "[Number of Frequencies] 2\n[Network Data]\n" + data + "[End]\n"
        << TouchstoneError::CountMismatch << 8 << "2";
    QTest::newRow("more points declared than are read")
        << header + "[Number of Frequencies] 100001\n[Network Data]\n" + data
        << TouchstoneError::TooManyPoints << 4 << "100000";
    QTest::newRow("no [End]") << v2 << TouchstoneError::MissingKeyword << 8 << "[End]";
    QTest::newRow("data after [End]") << v2 + "[End]\n500 0.5 0\n"
                                      << TouchstoneError::AfterEnd << 10 << "500 0.5 0";
    QTest::newRow("unknown keyword") << header + "[Colour] red\n"
                                     << TouchstoneError::UnknownKeyword << 4 << "[Colour] red";
    QTest::newRow("noise data") << v2 + "[Noise Data]\n"
                                << TouchstoneError::MisplacedKeyword << 9 << "[Noise Data]";
    QTest::newRow("two-port data order")
        << header + "[Two-Port Data Order] 12_21\n"
        << TouchstoneError::MisplacedKeyword << 4 << "[Two-Port Data Order] 12_21";
    QTest::newRow("reference of two ports") << header + "[Reference] 50 75\n"
                                            << TouchstoneError::BadKeywordValue << 4 << "50 75";
    QTest::newRow("unknown matrix format") << header + "[Matrix Format] Diagonal\n"
                                           << TouchstoneError::BadKeywordValue << 4 << "Diagonal";
    QTest::newRow("impedance of minus 50 ohms")
        << QByteArray("[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n"
                      "[Number of Frequencies] 3\n[Network Data]\n400 -50 0\n")
        << TouchstoneError::NotFinite << 6 << "0";
    QTest::newRow("control characters shown as question marks")
        << QByteArray("# MHz\n400 0.5 \x01\x7F\n") << TouchstoneError::NotANumber << 2 << "??";
}

void TestTouchstone::refusesWhatIsNoOnePortMeasurement()
{
    QFETCH(QByteArray, text);
    QFETCH(TouchstoneError, error);
    QFETCH(int, line);
    QFETCH(QString, detail);
    const measurement::TouchstoneOutcome outcome = read(text);
    const auto *const fault = std::get_if<TouchstoneFault>(&outcome);
    QVERIFY2(fault, "the text was read as a measurement");
    QCOMPARE(fault->error, error);
    QCOMPARE(fault->line, static_cast<std::size_t>(line));
    QCOMPARE(QString::fromStdString(fault->detail), detail);
}

void TestTouchstone::boundsTheFileBeforeReadingItAll()
{
    // One point beyond the bound is refused on its own line, without waiting for the end.
    std::string points = "# Hz\n";
    for (std::size_t i = 1; i <= measurement::kMaximumPoints + 1; ++i)
        points += std::to_string(i) + " 0.5 0\n";
    points += "this line is never read\n";
    const measurement::TouchstoneOutcome many = measurement::readTouchstone(points);
    const auto *const tooMany = std::get_if<TouchstoneFault>(&many);
    QVERIFY(tooMany);
    QCOMPARE(tooMany->error, TouchstoneError::TooManyPoints);
    QCOMPARE(tooMany->line, measurement::kMaximumPoints + 2);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("large.s1p"));
    QFile large(path);
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize(static_cast<qint64>(measurement::kMaximumBytes) + 1));
    large.close();
    const measurement::TouchstoneOutcome outcome =
        measurement::readTouchstoneFile(path.toStdString());
    const auto *const tooLarge = std::get_if<TouchstoneFault>(&outcome);
    QVERIFY(tooLarge);
    QCOMPARE(tooLarge->error, TouchstoneError::TooLarge);
    QCOMPARE(QString::fromStdString(tooLarge->detail),
             QString::number(measurement::kMaximumBytes + 1));
}

void TestTouchstone::refusesWhatIsNoReadableFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &path : {folder.filePath(QStringLiteral("missing.s1p")), folder.path()}) {
        const measurement::TouchstoneOutcome outcome =
            measurement::readTouchstoneFile(path.toStdString());
        const auto *const fault = std::get_if<TouchstoneFault>(&outcome);
        QVERIFY2(fault, qPrintable(path));
        QCOMPARE(fault->error, TouchstoneError::CannotOpen);
    }
    const QString saved = folder.filePath(QStringLiteral("saved.s1p"));
    QVERIFY(QFile::copy(QStringLiteral(DISCONE_TEST_DATA "/load-r75.s1p"), saved));
    QVERIFY(std::holds_alternative<measurement::Measurement>(
        measurement::readTouchstoneFile(saved.toStdString())));
}

void TestTouchstone::saysEveryFaultInBothLanguages()
{
    for (int value = 0; value <= static_cast<int>(TouchstoneError::AfterEnd); ++value) {
        const auto error = static_cast<TouchstoneError>(value);
        const QString italian = testsupport::inLanguage(lang::Language::Italian,
                                                        [error] { return lang::faultText(error); });
        const QString english = testsupport::inLanguage(lang::Language::English,
                                                        [error] { return lang::faultText(error); });
        QVERIFY2(!italian.isEmpty() && !english.isEmpty(), qPrintable(QString::number(value)));
        QVERIFY2(italian != english, qPrintable(QString::number(value)));
    }
}

// One point and two within the sweep, the only counts that are too few, each in its grammatical
// number: the English catalog carries the singular too.
void TestTouchstone::countsThePointsInTheSweepInBothLanguages_data()
{
    QTest::addColumn<lang::Language>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("text");

    QTest::newRow("one, in English")
        << lang::Language::English << 1
        << QStringLiteral("Only 1 measured point lies within the simulation (346.4 – 4330.0 MHz): "
                          "too few to compare.");
    QTest::newRow("two, in English")
        << lang::Language::English << 2
        << QStringLiteral("Only 2 measured points lie within the simulation (346.4 – 4330.0 "
                          "MHz): too few to compare.");
    QTest::newRow("one, in Italian")
        << lang::Language::Italian << 1
        << QStringLiteral("Solo 1 punto della misura cade nella simulazione (346.4 – 4330.0 MHz): "
                          "non basta per confrontarla.");
    QTest::newRow("two, in Italian")
        << lang::Language::Italian << 2
        << QStringLiteral("Solo 2 punti della misura cadono nella simulazione (346.4 – 4330.0 "
                          "MHz): troppo pochi per confrontarla.");
}

void TestTouchstone::countsThePointsInTheSweepInBothLanguages()
{
    QFETCH(lang::Language, language);
    QFETCH(int, points);
    QFETCH(QString, text);
    QCOMPARE(testsupport::inLanguage(language,
                                     [points] {
                                         return lang::tooFewInOverlap(points).arg(
                                             QStringLiteral("346.4"), QStringLiteral("4330.0"));
                                     }),
             text);
}

QTEST_GUILESS_MAIN(TestTouchstone)
#include "tst_touchstone.moc"
