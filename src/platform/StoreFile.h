#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantHash>

#include <optional>

/// The SQLite file behind the store: one table of keys and CBOR values.
class StoreFile
{
public:
    explicit StoreFile(QString path);
    ~StoreFile();
    Q_DISABLE_COPY_MOVE(StoreFile)

    /// Opens or creates the file and reads all of it. On failure `values` is untouched.
    [[nodiscard]] bool load(QVariantHash &values);
    /// All or nothing, and on the disk when it returns.
    [[nodiscard]] bool write(const QVariantHash &changes);

    /// What went wrong last. It never quotes a value.
    const QString &error() const { return m_error; }
    /// Whether that was the file's content rather than its circumstances.
    bool isDamaged() const { return m_damaged; }
    /// Renames the file and its log to a name not yet taken and returns it; empty if that fails.
    QString setAside();

private:
    bool createPrivately();
    bool checkIntegrity();
    bool prepareSchema();
    bool readAll(QVariantHash &values);
    std::optional<QVariant> run(const QString &statement);
    bool fail(const QString &reason, bool damaged = false);
    bool fail(const QSqlError &error);

    QString m_path;
    QSqlDatabase m_database;
    std::optional<QSqlQuery> m_upsert;
    QString m_error;
    bool m_damaged = false;
};
