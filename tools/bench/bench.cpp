// Measures the real app against its floors in one run. Exits with 1 if a target is missed.

#include "Content/Namen.h"
#include "Measures.h"
#include "support/AppDriver.h"
#include "views/Ziele.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using Samples = QList<double>;

double median(Samples samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

class Report
{
public:
    void add(const QString &what, double measured, double floor, const char *unit, double target)
    {
        const bool met = measured <= target * floor;
        std::printf("%-40s %7.2f %-2s against %7.2f %-2s  %5.2f x  (at most %4.2f)  %s\n", qUtf8Printable(what),
                    measured, unit, floor, unit, measured / floor, target, verdict(met));
    }

    void addIdleFrames(qsizetype frames)
    {
        std::printf("%-40s %7lld %48s  %s\n", "frames while nothing happens", qlonglong(frames), "(none)",
                    verdict(frames == 0));
    }

    bool allMet() const { return m_allMet; }

private:
    const char *verdict(bool met)
    {
        m_allMet &= met;
        return met ? "ok" : "MISSED";
    }

    bool m_allMet = true;
};

/// No prompt gets in the way, but every article still costs the save that counts it.
void postponeRating(Store &store, const QDateTime &now)
{
    store.set(Schluessel::zeitpunktSpaeterBewertenMSC, QString::number(now.toMSecsSinceEpoch()));
}

struct Starts {
    Samples time;
    Samples memory;

    void measure(const QString &program, const QTemporaryDir &home)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("LD_PRELOAD", PROBE_LIBRARY);
        variables.insert("XDG_DATA_HOME", home.path());
        QProcess process;
        process.setProcessEnvironment(variables);

        const double begin = millisecondsNow();
        process.start(QCoreApplication::applicationDirPath() + '/' + program, QStringList());
        process.waitForFinished();
        const QByteArrayList figures = process.readAllStandardOutput().split(' ');
        if (figures.size() != 2)
            qFatal("%s drew no frame: %s", qPrintable(program), process.readAllStandardError().constData());
        time += figures[0].toDouble() - begin;
        memory += figures[1].toDouble();
    }
};

/// Returns the floor's time.
double measureStart(Report &report)
{
    const QTemporaryDir home;
    {
        Store store(home.filePath("nestaria/store.sqlite"));
        store.set(Schluessel::startNummer, "1");
        postponeRating(store, QDateTime::currentDateTime());
        store.save();
    }
    Starts floor;
    Starts app;
    for (int round = 0; round < 21; ++round) {
        floor.measure("nestaria-bench-floor", home);
        app.measure("nestaria", home);
    }
    report.add("start to first frame", median(app.time), median(floor.time), "ms", 1.8);
    report.add("peak memory at that point", median(app.memory), median(floor.memory), "MB", 1.6);
    return median(floor.time);
}

/// The one tap that can lead to any screen: the back icon of a list that lies on top of it.
double timeOfTapTo(AppDriver &driver, const Destination &screen)
{
    TabNavigator &navigator = *driver.app().navigator();
    navigator.popToFirst();
    navigator.push(screen);
    navigator.push(Ziel::liste("Woche 12"));
    driver.settle();
    const QPoint backIcon = driver.reach(driver.find("Zurück"));
    QSignalSpy frames(&driver.window(), &QQuickWindow::frameSwapped);
    QTest::mousePress(&driver.window(), Qt::LeftButton, {}, backIcon);
    if (frames.isEmpty())
        frames.wait();

    double shown = 0;
    const QObject listener;
    QObject::connect(&navigator, &TabNavigator::screenChanged, &listener, [&] {
        QObject::connect(&driver.window(), &QQuickWindow::frameSwapped, &listener,
                         [&] { shown = shown > 0 ? shown : millisecondsNow(); });
    });
    const double tapped = millisecondsNow();
    QTest::mouseRelease(&driver.window(), Qt::LeftButton, {}, backIcon);
    while (shown == 0) {
        if (!frames.wait())
            qFatal("No frame came on \"%s\".", qUtf8Printable(driver.title()));
    }
    if (navigator.stack().last() != screen)
        qFatal("The tap led to \"%s\" instead.", qUtf8Printable(driver.title()));
    return shown - tapped;
}

void measureScreens(Report &report, AppDriver &driver, double floorTime)
{
    const QList<Destination> screens = driver.allScreens();
    Samples fromTop;
    Samples scrolled;
    for (const Destination &screen : screens) {
        fromTop += timeOfTapTo(driver, screen);
        // Coming back to the end of a screen is the dearest case: every row is laid out before the first frame.
        driver.settle();
        driver.scroller()->setProperty("contentY", driver.scroller()->property("overflow"));
        scrolled += median({timeOfTapTo(driver, screen), timeOfTapTo(driver, screen), timeOfTapTo(driver, screen)});
    }
    report.add("tap to next screen, median", median(fromTop), floorTime, "ms", 0.25);
    report.add("tap to next screen, worst", std::ranges::max(fromTop), floorTime, "ms", 0.8);
    report.add("back to a screen's end, worst median", std::ranges::max(scrolled), floorTime, "ms", 0.8);

    const double before = megabytes("VmRSS");
    for (int change = 1; change <= 2000; ++change)
        driver.open(screens.at(change % screens.size()));
    report.add("memory after 2,000 screen changes", megabytes("VmRSS"), before, "MB", 1.1);
}

void measureIdleFrames(Report &report, AppDriver &driver)
{
    qsizetype frames = 0;
    for (const Destination &screen : {Ziel::ansicht(Ansicht::Startseite), Ziel::liste(Gruppe::Wochenuebersicht),
                                      Ziel::ansicht(Ansicht::QRV_Kontakt)}) {
        driver.open(screen);
        QSignalSpy drawn(&driver.window(), &QQuickWindow::frameSwapped);
        // A frame asked for by the change of screen may still be on its way.
        drawn.wait(100);
        drawn.clear();
        drawn.wait(1500);
        frames += drawn.size();
    }
    report.addIdleFrames(frames);
}

void measureKeystrokes(Report &report, AppDriver &driver, const QString &what)
{
    QSqlDatabase bare = QSqlDatabase::addDatabase("QSQLITE", what);
    bare.setDatabaseName(driver.folder.filePath(what + ".sqlite"));
    bare.open();
    QSqlQuery commit(bare);
    for (const char *statement : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL",
                                  "CREATE TABLE notes (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID"})
        commit.exec(statement);
    commit.prepare("INSERT OR REPLACE INTO notes VALUES ('note', ?)");

    driver.open(Ziel::ansicht("Eisprung"));
    driver.fill("Notizen werden automatisch gespeichert.", "");
    QString note;
    Samples keystrokes;
    Samples commits;
    for (const char letter : QByteArray("heute hat es zum ersten mal getreten ").repeated(8)) {
        // An on-screen keyboard sends one event for each letter.
        QInputMethodEvent keystroke;
        keystroke.setCommitString(QChar(letter));
        note += QChar(letter);
        commit.bindValue(0, note);

        double begin = millisecondsNow();
        QGuiApplication::sendEvent(driver.window().focusObject(), &keystroke);
        keystrokes += millisecondsNow() - begin;
        driver.settle();

        begin = millisecondsNow();
        const bool committed = commit.exec();
        commits += millisecondsNow() - begin;
        if (!committed)
            qFatal("The bare commit failed.");
    }
    if (driver.saved("Eisprung910") != note)
        qFatal("The note was not saved.");
    report.add(what, median(keystrokes), median(commits), "ms", 2);
}

} // namespace

int main(int argc, char *argv[])
{
    AppDriver::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    Report report;
    const double floorTime = measureStart(report);

    AppDriver driver;
    postponeRating(driver.store(), driver.clock.now());
    driver.startAccepted();
    measureScreens(report, driver, floorTime);
    measureIdleFrames(report, driver);
    measureKeystrokes(report, driver, "keystroke until saved");
    for (int key = 0; key < 10000; ++key)
        driver.store().set("Notiz " + QString::number(key), "Eine von vielen");
    driver.store().save();
    measureKeystrokes(report, driver, "the same with 10,000 keys");
    return report.allMet() ? 0 : 1;
}
