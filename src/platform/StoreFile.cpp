#include "platform/StoreFile.h"

#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <sqlite3.h>

namespace {

constexpr int schemaVersion = 1;
/// How long a call waits for another connection to let go of the file.
constexpr int busyTimeout = 250;

/// One value that cannot be decoded reads as nothing stored and costs none of the others.
QVariant decode(const QByteArray &stored)
{
    QCborParserError status;
    const QCborValue value = QCborValue::fromCbor(stored, &status);
    return status.error == QCborError::NoError ? value.toVariant() : QVariant();
}

QByteArray blobIn(sqlite3_stmt *statement, int column)
{
    return {static_cast<const char *>(sqlite3_column_blob(statement, column)), sqlite3_column_bytes(statement, column)};
}

QString textIn(sqlite3_stmt *statement, int column)
{
    return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(statement, column)),
                              sqlite3_column_bytes16(statement, column) / qsizetype(sizeof(char16_t)));
}

/// The text stays the caller's until the statement has run.
int bindText(sqlite3_stmt *statement, int parameter, const QString &text)
{
    return sqlite3_bind_text16(statement, parameter, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_STATIC);
}

} // namespace

StoreFile::StoreFile(QString path)
    : m_path(std::move(path)), m_upsert(nullptr, &sqlite3_finalize), m_select(nullptr, &sqlite3_finalize)
{
}

StoreFile::~StoreFile()
{
    close();
}

bool StoreFile::open(bool check)
{
    if (!createPrivately() || !openAs(m_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        return false;
    if ((check && !checkIntegrity()) || !prepareSchema())
        return false;
    return prepare(m_upsert, "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)")
           && prepare(m_select, "SELECT value FROM entries WHERE key = ?");
}

bool StoreFile::readAllWithoutWriting(QVariantHash &values)
{
    // SQLite reads a log through a shared index beside the file, which it may be unable to create. Without a log the
    // file alone holds everything, and can be read as one that cannot change.
    const bool hasLog = QFileInfo(m_path + "-wal").size() > 0;
    const QString uri = QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded) + "?immutable=1";
    const bool read =
        QFileInfo::exists(m_path)
        && (hasLog ? openAs(m_path, SQLITE_OPEN_READONLY) : openAs(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI))
        && checkIntegrity() && run("PRAGMA user_version").value_or(0).toInt() <= schemaVersion && readAll(values);
    close();
    return read;
}

std::optional<QVariant> StoreFile::read(const QString &key)
{
    sqlite3_stmt *select = m_select.get();
    int result = bindText(select, 1, key);
    std::optional<QVariant> value;
    if (result == SQLITE_OK)
        result = sqlite3_step(select);
    if (result == SQLITE_ROW)
        value = decode(blobIn(select, 0));
    else if (result == SQLITE_DONE)
        value = QVariant();
    else
        fail(result);
    sqlite3_reset(select);
    sqlite3_clear_bindings(select);
    return value;
}

bool StoreFile::write(const QVariantHash &changes)
{
    sqlite3_stmt *upsert = m_upsert.get();
    const auto store = [&](const auto &change) {
        const QByteArray value = QCborValue::fromVariant(change.second).toCbor();
        int result = bindText(upsert, 1, change.first);
        if (result == SQLITE_OK)
            result = sqlite3_bind_blob(upsert, 2, value.constData(), int(value.size()), SQLITE_STATIC);
        if (result == SQLITE_OK)
            result = sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        return result == SQLITE_DONE || fail(result);
    };
    // One statement is a transaction of its own, as a keystroke in a note is.
    if (changes.size() == 1)
        return store(*changes.keyValueBegin());
    if (!run("BEGIN IMMEDIATE"))
        return false;
    if (std::all_of(changes.keyValueBegin(), changes.keyValueEnd(), store) && run("COMMIT"))
        return true;
    // What went wrong stays the error, not the rollback.
    if (!sqlite3_get_autocommit(m_database))
        sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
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
    // The folder is made private too, whatever the umask; its parents are the system's.
    const QString folder = QFileInfo(m_path).path();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(QFileInfo(folder).path());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return file.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner) || fail(file.errorString());
}

bool StoreFile::openAs(const QString &name, int flags)
{
    close();
    // Only this thread uses the connection.
    const int result = sqlite3_open_v2(name.toUtf8().constData(), &m_database, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // A connection that could not open still has its message, and must be closed.
        fail(m_database ? sqlite3_extended_errcode(m_database) : result);
        close();
        return false;
    }
    sqlite3_extended_result_codes(m_database, 1);
    sqlite3_busy_timeout(m_database, busyTimeout);
    return true;
}

bool StoreFile::prepare(Statement &statement, const char *sql)
{
    sqlite3_stmt *prepared = nullptr;
    const int result = sqlite3_prepare_v2(m_database, sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result == SQLITE_OK || fail(result);
}

void StoreFile::close()
{
    m_upsert.reset();
    m_select.reset();
    sqlite3_close_v2(std::exchange(m_database, nullptr));
}

bool StoreFile::checkIntegrity()
{
    const qint64 size = QFileInfo(m_path).size();
    // The check reads every page once. Through a cache of a few pages it does not leave the whole file in memory,
    // which at the start costs more than reading a page again later.
    const auto cache = run("PRAGMA cache_size");
    if (!cache || !run("PRAGMA cache_size = 8"))
        return false;
    const auto verdict = run("PRAGMA quick_check(1)");
    if (!verdict || !run("PRAGMA cache_size = " + QString::number(cache->toLongLong())))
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
    // A commit that lengthens the log also makes its sync record the file's new size. Folded back early, the log
    // starts again from its beginning, and a commit overwrites what the file holds: that syncs in half the time.
    if (!run("PRAGMA journal_mode = WAL") || !run("PRAGMA synchronous = FULL")
        || !run("PRAGMA wal_autocheckpoint = " + QString::number(logPagesBeforeFolding)))
        return false;
    if (version->toInt() == schemaVersion)
        return true;
    return run("BEGIN IMMEDIATE")
           && run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID")
           && run("PRAGMA user_version = " + QString::number(schemaVersion)) && run("COMMIT");
}

bool StoreFile::readAll(QVariantHash &values)
{
    Statement query(nullptr, &sqlite3_finalize);
    if (!prepare(query, "SELECT key, value FROM entries"))
        return false;
    QVariantHash read;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query.get())) == SQLITE_ROW) {
        if (const QVariant value = decode(blobIn(query.get(), 1)); value.isValid())
            read.insert(textIn(query.get(), 0), value);
    }
    if (result != SQLITE_DONE)
        return fail(result);
    values = read;
    return true;
}

/// The first value that a statement yields; nothing if it fails.
std::optional<QVariant> StoreFile::run(const QString &statement)
{
    Statement query(nullptr, &sqlite3_finalize);
    if (!prepare(query, statement.toUtf8().constData()))
        return std::nullopt;
    switch (const int result = sqlite3_step(query.get())) {
    case SQLITE_ROW:
        if (sqlite3_column_type(query.get(), 0) == SQLITE_INTEGER)
            return sqlite3_column_int64(query.get(), 0);
        return textIn(query.get(), 0);
    case SQLITE_DONE:
        return QVariant();
    default:
        fail(result);
        return std::nullopt;
    }
}

bool StoreFile::fail(const QString &reason, bool damaged)
{
    m_error = reason;
    m_damaged = damaged;
    m_busy = false;
    return false;
}

bool StoreFile::fail(int code)
{
    const int primary = code & 0xff;
    // The connection's message is of its last call; one that never opened has only the code's.
    const QString message = QString::fromUtf8(m_database ? sqlite3_errmsg(m_database) : sqlite3_errstr(code));
    fail(message, primary == SQLITE_ERROR || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB);
    m_busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    return false;
}
