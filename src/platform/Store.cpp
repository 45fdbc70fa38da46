#include "platform/Store.h"

#include "platform/StoreFile.h"

#include <QLoggingCategory>
#include <QStandardPaths>

namespace {
Q_LOGGING_CATEGORY(lcStore, "nestaria.store")
}

Store::Store(const QString &path) : m_file(std::make_unique<StoreFile>(path))
{
    bool loaded = m_file->load(m_values);
    if (!loaded && m_file->isDamaged()) {
        if (const QString aside = m_file->setAside(); !aside.isEmpty()) {
            qCWarning(lcStore, "The store was damaged (%s). It is kept as %s; starting afresh.",
                      qUtf8Printable(m_file->error()), qUtf8Printable(aside));
            m_file = std::make_unique<StoreFile>(path);
            loaded = m_file->load(m_values);
        }
    }
    if (!loaded) {
        // Writing to it later would replace entries that were never read.
        qCWarning(lcStore, "The store %s cannot be used (%s). It is left alone; this run's entries will not be saved.",
                  qUtf8Printable(path), qUtf8Printable(m_file->error()));
        m_file.reset();
    }
}

Store::~Store() = default;

QString Store::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/store.sqlite";
}

QDateTime Store::date(const QString &key) const
{
    const QVariant found = value(key);
    return found.typeId() == QMetaType::QDateTime ? found.toDateTime() : QDateTime();
}

void Store::set(const QString &key, const QVariant &value)
{
    QVariant &stored = m_values[key];
    if (stored.typeId() == value.typeId() && stored == value)
        return;
    stored = value;
    m_pending.insert(key);
}

bool Store::save()
{
    if (m_pending.isEmpty())
        return true;
    if (!m_file)
        return false;

    QVariantHash changes;
    for (const QString &key : std::as_const(m_pending))
        changes.insert(key, value(key));
    if (!m_file->write(changes)) {
        qCWarning(lcStore, "Saving failed (%s). The changes go with the next save.", qUtf8Printable(m_file->error()));
        return false;
    }
    m_pending.clear();
    return true;
}
