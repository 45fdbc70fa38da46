#pragma once

#include "platform/Record.h"

#include <QDateTime>
#include <QSet>

#include <memory>

class StoreFile;

/// The persistent key-value store. A reference to it is a handle: all handles see every write at once.
/// Values are texts, booleans, numbers, dates, records and lists of records. Reads come from memory.
class Store
{
public:
    /// Never fails. A damaged file is set aside and the store starts empty. A file that cannot be used for now is
    /// left alone and the store lives in memory for this run. Either is logged.
    explicit Store(const QString &path);
    ~Store();
    Q_DISABLE_COPY_MOVE(Store)

    /// The user's file, in the standard application-data folder.
    static QString standardPath();

    /// Invalid when nothing is stored.
    QVariant value(const QString &key) const { return m_values.value(key); }
    /// These three read a value of another kind as nothing stored.
    Record record(const QString &key) const { return Record::fromVariant(value(key)); }
    Records records(const QString &key) const { return recordsFromVariant(value(key)); }
    QDateTime date(const QString &key) const;

    /// Visible at once, durable with the next save.
    void set(const QString &key, const QVariant &value);
    void set(const QString &key, const Record &record) { set(key, QVariant(record.fields())); }
    void set(const QString &key, const Records &records) { set(key, QVariant(toVariantList(records))); }

    /// Writes the changed keys in one transaction. If that fails they stay pending for the next save.
    bool save();

private:
    std::unique_ptr<StoreFile> m_file;
    QVariantHash m_values;
    QSet<QString> m_pending;
};
