#include "platform/RecordList.h"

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

/// A text as German dictionaries order it (DIN 5007, variant 1). First by its letters without accents or case, ß as
/// ss, with blanks before punctuation before digits before letters; then without accents before with; then lower case
/// before upper. This is what a German collator does with such texts, without loading the collation data of ICU
/// (some 2 MB) into a phone's memory.
class GermanKey
{
public:
    explicit GermanKey(const QString &text)
    {
        const QString decomposed = text.normalized(QString::NormalizationForm_D);
        for (const QChar c : decomposed) {
            const QChar folded = c.toCaseFolded();
            m_accents += folded;
            m_case += c.isUpper() ? c.toLower() : c.toUpper();
            if (c.category() == QChar::Mark_NonSpacing)
                continue;
            if (folded == u'ß') {
                m_letters += QString(2, QChar(weight(u's')));
                continue;
            }
            m_letters += QChar(weight(folded));
        }
    }

    friend bool operator<(const GermanKey &a, const GermanKey &b)
    {
        return std::tie(a.m_letters, a.m_accents, a.m_case) < std::tie(b.m_letters, b.m_accents, b.m_case);
    }

private:
    /// Each class of character after the one before it, and within a class by code.
    static char16_t weight(QChar c)
    {
        const auto from = [&](int base, int room) { return char16_t(base + std::min<int>(c.unicode(), room - 1)); };
        if (c.isSpace())
            return from(0x1000, 0x1000);
        if (c.isPunct() || c.isSymbol())
            return from(0x2000, 0x1000);
        if (c.isDigit())
            return from(0x3000, 0x1000);
        return from(0x4000, 0xc000);
    }

    QString m_letters;
    QString m_accents;
    QString m_case;
};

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
        QList<std::pair<GermanKey, Record>> keyed;
        keyed.reserve(m_shown.size());
        for (const Record &record : std::as_const(m_shown))
            keyed.emplace_back(GermanKey(record.text(m_orderField)), record);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            m_shown[i] = keyed[i].second;
    }
}
