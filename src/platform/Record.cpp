#include "platform/Record.h"

#include <cmath>

Record Record::fromVariant(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap ? Record(value.toMap()) : Record();
}

QString Record::text(const QString &field) const
{
    const auto found = m_fields.constFind(field);
    return found != m_fields.cend() && found->typeId() == QMetaType::QString ? found->toString() : QString();
}

std::optional<double> Record::number(const QString &field) const
{
    const QVariant found = value(field);
    const int type = found.typeId();
    const bool numeric = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
    return numeric && std::isfinite(found.toDouble()) ? std::optional(found.toDouble()) : std::nullopt;
}

Record Record::with(const Record &changes) const
{
    Record changed = *this;
    changed.m_fields.insert(changes.m_fields);
    return changed;
}

QVariantList toVariantList(const Records &records)
{
    QVariantList list;
    for (const Record &record : records)
        list.append(record.fields());
    return list;
}

Records recordsFromVariant(const QVariant &value)
{
    Records records;
    for (const QVariant &item : value.toList()) {
        if (item.typeId() != QMetaType::QVariantMap)
            return {};
        records.append(Record(item.toMap()));
    }
    return records;
}
