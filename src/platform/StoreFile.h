#pragma once

#include <QVariantHash>

#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

/// The SQLite file behind the store: one table of keys and CBOR values.
class StoreFile
{
public:
    /// Pages in the log after which a commit folds it back into the file: 128 kB.
    static constexpr int logPagesBeforeFolding = 32;

    explicit StoreFile(QString path);
    ~StoreFile();
    Q_DISABLE_COPY_MOVE(StoreFile)

    /// Opens or creates the file for reading and writing, and checks it unless `check` is false. Reads no value.
    [[nodiscard]] bool open(bool check = true);
    /// Reads all of an existing file without writing to it or beside it, as on a full disk or a read-only one.
    /// On failure `values` is untouched. The file is closed again either way.
    [[nodiscard]] bool readAllWithoutWriting(QVariantHash &values);

    /// The value stored under `key`: invalid if there is none or it cannot be decoded, nothing if reading fails.
    std::optional<QVariant> read(const QString &key);
    /// All or nothing, and on the disk when it returns.
    [[nodiscard]] bool write(const QVariantHash &changes);

    /// What went wrong last. It never quotes a value.
    const QString &error() const { return m_error; }
    /// Whether that was the file's content rather than its circumstances.
    bool isDamaged() const { return m_damaged; }
    /// Whether another connection holds the file.
    bool isBusy() const { return m_busy; }
    /// Renames the file and its log to a name not yet taken and returns it; empty if that fails.
    QString setAside();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)>;

    bool createPrivately();
    bool openAs(const QString &name, int flags);
    bool checkIntegrity();
    bool prepareSchema();
    bool readAll(QVariantHash &values);
    std::optional<QVariant> run(const QString &statement);
    bool fail(const QString &reason, bool damaged = false);
    /// With what SQLite says of the last call on the file, whose result was `code`.
    bool fail(int code);
    bool prepare(Statement &statement, const char *sql);
    void close();

    QString m_path;
    sqlite3 *m_database = nullptr;
    Statement m_upsert;
    Statement m_select;
    QString m_error;
    bool m_damaged = false;
    bool m_busy = false;
};
