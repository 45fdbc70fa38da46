#include "platform/RecordList.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double numberIn(const Record &record, const QString &field)
{
    if (record.holdsEmptyText(field))
        return 0;
    bool isNumber = false;
    const double number = record.text(field).toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : std::numeric_limits<double>::infinity();
}

} // namespace

void RecordList::setOrdering(const QString &field, Comparison comparison)
{
    m_orderField = field;
    m_comparison = comparison;
    refresh();
}

void RecordList::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    refresh();
}

void RecordList::refresh()
{
    m_shown = m_source;
    if (m_filter)
        m_shown.removeIf(std::not_fn(m_filter));
    if (m_orderField.isEmpty())
        return;

    if (m_comparison == Comparison::Number) {
        std::ranges::stable_sort(m_shown, {}, [this](const Record &record) { return numberIn(record, m_orderField); });
    } else {
        const QCollator german{QLocale(QLocale::German)};
        std::stable_sort(m_shown.begin(), m_shown.end(), [&](const Record &a, const Record &b) {
            return german.compare(a.text(m_orderField), b.text(m_orderField)) < 0;
        });
    }
}
