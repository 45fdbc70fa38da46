#include "platform/Store.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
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

/// While it lives no file can be written, as on a full disk.
auto fullDisk()
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{1, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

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
            Store store(m_path);
            for (const auto &[key, value] : values.asKeyValueRange())
                store.set(key, value);
            QVERIFY(store.save());
            store.set("unsaved", "x");
            for (const char *suffix : {"", "-wal"})
                QCOMPARE(QFile::permissions(m_path + suffix) & 0x77, QFile::Permissions());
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

    void aFailedSaveGoesWithTheNext()
    {
        Store store(m_path);
        store.set("first", "1");
        expectWarning("Saving failed");
        {
            const auto full = fullDisk();
            QVERIFY(!store.save());
        }
        store.set("second", "2");
        QVERIFY(store.save());
        QCOMPARE(Store(m_path).value("first"), "1");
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

    void anUnusableFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("obstacle");
        for (const char *obstacle : {"busy", "newer", "read-only", "full"})
            QTest::newRow(obstacle) << obstacle;
    }

    void anUnusableFileIsLeftAlone()
    {
        QFETCH(QString, obstacle);
        fillStore();
        const QString folder = QFileInfo(m_path).path();
        std::optional<Store> store;
        expectWarning("cannot be used.*left alone");
        if (obstacle == u"busy") {
            const Outsider outsider(m_path);
            outsider.run("PRAGMA locking_mode = EXCLUSIVE");
            outsider.run("BEGIN EXCLUSIVE");
            store.emplace(m_path);
        } else if (obstacle == u"newer") {
            Outsider(m_path).run("PRAGMA user_version = 2");
            store.emplace(m_path);
            Outsider(m_path).run("PRAGMA user_version = 1");
        } else if (obstacle == u"full") {
            const auto full = fullDisk();
            store.emplace(m_path);
        } else {
            // Permissions do not bind root.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            QVERIFY(getuid() != 0 || seteuid(65534) == 0);
            store.emplace(m_path);
            QVERIFY(seteuid(getuid()) == 0);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }

        store->set("note", "in memory");
        QVERIFY(!store->save());
        QCOMPARE(store->value("note"), "in memory");
        QCOMPARE(Store(m_path).value("note"), "kept");
        QCOMPARE(QDir(folder).entryList({"*damaged*"}), QStringList());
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
