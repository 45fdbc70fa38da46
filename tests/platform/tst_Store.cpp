#include "platform/Store.h"
#include "support/SmallDisk.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void expectWarning(const char *pattern)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
}

/// Another program's connection to the store file.
class Outsider
{
public:
    explicit Outsider(const QString &path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
        database.setDatabaseName(path);
        database.open();
    }
    ~Outsider() { QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection); }

    QVariant run(const QString &statement) const
    {
        QSqlQuery query;
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
};

/// The child of the kill test: saves pairs for ever, and prints each number once its save has returned.
[[noreturn]] void saveUntilKilled(const QString &path)
{
    Store store(path);
    for (int number = store.value("a").toInt() + 1;; ++number) {
        store.set("a", number);
        store.set("b", QString::number(number).repeated(2000));
        if (store.save())
            std::printf("%d\n", number);
        std::fflush(stdout);
    }
}

} // namespace

class tst_Store : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_folder;
    QString m_path;

    void fillStore()
    {
        Store store(m_path);
        for (int i = 0; i < 300; ++i)
            store.set(QString::number(i), QString("Notiz ").repeated(20));
        store.set("note", "kept");
        QVERIFY(store.save());
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression("."));
        m_path = m_folder.emplace().filePath("data/store.sqlite");
    }

    void everyKindComesBackAsItWentIn()
    {
        const Record record{{"text", ""}, {"index", 3}, {"offset", 12.5}, {"flag", false}};
        const QVariantMap values{
            {"text", QString("Größe 👶 '); DROP TABLE entries; --\n") + QChar(0) + "."},
            {"digits", "007"},
            {"empty", QString()},
            {QString(), "under the empty key"},
            {"boolean", true},
            {"date", QDateTime(QDate(2027, 5, 14), QTime(23, 59, 1, 5))},
            {"record", record.fields()},
            {"list", toVariantList({record, Record()})},
            {"empty list", QVariantList()},
        };
        {
            // Whatever the umask, the folder and the files are the user's alone.
            const mode_t umaskBefore = umask(0);
            const auto restoreUmask = qScopeGuard([umaskBefore] { umask(umaskBefore); });
            Store store(m_path);
            for (const auto &[key, value] : values.asKeyValueRange())
                store.set(key, value);
            QVERIFY(store.save());
            store.set("unsaved", "x");
            for (const QString &path : {m_path, m_path + "-wal", QFileInfo(m_path).path()})
                QCOMPARE(QFile::permissions(path) & 0x77, QFile::Permissions());
        }
        const Store store(m_path);
        for (const auto &[key, value] : values.asKeyValueRange()) {
            QCOMPARE(store.value(key).typeId(), value.typeId());
            QCOMPARE(store.value(key), value);
        }
        QVERIFY(!store.value("unsaved").isValid());
        QVERIFY(store.record("list").isEmpty() && store.records("text").isEmpty() && !store.date("digits").isValid());
        QCOMPARE(Outsider(m_path).run("PRAGMA journal_mode"), "wal");
    }

    void aSaveWritesOnlyWhatChanged()
    {
        fillStore();
        Store store(m_path);
        QCOMPARE(store.value("note"), "kept");
        const Outsider outsider(m_path);
        outsider.run("DELETE FROM entries");
        const QVariant version = outsider.run("PRAGMA data_version");

        store.set("note", "kept");
        QVERIFY(store.save());
        QCOMPARE(outsider.run("PRAGMA data_version"), version);

        store.set("7", "new");
        QVERIFY(store.save());
        QCOMPARE(outsider.run("SELECT group_concat(key) FROM entries"), "7");
    }

    void theLogStaysShortOverManySaves()
    {
        // Each save of a key adds a page to the log. Folded back early, the log is overwritten from its start
        // instead of growing, which is what keeps a keystroke's save cheap.
        Store store(m_path);
        QString note;
        for (int letter = 0; letter < 300; ++letter) {
            note += QChar(u'a' + letter % 26);
            store.set("note", note);
            QVERIFY(store.save());
        }
        QCOMPARE_LT(QFileInfo(m_path + "-wal").size(), 64 * 4096);
        QCOMPARE(Store(m_path).value("note"), note);
    }

    void aBatchSavesOnceAtItsEnd()
    {
        Store store(m_path);
        store.set("before", "1");
        QVERIFY(store.save());
        const Outsider outsider(m_path);
        {
            const Store::Batch outer(store);
            store.set("first", "1");
            QVERIFY(store.save());
            {
                const Store::Batch inner(store);
                store.set("second", "2");
                QVERIFY(store.save());
            }
            QCOMPARE(outsider.run("SELECT count(*) FROM entries"), 1);
        }
        QCOMPARE(outsider.run("SELECT count(*) FROM entries"), 3);
    }

    void aFailedSaveGoesWithTheNext()
    {
        SmallDisk disk(m_folder->path());
        if (!disk.isMounted())
            QSKIP("Mounting a small disk needs root.");
        Store store(m_path);
        QSignalSpy failing(&store, &Store::failingChanged);
        store.set("first", "1");
        QVERIFY(store.save());

        disk.fill();
        store.set("second", QString("Notiz ").repeated(5000));
        expectWarning("Saving failed");
        QVERIFY(!store.save());
        QVERIFY(store.isFailing());
        // Said once, not at every save.
        store.set("third", "3");
        QVERIFY(!store.save());

        disk.makeRoom();
        store.set("fourth", "4");
        QVERIFY(store.save());
        QVERIFY(!store.isFailing());
        QCOMPARE(failing.size(), 2);
        const Store reopened(m_path);
        for (const char *key : {"first", "second", "third", "fourth"})
            QVERIFY(reopened.value(key).isValid());
    }

    void aDamagedFileIsSetAside_data()
    {
        QTest::addColumn<int>("keptBytes");
        QTest::addColumn<QByteArray>("appended");
        QTest::newRow("garbage") << 0 << QByteArray(5000, 'x');
        QTest::newRow("cut in the header") << 40 << QByteArray();
        QTest::newRow("cut after two pages") << 8192 << QByteArray();
        QTest::newRow("cut in the last page") << -100 << QByteArray();
        QTest::newRow("overwritten end") << -8192 << QByteArray(8192, '\x05');
    }

    void aDamagedFileIsSetAside()
    {
        QFETCH(int, keptBytes);
        QFETCH(QByteArray, appended);
        for (const char *aside : {".damaged-1", ".damaged-2"}) {
            fillStore();
            const QByteArray whole = contentOf(m_path);
            const QByteArray damaged = whole.left(keptBytes < 0 ? whole.size() + keptBytes : keptBytes) + appended;
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size());
            file.close();

            expectWarning("damaged.*starting afresh");
            Store store(m_path);
            QVERIFY(!store.value("note").isValid());
            store.set("fresh", "1");
            QVERIFY(store.save());
            QVERIFY(contentOf(m_path + aside) == damaged);
        }
    }

    void aFileThatCannotBeWrittenIsReadAndCaughtUp_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full disk") << false;
        QTest::newRow("read-only disk") << true;
    }

    void aFileThatCannotBeWrittenIsReadAndCaughtUp()
    {
        QFETCH(bool, readOnly);
        SmallDisk disk(m_folder->path());
        if (!disk.isMounted())
            QSKIP("Mounting a small disk needs root.");
        fillStore();
        readOnly ? disk.setReadOnly(true) : disk.fill();

        expectWarning("cannot be written.*entries are read");
        std::optional<Store> store(std::in_place, m_path);
        QVERIFY(store->isFailing());
        QCOMPARE(store->value("note"), "kept");
        QCOMPARE(store->value("299"), QString("Notiz ").repeated(20));
        store->set("note", "changed");
        QVERIFY(!store->save());
        QCOMPARE(store->value("note"), "changed");

        readOnly ? disk.setReadOnly(false) : disk.makeRoom();
        store->set("later", "1");
        QVERIFY(store->save());
        QVERIFY(!store->isFailing());
        store.reset();
        const Store reopened(m_path);
        QCOMPARE(reopened.value("note"), "changed");
        QCOMPARE(reopened.value("later"), "1");
        QCOMPARE(reopened.value("7"), QString("Notiz ").repeated(20));
    }

    void anUnusableFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("obstacle");
        for (const char *obstacle : {"busy", "newer"})
            QTest::newRow(obstacle) << obstacle;
    }

    void anUnusableFileIsLeftAlone()
    {
        QFETCH(QString, obstacle);
        fillStore();
        std::optional<Store> store;
        expectWarning("cannot be used.*left alone");
        if (obstacle == u"busy") {
            const Outsider outsider(m_path);
            outsider.run("PRAGMA locking_mode = EXCLUSIVE");
            outsider.run("BEGIN EXCLUSIVE");
            store.emplace(m_path);
            store->set("note", "in memory");
            QVERIFY(!store->save());
        } else {
            Outsider(m_path).run("PRAGMA user_version = 2");
            store.emplace(m_path);
            store->set("note", "in memory");
            QVERIFY(!store->save());
            Outsider(m_path).run("PRAGMA user_version = 1");
        }

        QVERIFY(store->isFailing());
        QCOMPARE(store->value("note"), "in memory");
        QCOMPARE(Store(m_path).value("note"), "kept");
        QCOMPARE(QDir(QFileInfo(m_path).path()).entryList({"*damaged*"}), QStringList());
    }

    void aKilledProcessLosesNoFinishedSave()
    {
        QRandomGenerator random(1);
        for (int round = 0; round < 20; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--save-until-killed", m_path});
            QVERIFY(child.waitForReadyRead());
            child.waitForFinished(random.bounded(1, 60));
            child.kill();
            QVERIFY(child.waitForFinished());
            const int lastReturned = child.readAllStandardOutput().trimmed().split('\n').last().toInt();

            const Store store(m_path);
            const int stored = store.value("a").toInt();
            QCOMPARE_GT(lastReturned, 0);
            QCOMPARE_GE(stored, lastReturned);
            QVERIFY(store.value("b") == QString::number(stored).repeated(2000));
        }
    }
};

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    if (QCoreApplication::arguments().value(1) == u"--save-until-killed")
        saveUntilKilled(QCoreApplication::arguments().value(2));
    tst_Store test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Store.moc"
