#pragma once

#include <QVariantMap>

#include <optional>

/// Named values that tell an absent field from an empty one. A copy is cheap and the caller's own.
class Record
{
public:
    Record() = default;
    Record(std::initializer_list<std::pair<QString, QVariant>> fields) : m_fields(fields) {}
    explicit Record(QVariantMap fields) : m_fields(std::move(fields)) {}

    /// The record inside a variant; an empty one if it holds anything else.
    static Record fromVariant(const QVariant &value);

    const QVariantMap &fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.isEmpty(); }
    bool has(const QString &field) const { return m_fields.contains(field); }
    QVariant value(const QString &field) const { return m_fields.value(field); }

    /// Empty when the field is absent or holds no text.
    QString text(const QString &field) const;
    /// Empty when the field is absent or holds no finite number.
    std::optional<double> number(const QString &field) const;
    /// A flag is set when it holds "x".
    bool isSet(const QString &flag) const { return text(flag) == u"x"; }
    /// False for an absent field.
    bool holdsEmptyText(const QString &field) const { return has(field) && text(field).isEmpty(); }

    void set(const QString &field, const QVariant &value) { m_fields.insert(field, value); }
    /// A copy with the given fields added or replaced.
    [[nodiscard]] Record with(const Record &changes) const;

    bool operator==(const Record &) const = default;

private:
    QVariantMap m_fields;
};

using Records = QList<Record>;

QVariantList toVariantList(const Records &records);
/// Empty unless the variant holds a list of nothing but records.
Records recordsFromVariant(const QVariant &value);
