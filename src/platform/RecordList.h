#pragma once

#include "platform/Record.h"

#include <functional>

/// A sequence of records, shown through an optional ordering and an optional filter.
/// Size, indexing and iteration follow what is shown; the source keeps its order.
class RecordList
{
public:
    enum class Comparison { Text, Number };
    using Filter = std::function<bool(const Record &)>;

    RecordList() = default;
    explicit RecordList(const Records &source) : m_source(source), m_shown(source) {}

    const Records &source() const { return m_source; }
    const Records &shown() const { return m_shown; }
    qsizetype size() const { return m_shown.size(); }
    bool isEmpty() const { return m_shown.isEmpty(); }
    const Record &at(qsizetype index) const { return m_shown.at(index); }
    Records::const_iterator begin() const { return m_shown.cbegin(); }
    Records::const_iterator end() const { return m_shown.cend(); }

    /// Ascending and stable, replacing any earlier ordering. Texts compare in German whatever the process's locale;
    /// as a number, the empty text is 0 and what is no number comes last.
    void setOrdering(const QString &field, Comparison comparison);
    void setFilter(Filter filter);

private:
    void refresh();

    Records m_source;
    Records m_shown;
    QString m_orderField;
    Comparison m_comparison = Comparison::Text;
    Filter m_filter;
};
