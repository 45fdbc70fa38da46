#include "Journey.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextOption>

namespace {

constexpr QChar softHyphen(0x00AD);

/// Whether a wrapping text has a stretch without a break that is wider than its line.
bool breaksWithoutHyphen(const QQuickItem &label)
{
    const QString text = label.property("text").toString();
    const QFontMetricsF metrics(label.property("font").value<QFont>());
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0, end = 0; (end = breaks.toNextBoundary()) > 0; start = end) {
        if (metrics.horizontalAdvance(text.sliced(start, end - start).trimmed().replace(softHyphen, u'-'))
            > label.width())
            return true;
    }
    return false;
}

QStringList slipsOn(Journey &user)
{
    QStringList slips;
    static const QRegularExpression anywhere("\u00AD.\u00AD");
    for (const QQuickItem *item : user.allItems()) {
        if (!item->inherits("QQuickText"))
            continue;
        const QString text = item->property("text").toString();
        if (item->property("truncated").toBool() && (text != user.title() || user.scroller()->isAncestorOf(item)))
            slips += "cut off: " + text;
        if (item->property("wrapMode").toInt() == QTextOption::WrapAtWordBoundaryOrAnywhere
            && breaksWithoutHyphen(*item))
            slips += "broken without a hyphen: " + text;
        if (text.contains(anywhere) && !text.contains("://"))
            slips += "missing from trennungen.json: " + text;
    }
    for (QQuickItem *item : user.items()) {
        const QAccessibleInterface &control = user.accessible(item);
        if (control.text(QAccessible::Name).isEmpty())
            slips += QString("no name: ") + item->metaObject()->className();
        if (item->inherits("TapArea") && item->height() < 86)
            slips += "too low to tap: " + control.text(QAccessible::Name);
    }
    return slips;
}

} // namespace

class tst_Layout : public QObject
{
    Q_OBJECT

private slots:
    void everyScreenFitsTheNarrowestPhone()
    {
        Journey user;
        user.store().set("bewertungsStatus", true);
        user.startAccepted();
        user.resize({320, 480});
        QStringList slips;
        for (const Destination &screen : user.allScreens()) {
            user.open(screen);
            slips += slipsOn(user);
        }
        QVERIFY2(slips.isEmpty(), qUtf8Printable(slips.join(u'\n')));
    }

    void turningTheDeviceLaysOutAgain()
    {
        Journey user;
        user.startOn("Ach ja, die Schwangerschaftsdemenz");
        user.resize({320, 780});
        QQuickItem *title = user.find(user.title(), Role::StaticText);
        QQuickItem *heading = user.find(user.title(), Role::Heading);
        QVERIFY(title->property("isTruncated").toBool());
        QCOMPARE(heading->property("text"), "Ach ja, die Schwangerschafts\u00ADdemenz");

        user.resize({780, 320});
        QVERIFY(!title->property("isTruncated").toBool());
        QCOMPARE(heading->property("text"), user.title());
        QCOMPARE(user.area(user.find("Apps")).bottomRight(), QPointF(780, 320));
        QCOMPARE(user.items(Role::Graphic).first()->size(), QSizeF(1560, 975));
    }

    void tabletsHaveTheirOwnSizes()
    {
        for (const bool tablet : {false, true}) {
            Journey user(tablet ? "ipad" : "iphone");
            user.startAccepted();
            QCOMPARE(user.find("Impressum")->height(), tablet ? 129 : 86);
            const QQuickItem *spinner = user.items(Role::Grouping).first();
            QCOMPARE(spinner->height(), tablet ? 225 : 150);
            QCOMPARE(spinner->width() < spinner->parentItem()->width(), tablet);

            user.open(Ziel::ansicht("QRV_Kontakt"));
            const QQuickItem *input = user.find("Telefonnummer hier eingeben")->parentItem();
            QCOMPARE(input->height(), tablet ? 100 : 70);
            QCOMPARE(input->width() / user.find(notesPrompt)->width(), tablet ? 0.5 : 1);
        }
    }
};

QTEST_MAIN(tst_Layout)
#include "tst_Layout.moc"
