// The home page link: one request to the desktop a click, double clicks included, whatever the
// window did before, and always the same address.

#include "homepage.h"
#include "windowtest.h"

#include <QDesktopServices>
#include <QLabel>
#include <QTest>

// Stands in for the desktop's URL handler and counts what it is asked to open.
class UrlRecorder final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> requests;

public slots:
    void open(const QUrl &url) { requests << url; }
};

class TestHomePage final : public windowtest::WindowTest
{
    Q_OBJECT

private slots:
    void init();

    void linkAsksOnceForTheHomePage();
    void doubleClickOnTheLinkAsksOnce();

private:
    void clickPhoto() const { click("Command2"); }
};

void TestHomePage::init()
{
    WindowTest::init();
    QVERIFY(showWindow());
}

void TestHomePage::linkAsksOnceForTheHomePage()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    auto *const link = control<QLabel>("Label10");

    QTest::mouseClick(link, Qt::LeftButton);
    clickFlag();
    clickPhoto();
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    const QUrl home(QStringLiteral("https://www.arvenzo.example/"));
    QCOMPARE(recorder.requests, (QList<QUrl>{home, home}));
    QCOMPARE(homepage::address(), home);
}

void TestHomePage::doubleClickOnTheLinkAsksOnce()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    windowtest::doubleClick(control<QLabel>("Label10"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(recorder.requests.size(), 1);
}

QTEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
