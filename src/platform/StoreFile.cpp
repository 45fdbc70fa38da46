#include "platform/StoreFile.h"

#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QSqlError>

namespace {

constexpr int schemaVersion = 1;

// SQLite's primary result codes for a file whose content is wrong.
constexpr int sqliteError = 1;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

} // namespace

StoreFile::StoreFile(QString path)
    : m_path(std::move(path)),
      m_database(QSqlDatabase::addDatabase("QSQLITE", QString::number(reinterpret_cast<quintptr>(this))))
{
    m_database.setDatabaseName(m_path);
    m_database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=250");
}

StoreFile::~StoreFile()
{
    const QString connection = m_database.connectionName();
    m_upsert.reset();
    m_database = {};
    QSqlDatabase::removeDatabase(connection);
}

bool StoreFile::load(QVariantHash &values)
{
    if (!createPrivately())
        return false;
    if (!m_database.open())
        return fail(m_database.lastError());
    if (!checkIntegrity() || !prepareSchema())
        return false;

    // Qt binds a null text as NULL.
    m_upsert.emplace(m_database);
    if (!m_upsert->prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (ifnull(?, ''), ?)"))
        return fail(m_upsert->lastError());
    return readAll(values);
}

bool StoreFile::write(const QVariantHash &changes)
{
    if (!run("BEGIN IMMEDIATE"))
        return false;

    const auto upsert = [this](const auto &change) {
        m_upsert->bindValue(0, change.first);
        m_upsert->bindValue(1, QCborValue::fromVariant(change.second).toCbor());
        return m_upsert->exec() || fail(m_upsert->lastError());
    };
    if (std::all_of(changes.keyValueBegin(), changes.keyValueEnd(), upsert) && run("COMMIT"))
        return true;
    m_database.rollback();
    return false;
}

QString StoreFile::setAside()
{
    QString aside;
    int number = 0;
    do
        aside = m_path + ".damaged-" + QString::number(++number);
    while (QFile::exists(aside));

    // Renamed while still open: SQLite neither writes to a moved file on closing nor deletes its log.
    if (!QDir().rename(m_path, aside))
        return {};
    for (const char *companion : {"-wal", "-shm"})
        QDir().rename(m_path + companion, aside + companion);
    return aside;
}

/// SQLite would create the file readable by all. Its log inherits the file's permissions.
bool StoreFile::createPrivately()
{
    QFile file(m_path);
    if (file.exists())
        return true;
    QDir().mkpath(QFileInfo(m_path).path());
    return file.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner) || fail(file.errorString());
}

bool StoreFile::checkIntegrity()
{
    const qint64 size = QFileInfo(m_path).size();
    const auto verdict = run("PRAGMA quick_check(1)");
    if (!verdict)
        return false;
    if (verdict->toString() != u"ok")
        return fail("it fails its integrity check", true);

    // SQLite pads a last page that was cut short with zeros. It can be cut short by a crash only while a log exists.
    const auto pageSize = run("PRAGMA page_size");
    if (pageSize && size % pageSize->toInt() != 0 && QFileInfo(m_path + "-wal").size() == 0)
        return fail("it is cut short", true);
    return pageSize.has_value();
}

bool StoreFile::prepareSchema()
{
    const auto version = run("PRAGMA user_version");
    if (!version)
        return false;
    if (version->toInt() > schemaVersion)
        return fail("it was written by a newer version of the app");
    if (!run("PRAGMA journal_mode = WAL") || !run("PRAGMA synchronous = FULL"))
        return false;
    if (version->toInt() == schemaVersion)
        return true;
    return run("BEGIN IMMEDIATE")
           && run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID")
           && run("PRAGMA user_version = " + QString::number(schemaVersion)) && run("COMMIT");
}

bool StoreFile::readAll(QVariantHash &values)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    QVariantHash read;
    query.exec("SELECT key, value FROM entries");
    while (query.next()) {
        // One value that cannot be decoded reads as nothing stored and costs none of the others.
        QCborParserError status;
        const QCborValue value = QCborValue::fromCbor(query.value(1).toByteArray(), &status);
        if (status.error == QCborError::NoError)
            read.insert(query.value(0).toString(), value.toVariant());
    }
    if (query.lastError().isValid())
        return fail(query.lastError());
    values = read;
    return true;
}

/// The first value that a statement yields; nothing if it fails.
std::optional<QVariant> StoreFile::run(const QString &statement)
{
    QSqlQuery query(m_database);
    if (query.exec(statement))
        return query.next() ? query.value(0) : QVariant();
    fail(query.lastError());
    return std::nullopt;
}

bool StoreFile::fail(const QString &reason, bool damaged)
{
    m_error = reason;
    m_damaged = damaged;
    return false;
}

bool StoreFile::fail(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return fail(error.databaseText(), code == sqliteError || code == sqliteCorrupt || code == sqliteNotADatabase);
}
