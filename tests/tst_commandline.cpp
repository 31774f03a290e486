// The program started with options: what it prints, where, with which exit status, and that it
// works without a display.

#include <QProcess>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs the built program with no display to open a window on: an attempt to open one would end
// it with an error of the window system.
Run run(const QStringList &arguments, const QString &locale)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    // Read as text: Windows ends the printed lines with CR LF.
    process.start(QStringLiteral(DISCONE_PROGRAM), arguments,
                  QIODevice::ReadOnly | QIODevice::Text);
    if (!process.waitForFinished(30000))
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
                             << QStringLiteral("discone 1.00.0001\n") << QString();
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
        << QStringLiteral("The frequency is too high to calculate.\n");
    QTest::newRow("zero") << QStringList{"-f", "0"} << c << 2 << QString()
                          << QStringLiteral("La frequenza deve essere maggiore di zero.\n");
    QTest::newRow("unknown option") << QStringList{"--frequenza", "433"} << c << 2 << QString()
                                    << QStringLiteral("Opzione sconosciuta: --frequenza\n");
    QTest::newRow("unknown option, in English")
        << QStringList{"-l", "en", "-x"} << c << 2 << QString()
        << QStringLiteral("Unknown option: -x\n");
    QTest::newRow("missing value") << QStringList{"--frequency"} << c << 2 << QString()
                                   << QStringLiteral("Manca il valore dopo --frequency.\n");
    QTest::newRow("unknown language")
        << QStringList{"-f", "433", "-l", "fr"} << c << 2 << QString()
        << QStringLiteral("Lingua sconosciuta «fr»: usare it o en.\n");
    QTest::newRow("stray argument") << QStringList{"-f", "433", "cone.pdf"} << c << 2 << QString()
                                    << QStringLiteral("Argomento inatteso: cone.pdf\n");
    QTest::newRow("language alone")
        << QStringList{"--language", "en"} << c << 2 << QString()
        << QStringLiteral("--language only applies together with --frequency.\n");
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

    QTest::newRow("Italian") << QStringList{"--help"} << QStringLiteral("Uso: discone [opzioni]")
                             << QStringLiteral("Scrive le misure per la frequenza minima data");
    QTest::newRow("English") << QStringList{"-h", "--language", "en"}
                             << QStringLiteral("Usage: discone [options]")
                             << QStringLiteral("Writes the dimensions for the given lowest");
}

void TestCommandLine::helpDescribesEveryOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, usage);
    QFETCH(QString, frequency);

    const Run result = run(arguments, QStringLiteral("C.UTF-8"));
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    QVERIFY2(result.out.startsWith(usage + QLatin1Char('\n')), qPrintable(result.out));
    for (const char *const option :
         {"-h, --help", "-v, --version", "-f, --frequency <MHz>", "-l, --language <it|en>"})
        QVERIFY2(result.out.contains(QLatin1String(option)), option);
    QVERIFY(result.out.contains(frequency));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
