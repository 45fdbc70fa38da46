// Measures the real app against its floors in one run. Exits with 1 if a target is missed.
//
// Every time runs to the frame that shows the result and on until the main thread is idle, so that work done just
// after the frame counts. F is the floor program's start, measured the same way; the starts and the memory are
// measured against it. T is the floor's window showing a new screen of text, measured in this process between the
// taps and keystrokes, which are measured against it: a tap starts no process, so how it compares with a start
// depends on the machine, while it compares with another frame alike on a fast machine and a slow one.

#include "Content/Namen.h"
#include "Content/ViewHandler.h"
#include "Measures.h"
#include "platform/StoreFile.h"
#include "support/AppDriver.h"
#include "views/StandardViewInnerClass0.h"
#include "views/Ziele.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>

#include <sqlite3.h>

#include <memory>

namespace {

using Samples = QList<double>;

/// The most that a measure on screen may take, in multiples of T: a tap in the middle, most of two of the floor's
/// frames; the dearest screens, twice that; the main thread, busy for two and a half at most.
namespace Limit {
constexpr double tapMedian = 1.75;
constexpr double tapWorst = 3.5;
constexpr double backWorst = 3.5;
constexpr double busiest = 2.5;
constexpr double keystroke = 1.75;
} // namespace Limit

/// A median with the quartiles around it, or with the least and the most of fewer than eight rounds. One sample has
/// no spread.
struct Figure {
    double median = 0;
    double low = 0;
    double high = 0;
    qsizetype rounds = 0;

    static Figure of(Samples samples)
    {
        std::ranges::sort(samples);
        const auto at = [&](double share) { return samples.at(qsizetype(share * double(samples.size() - 1) + 0.5)); };
        if (samples.size() < 8)
            return {at(0.5), samples.first(), samples.last(), samples.size()};
        return {at(0.5), at(0.25), at(0.75), samples.size()};
    }
    static Figure single(double value) { return {value, value, value, 1}; }

    QByteArray printed(const char *unit) const
    {
        QByteArray text = QByteArray::number(median, 'f', 2) + ' ' + unit;
        if (rounds > 1)
            text += " (" + QByteArray::number(low, 'f', 2) + "–" + QByteArray::number(high, 'f', 2) + ")";
        return text;
    }
};

double median(const Samples &samples)
{
    return Figure::of(samples).median;
}

class Report
{
public:
    void add(const char *what, const Figure &measured, const Figure &floor, const char *unit, double target)
    {
        const double ratio = measured.median / floor.median;
        std::printf("%-40s %-24s against %-24s %5.2f x  at most %4.2f  %s\n", what, measured.printed(unit).constData(),
                    floor.printed(unit).constData(), ratio, target, verdict(ratio <= target));
    }

    /// A figure without a target.
    void add(const char *what, const Figure &measured, const char *unit)
    {
        std::printf("%-40s %-24s %56s\n", what, measured.printed(unit).constData(), "report");
    }

    void addIdleFrames(qsizetype frames)
    {
        std::printf("%-40s %-24lld %46s  %s\n", "frames while nothing happens", qlonglong(frames), "none",
                    verdict(frames == 0));
    }

    /// Where the time of the line above goes.
    static void note(const QString &text) { std::printf("    %s\n", qUtf8Printable(text)); }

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

const QString notePrompt = QStringLiteral("Notizen werden automatisch gespeichert.");

/// About `bytes` of what a parent-to-be might write down, in paragraphs of five sentences or in one.
QString noteText(qsizetype bytes, bool paragraphs)
{
    static const QStringList sentences{
        "Heute war die Hebamme da und hat die Herztöne abgehört.",
        "Morgens ist mir noch etwas übel, aber es wird langsam besser.",
        "Wir haben uns den Kreißsaal angesehen und viele Fragen gestellt.",
        "Am Abend hat das Baby kräftig getreten, als ich auf dem Sofa lag.",
        "Beim nächsten Termin frage ich nach dem Eisenwert und nach dem Zucker.",
        "Der Rücken zieht beim langen Sitzen, ein Kissen im Kreuz hilft ein wenig.",
        "Oma hat eine kleine Mütze gestrickt, die kommt mit in die Kliniktasche.",
        "Nach dem Spaziergang habe ich viel Wasser getrunken und lange geschlafen.",
        "Wir überlegen noch, ob der Name mit einem A oder mit einem L beginnen soll.",
    };
    QString text;
    qsizetype size = 0;
    for (int i = 0; size < bytes; ++i) {
        const QString &sentence = sentences.at((i * 4 + i / sentences.size()) % sentences.size());
        const QString gap = !paragraphs || i % 5 != 4 ? QStringLiteral(" ") : QStringLiteral("\n");
        text += sentence + gap;
        size += sentence.toUtf8().size() + 1;
    }
    // Each character is at least one byte.
    text.chop(size - bytes);
    return text;
}

// --- The full store ---

/// What a user would enter into a form's field of that name.
QString formValue(const QString &name)
{
    const auto names = [&](const char *word) { return name.contains(QLatin1String(word), Qt::CaseInsensitive); };
    if (names("mail"))
        return "lena.beispiel@example.org";
    if (names("telefon"))
        return "0301234567";
    if (names("klinik"))
        return "Klinikum am Stadtpark";
    if (names("geburtsdatum"))
        return "03.05.1994";
    if (names("termin") || names("datum"))
        return "14.08.2027";
    if (names("name"))
        return "Lena Beispiel";
    if (names("angaben"))
        return "Dienstags ab 18 Uhr";
    if (names("anliegen"))
        return "Bitte schicken Sie mir die Unterlagen auch als Brief.";
    return "Lindenstraße 12, 10115 Berlin";
}

/// Ticks every checkbox, fills every input and the note, and makes the article a favourite, all by taps.
void fillArticle(AppDriver &driver, const QString &note)
{
    const Destination shown = driver.app().navigator()->stack().last();
    const auto stays = [&] {
        if (driver.app().navigator()->stack().last() != shown)
            qFatal("A tap on \"%s\" left the article.", qUtf8Printable(driver.title()));
    };
    for (QQuickItem *box : driver.items(QAccessible::CheckBox)) {
        if (!AppDriver::accessible(box).state().checked) {
            driver.click(driver.reach(box));
            stays();
        }
    }
    for (QQuickItem *input : driver.items(QAccessible::EditableText)) {
        // Sought by its prompt, as the driver seeks fields; the value goes by the heading that names it.
        const bool isNote = AppDriver::nameOf(input) == notePrompt;
        const QString name = AppDriver::accessible(input).text(QAccessible::Name);
        driver.click(driver.reach(input));
        driver.press(Qt::Key_A, Qt::ControlModifier);
        driver.type(isNote ? note : formValue(name));
        stays();
    }
    if (QQuickItem *star = driver.find("Zu den Favoriten hinzufügen"))
        driver.click(driver.reach(star));
}

/// A store holding every key that the app writes for a user who has used all of it, written by the app itself:
/// ticks, form fields, choices and dates, a 2 kB note under every article, every article a favourite, and the
/// position of every article and the state of every list, which screens store as they are left half-way down.
/// Gives the store's file in `folder`.
QString buildFullStore(const QTemporaryDir &folder)
{
    AppDriver driver;
    postponeRating(driver.store(), driver.clock.now());
    driver.startAccepted();
    const QString note = noteText(2 * 1024, true);
    const QList<Destination> screens = driver.allScreens();
    for (const Destination &screen : screens) {
        driver.open(screen);
        if (screen.kind == Ziel::artikelArt)
            fillArticle(driver, note);
        driver.settle();
        driver.scroller()->setProperty("contentY", driver.scroller()->property("overflow").toReal() / 2);
        driver.settle();
    }
    TabNavigator &navigator = *driver.app().navigator();
    navigator.selectTab(0);
    navigator.popToFirst();
    driver.settle();
    navigator.suspend();

    const QString file = folder.filePath("nestaria/store.sqlite");
    QDir().mkpath(folder.filePath("nestaria"));
    for (const char *companion : {"", "-wal"}) {
        if (QFile::exists(driver.storePath() + companion))
            QFile::copy(driver.storePath() + companion, file + companion);
    }

    // What it holds, as the app reads it. Closing it folds its log into the file, which the starts then get alone.
    auto reading = std::make_unique<const Store>(file);
    const Store &full = *reading;
    int articles = 0;
    int noteFields = 0;
    int notes = 0;
    int stars = 0;
    int favourites = 0;
    int positions = 0;
    int lists = 0;
    int listStates = 0;
    for (const Destination &screen : screens) {
        const QString id = screen.record.text(screen.kind == Ziel::artikelArt ? Feld::ViewID : Feld::ViewGruppeID);
        if (screen.kind != Ziel::artikelArt) {
            ++lists;
            listStates += full.record(id).isEmpty() ? 0 : 1;
            continue;
        }
        const Record kopf = ViewHandler::gibKopf(id, full);
        ++articles;
        noteFields += kopf.isSet(Feld::Notizen) ? 1 : 0;
        stars += kopf.holdsEmptyText(Feld::Favoriten) ? 0 : 1;
        notes += full.value(id + "910").toString().size() >= 2000 ? 1 : 0;
        favourites += ViewHandler::pruefeIstViewInGruppe(kopf, Gruppe::Favoriten, full) ? 1 : 0;
        positions += full.record(id + "_Position").isEmpty() ? 0 : 1;
    }
    int boxes = 0;
    int ticks = 0;
    for (const Record &zeile : ViewHandler::gibAlle_Initalen_View_Inhalte(full)) {
        const QString cb = zeile.text(Feld::Typ_CB);
        if (cb != u"x" && cb != u"0" && cb != u"1")
            continue;
        const QString key = zeile.text(Feld::Auswahl_Daten).isEmpty()
                                ? zeile.text(Feld::ViewID) + zeile.text(Feld::Zeile)
                                : zeile.text(Feld::Auswahl_Daten);
        ++boxes;
        ticks += full.value(key).toString() == u"1" ? 1 : 0;
    }
    reading.reset();
    qint64 keys = 0;
    sqlite3 *database = nullptr;
    sqlite3_stmt *count = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(database, "SELECT count(*) FROM entries", -1, &count, nullptr) == SQLITE_OK
        && sqlite3_step(count) == SQLITE_ROW)
        keys = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    sqlite3_close(database);
    const qint64 size = QFileInfo(file).size() + QFileInfo(file + "-wal").size();
    std::printf("full store: %lld keys, %lld kB. Ticks in %d of %d boxes, notes in %d of %d note fields, %d of %d "
                "articles with a star as favourites, positions of %d of %d articles, states of %d of %d lists\n",
                keys, size / 1024, ticks, boxes, notes, noteFields, favourites, stars, positions, articles, listStates,
                lists);
    // A store that lacks some of it would make the lines that use it look better than they are.
    if (ticks != boxes || notes != noteFields || favourites != stars || positions != articles || listStates != lists)
        qFatal("The full store is not full.");
    return file;
}

// --- Starts, in child processes ---

struct Starts {
    Samples time;
    Samples memory;
    Samples busiest;
    Samples frame;

    void measure(const QString &program, const QString &home)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("LD_PRELOAD", PROBE_LIBRARY);
        variables.insert("XDG_DATA_HOME", home);
        QProcess process;
        process.setProcessEnvironment(variables);

        const double begin = millisecondsNow();
        process.start(QCoreApplication::applicationDirPath() + '/' + program, QStringList());
        process.waitForFinished();
        const QByteArrayList figures = process.readAllStandardOutput().split(' ');
        if (figures.size() != 4)
            qFatal("%s drew no frame: %s", qPrintable(program), process.readAllStandardError().constData());
        time += figures[0].toDouble() - begin;
        memory += figures[1].toDouble();
        busiest += figures[2].toDouble();
        frame += figures[3].toDouble() - begin;
    }

    void noteFrame() const
    {
        Report::note(QString("its first frame at %1 ms; its longest busy stretch %2 ms")
                         .arg(median(frame), 0, 'f', 2)
                         .arg(median(busiest), 0, 'f', 2));
    }
};

struct Floor {
    Figure time;
    Figure memory;
};

/// The longest busy stretches, and where.
struct Busiest {
    QList<std::pair<Figure, QString>> places;

    void consider(const Samples &samples, const QString &place) { places += {Figure::of(samples), place}; }

    void add(Report &report, const Figure &floor)
    {
        std::ranges::sort(places, std::greater(), [](const auto &place) { return place.first.median; });
        report.add("longest busy stretch", places.first().first, floor, "ms", Limit::busiest);
        for (qsizetype i = 0; i < 3; ++i)
            Report::note(QString("%1 ms in %2").arg(places[i].first.median, 0, 'f', 2).arg(places[i].second));
    }
};

/// A folder that holds a store of the app after its first start, with the terms accepted.
void prepareFirstStartStore(const QTemporaryDir &home)
{
    Store store(home.filePath("nestaria/store.sqlite"));
    store.set(Schluessel::startNummer, "1");
    postponeRating(store, QDateTime::currentDateTime());
    store.save();
}

Floor measureStarts(Report &report, const QString &fullStore, Busiest &busiest)
{
    const QTemporaryDir plainHome;
    prepareFirstStartStore(plainHome);
    const QTemporaryDir fullHome;
    QDir().mkpath(fullHome.filePath("nestaria"));

    Starts floor;
    Starts plain;
    Starts full;
    // The first round is not counted: it finds the files out of the disk's cache, and it is the first start of the
    // store after a first start.
    for (int round = -1; round < 25; ++round) {
        // Each start of the full store gets it as it was built: a start writes to its store.
        for (const char *companion : {"", "-wal", "-shm"})
            QFile::remove(fullHome.filePath("nestaria/store.sqlite") + companion);
        for (const char *companion : {"", "-wal"})
            QFile::copy(fullStore + companion, fullHome.filePath("nestaria/store.sqlite") + companion);
        floor.measure("nestaria-bench-floor", plainHome.path());
        plain.measure("nestaria", plainHome.path());
        full.measure("nestaria", fullHome.path());
        if (round < 0)
            floor = plain = full = Starts();
    }
    const Floor f{Figure::of(floor.time), Figure::of(floor.memory)};
    std::printf("F: the floor's start, with its first frame at %.2f ms\n", median(floor.frame));
    // From the process's start to its first frame and the idle main thread after it.
    report.add("start, store after a first start", Figure::of(plain.time), f.time, "ms", 1.5);
    plain.noteFrame();
    // The process's peak resident memory at that moment.
    report.add("peak memory at that point", Figure::of(plain.memory), f.memory, "MB", 1.4);
    // The same with a store that holds all that a user can enter.
    report.add("start with a full store", Figure::of(full.time), f.time, "ms", 1.5);
    full.noteFrame();
    // Its peak resident memory at that moment.
    report.add("peak memory at that point", Figure::of(full.memory), f.memory, "MB", 1.4);
    busiest.consider(plain.busiest, "the start after a first start, once its window is shown");
    busiest.consider(full.busiest, "the start with a full store, once its window is shown");
    return f;
}

/// In a child process: shows every screen with the full store and prints the peak memory.
int showEveryScreen(const QString &fullStore)
{
    AppDriver driver;
    driver.replaceStore(fullStore);
    driver.start();
    if (driver.app().navigator()->stack() != TabNavigator::Stack{Ziel::ansicht(Ansicht::Startseite)})
        qFatal("The full store starts on \"%s\" instead of the start page.", qUtf8Printable(driver.title()));
    // Each whole, as it is once the app has built the rows out of view.
    for (const Destination &screen : driver.allScreens()) {
        driver.open(screen);
        driver.waitUntilWhole();
    }
    std::printf("%f", megabytes("VmHWM"));
    return 0;
}

void measureMemoryAfterEveryScreen(Report &report, const QString &fullStore, const Floor &floor)
{
    Samples peaks;
    for (int round = 0; round < 3; ++round) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {"--every-screen", fullStore});
        process.waitForFinished(-1);
        bool read = false;
        peaks += process.readAllStandardOutput().toDouble(&read);
        if (!read)
            qFatal("Showing every screen failed: %s", process.readAllStandardError().constData());
    }
    // The peak resident memory of a process that has started with the full store and shown every screen.
    report.add("memory after every screen", Figure::of(peaks), floor.memory, "MB", 1.6);
}

// --- Taps, in this process ---

/// T: the floor's window, as large as the app's, showing a new screen of text in place of the one before, from the
/// change to the idle main thread after the frame that shows it. Taken a round at a time between the rounds that are
/// measured against it, so that both meet the machine alike.
class FrameFloor
{
public:
    /// In `font`, the font that the floor program has, which the app replaces as this process's own.
    explicit FrameFloor(const QFont &font) : m_window(QUrl("qrc:/floor.qml"))
    {
        QObject *text = m_window.rootObject();
        if (!text)
            qFatal("The floor's window cannot be built.");
        text->setProperty("font", font);
        text->setProperty("wrapMode", 1);   // Text.WordWrap
        text->setProperty("textFormat", 0); // Text.PlainText
        // As many sentences as fill the window, in whatever font the floor finds.
        while (m_sentencesOnScreen < 200) {
            text->setProperty("text", screenOfText(0, ++m_sentencesOnScreen + 1));
            if (text->property("contentHeight").toReal() > text->property("height").toReal())
                break;
        }
        m_window.show();
        // Its first frames, and every glyph of the texts, before any is counted.
        for (int round = 0; round < 5; ++round)
            showNextScreen();
    }

    /// One round.
    void sample() { m_times += showNextScreen(); }

    /// How much text a screen holds.
    qsizetype characters() const { return screenOfText(0, m_sentencesOnScreen).size(); }

    /// The rounds since the last call, for the measure that they were taken beside.
    Figure take() { return Figure::of(std::exchange(m_times, {})); }

private:
    double showNextScreen()
    {
        LoopWatch &loop = LoopWatch::instance();
        loop.runUntilIdle();
        QSignalSpy frames(&m_window, &QQuickWindow::frameSwapped);
        const double begin = millisecondsNow();
        loop.startStretch();
        m_window.rootObject()->setProperty("text", screenOfText(m_shown++, m_sentencesOnScreen));
        while (frames.isEmpty()) {
            if (!frames.wait(30000))
                qFatal("The floor's window drew no frame.");
        }
        return loop.runUntilIdle() - begin;
    }

    /// `count` sentences that start at the one numbered `first`, in paragraphs of five.
    static QString screenOfText(int first, int count)
    {
        static const QStringList sentences = noteText(4 * 1024, false).split(u'.', Qt::SkipEmptyParts);
        QString text;
        for (int i = 0; i < count; ++i)
            text += sentences.at((first + i) % sentences.size()).trimmed() + (i % 5 == 4 ? ".\n\n" : ". ");
        return text;
    }

    QQuickView m_window;
    int m_sentencesOnScreen = 0;
    Samples m_times;
    int m_shown = 0;
};

struct Tap {
    double time;
    double busiest;
    double frame;
};

/// The one tap that can lead to any screen: the back icon of a list that lies on top of it. Counts from the release
/// to the idle main thread after the frame that shows the screen.
Tap tapTo(AppDriver &driver, const Destination &screen)
{
    LoopWatch &loop = LoopWatch::instance();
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
    loop.runUntilIdle();

    double shown = 0;
    const QObject listener;
    QObject::connect(&navigator, &TabNavigator::screenChanged, &listener, [&] {
        QObject::connect(&driver.window(), &QQuickWindow::frameSwapped, &listener,
                         [&] { shown = shown > 0 ? shown : millisecondsNow(); });
    });
    const double tapped = millisecondsNow();
    loop.startStretch();
    QTest::mouseRelease(&driver.window(), Qt::LeftButton, {}, backIcon);
    while (shown == 0) {
        if (!frames.wait())
            qFatal("No frame came on \"%s\".", qUtf8Printable(driver.title()));
    }
    const double idle = loop.runUntilIdle();
    if (navigator.stack().last() != screen)
        qFatal("The tap led to \"%s\" instead.", qUtf8Printable(driver.title()));
    return {idle - tapped, loop.longestStretch(), shown - tapped};
}

struct ScreenTimes {
    Destination screen;
    QString title;
    Samples fromTop;
    Samples fromTopBusiest;
    Samples fromTopFrame;
    Samples atEnd;
    Samples atEndBusiest;
    Samples atEndFrame;
};

/// Taps to the screen shown from its top, then to it left at its end, where every row is laid out before the first
/// frame.
void tapRounds(AppDriver &driver, ScreenTimes &times, int rounds, FrameFloor &floor)
{
    driver.open(times.screen);
    times.title = driver.title();
    driver.scroller()->setProperty("contentY", 0);
    driver.settle();
    for (int round = 0; round < rounds; ++round) {
        const Tap tap = tapTo(driver, times.screen);
        floor.sample();
        times.fromTop += tap.time;
        times.fromTopBusiest += tap.busiest;
        times.fromTopFrame += tap.frame;
    }
    driver.settle();
    driver.scroller()->setProperty("contentY", driver.scroller()->property("overflow"));
    for (int round = 0; round < rounds; ++round) {
        const Tap tap = tapTo(driver, times.screen);
        floor.sample();
        times.atEnd += tap.time;
        times.atEndBusiest += tap.busiest;
        times.atEndFrame += tap.frame;
    }
}

/// The screen whose median is the largest.
const ScreenTimes &worst(const QList<ScreenTimes> &all, Samples ScreenTimes::*samples)
{
    return *std::ranges::max_element(all, {}, [&](const ScreenTimes &times) { return median(times.*samples); });
}

/// Gives T as it came out beside the taps.
Figure measureScreens(Report &report, AppDriver &driver, FrameFloor &frameFloor, Busiest &busiest)
{
    QList<ScreenTimes> all;
    for (const Destination &screen : driver.allScreens()) {
        all += ScreenTimes();
        all.last().screen = screen;
        tapRounds(driver, all.last(), 3, frameFloor);
    }
    // The worst screens of each measure get more rounds, so that their medians hold.
    QSet<qsizetype> dearest;
    for (Samples ScreenTimes::*samples :
         {&ScreenTimes::fromTop, &ScreenTimes::atEnd, &ScreenTimes::fromTopBusiest, &ScreenTimes::atEndBusiest}) {
        QList<qsizetype> order(all.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, std::greater(), [&](qsizetype i) { return median(all[i].*samples); });
        for (qsizetype i = 0; i < 6; ++i)
            dearest.insert(order[i]);
    }
    for (const qsizetype i : std::as_const(dearest))
        tapRounds(driver, all[i], 8, frameFloor);

    const Figure floor = frameFloor.take();
    std::printf("T: the floor's window with a new screen of %lld characters, beside the taps: %s\n",
                qlonglong(frameFloor.characters()), floor.printed("ms").constData());
    Samples medians;
    Samples frames;
    for (const ScreenTimes &times : std::as_const(all)) {
        medians += median(times.fromTop);
        frames += median(times.fromTopFrame);
    }
    // Of every screen's median: from the tap to the idle thread after the screen's first frame.
    report.add("tap to next screen, median", Figure::of(medians), floor, "ms", Limit::tapMedian);
    Report::note(QString("the frame at %1 ms").arg(median(frames), 0, 'f', 2));
    const ScreenTimes &slowest = worst(all, &ScreenTimes::fromTop);
    // The screen with the largest median of these.
    report.add("tap to next screen, worst", Figure::of(slowest.fromTop), floor, "ms", Limit::tapWorst);
    Report::note(
        QString("on \"%1\", its frame at %2 ms").arg(slowest.title).arg(median(slowest.fromTopFrame), 0, 'f', 2));
    const ScreenTimes &slowestAtEnd = worst(all, &ScreenTimes::atEnd);
    // The same for a screen that was left at its end.
    report.add("back to a screen's end, worst", Figure::of(slowestAtEnd.atEnd), floor, "ms", Limit::backWorst);
    Report::note(QString("on \"%1\", its frame at %2 ms")
                     .arg(slowestAtEnd.title)
                     .arg(median(slowestAtEnd.atEndFrame), 0, 'f', 2));

    for (const ScreenTimes &times : std::as_const(all)) {
        busiest.consider(times.fromTopBusiest, "the tap to \"" + times.title + "\"");
        busiest.consider(times.atEndBusiest, "the tap back to the end of \"" + times.title + "\"");
    }
    return floor;
}

void measureMemoryAfterChanges(Report &report, AppDriver &driver)
{
    const QList<Destination> screens = driver.allScreens();
    const double before = megabytes("VmRSS");
    for (int change = 1; change <= 2000; ++change)
        driver.open(screens.at(change % screens.size()));
    // Resident memory after 2,000 more changes of screen, against before them.
    report.add("memory after 2,000 screen changes", Figure::single(megabytes("VmRSS")), Figure::single(before), "MB",
               1.1);
}

void measureIdleFrames(Report &report, AppDriver &driver)
{
    qsizetype frames = 0;
    for (const Destination &screen : {Ziel::ansicht(Ansicht::Startseite), Ziel::liste(Gruppe::Wochenuebersicht),
                                      Ziel::ansicht(Ansicht::QRV_Kontakt)}) {
        driver.open(screen);
        // Once the rows out of view are built: adding them draws frames of their own.
        driver.waitUntilWhole();
        QSignalSpy drawn(&driver.window(), &QQuickWindow::frameSwapped);
        // A frame asked for by the change of screen may still be on its way.
        drawn.wait(100);
        drawn.clear();
        drawn.wait(1500);
        frames += drawn.size();
    }
    // Frames drawn in 1.5 s on each of three screens with nothing happening.
    report.addIdleFrames(frames);
}

// --- Notes ---

void measureKeystrokes(Report &report, AppDriver &driver, const char *what)
{
    // Straight through SQLite's own interface, as the store is.
    sqlite3 *bare = nullptr;
    const QString barePath = driver.folder.filePath(QString::number(qHash(QByteArray(what))) + ".sqlite");
    sqlite3_stmt *commit = nullptr;
    // The store's own settings: the same durability, and a log that starts again as often, so that neither commit
    // writes to a log that grows while the other's does not.
    const QByteArray settings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = "
                                + QByteArray::number(StoreFile::logPagesBeforeFolding) + ';';
    if (sqlite3_open(barePath.toUtf8().constData(), &bare) != SQLITE_OK
        || sqlite3_exec(bare, settings + "CREATE TABLE notes (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID", nullptr,
                        nullptr, nullptr)
               != SQLITE_OK
        || sqlite3_prepare_v2(bare, "INSERT OR REPLACE INTO notes VALUES ('note', ?)", -1, &commit, nullptr)
               != SQLITE_OK)
        qFatal("The bare table cannot be made: %s", sqlite3_errmsg(bare));

    driver.open(Ziel::ansicht("Eisprung"));
    driver.fill(notePrompt, "");
    QString note;
    Samples keystrokes;
    Samples commits;
    for (const char letter : QByteArray("heute hat es zum ersten mal getreten ").repeated(8)) {
        // An on-screen keyboard sends one event for each letter.
        QInputMethodEvent keystroke;
        keystroke.setCommitString(QChar(letter));
        note += QChar(letter);

        double begin = millisecondsNow();
        QGuiApplication::sendEvent(driver.window().focusObject(), &keystroke);
        keystrokes += millisecondsNow() - begin;
        driver.settle();

        begin = millisecondsNow();
        sqlite3_bind_text16(commit, 1, note.utf16(), int(note.size() * sizeof(char16_t)), SQLITE_STATIC);
        const bool committed = sqlite3_step(commit) == SQLITE_DONE;
        sqlite3_reset(commit);
        commits += millisecondsNow() - begin;
        if (!committed)
            qFatal("The bare commit failed.");
    }
    sqlite3_finalize(commit);
    sqlite3_close(bare);
    if (driver.saved("Eisprung910") != note)
        qFatal("The note was not saved.");
    // From a letter to its being on the disk, against a commit of the whole note to a bare table with the store's
    // settings, on the same disk.
    report.add(what, Figure::of(keystrokes), Figure::of(commits), "ms", 2);
}

/// Letters typed at the end of a note that is already stored, each until the frame that shows it and the idle
/// thread after it. The letter is saved on the way.
Samples keystrokesToScreen(AppDriver &driver, const QString &note, int rounds, FrameFloor *floor = nullptr)
{
    LoopWatch &loop = LoopWatch::instance();
    driver.store().set("Eisprung910", note);
    driver.open(Ziel::ansicht("Eisprung"));
    driver.click(notePrompt, QAccessible::EditableText);
    driver.press(Qt::Key_End, Qt::ControlModifier);
    Samples times;
    for (int round = 0; round < rounds; ++round) {
        loop.runUntilIdle();
        QInputMethodEvent keystroke;
        keystroke.setCommitString("e");
        QSignalSpy frames(&driver.window(), &QQuickWindow::frameSwapped);
        const double begin = millisecondsNow();
        loop.startStretch();
        QGuiApplication::sendEvent(driver.window().focusObject(), &keystroke);
        while (frames.isEmpty()) {
            if (!frames.wait(30000))
                qFatal("A letter in a note of %lld characters drew no frame.", qlonglong(note.size()));
        }
        times += loop.runUntilIdle() - begin;
        if (floor)
            floor->sample();
    }
    if (driver.saved("Eisprung910") != note + QString(rounds, u'e'))
        qFatal("A letter in a note of %lld characters was not saved.", qlonglong(note.size()));
    return times;
}

/// The tap to the article that holds the note.
Samples opening(AppDriver &driver, int rounds)
{
    Samples times;
    for (int round = 0; round < rounds; ++round)
        times += tapTo(driver, Ziel::ansicht("Eisprung")).time;
    return times;
}

void measureLongNotes(Report &report, AppDriver &driver, FrameFloor &frameFloor)
{
    // A letter at the end of a 20 kB note of ordinary paragraphs, against T taken beside it.
    const Samples longNote = keystrokesToScreen(driver, noteText(20 * 1024, true), 15, &frameFloor);
    report.add("keystroke to screen, long note", Figure::of(longNote), frameFloor.take(), "ms", Limit::keystroke);
    // The same for a note as long as a note can be, without a break, and the tap to its article.
    const int rounds = 7;
    report.add("keystroke to screen, 100 kB paragraph",
               Figure::of(keystrokesToScreen(driver, noteText(StandardViewInnerClass0::laengsterText - rounds, false),
                                             rounds)),
               "ms");
    report.add("  opening its article", Figure::of(opening(driver, 5)), "ms");
    driver.store().set("Eisprung910", QString());
    driver.store().save();
}

} // namespace

int main(int argc, char *argv[])
{
    AppDriver::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    const QFont systemFont = QGuiApplication::font();
    LoopWatch::requireGlib();
    // Each line as it is measured, also into a file, and also when a measure fails.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.value(1) == u"--every-screen")
        return showEveryScreen(arguments.value(2));

    std::printf("Medians; in brackets the middle half of the rounds, or all of them for fewer than eight.\n");
    Report report;
    const QTemporaryDir fullFolder;
    const QString fullStore = buildFullStore(fullFolder);
    Busiest busiest;
    const Floor floor = measureStarts(report, fullStore, busiest);
    measureMemoryAfterEveryScreen(report, fullStore, floor);
    {
        AppDriver driver;
        postponeRating(driver.store(), driver.clock.now());
        driver.startAccepted();
        FrameFloor frameFloor(systemFont);
        // The offscreen platform gives a window that is shown the focus, whatever its flags say.
        driver.window().requestActivate();
        if (!QTest::qWaitForWindowActive(&driver.window()))
            qFatal("The app's window did not get the focus back.");
        const Figure tapFloor = measureScreens(report, driver, frameFloor, busiest);
        // The longest time the main thread runs without returning to the event loop: of each start after its first
        // frame and of each tap until the thread is idle, the median per screen; the worst of those.
        busiest.add(report, tapFloor);
        measureMemoryAfterChanges(report, driver);
        measureIdleFrames(report, driver);
        measureLongNotes(report, driver, frameFloor);
        measureKeystrokes(report, driver, "keystroke until saved");
        for (int key = 0; key < 10000; ++key)
            driver.store().set("Notiz " + QString::number(key), "Eine von vielen");
        driver.store().save();
        measureKeystrokes(report, driver, "keystroke until saved, 10,000 keys");
    }
    {
        AppDriver driver;
        driver.replaceStore(fullStore);
        driver.start();
        measureKeystrokes(report, driver, "keystroke until saved, full store");
    }
    return report.allMet() ? 0 : 1;
}
