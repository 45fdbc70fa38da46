#include "skins/ActionBarIOS7.h"
#include "skins/ButtonSkin.h"
#include "skins/SpinnerListContainerSkiniOS8.h"
#include "skins/TabbedViewNavigatorTabBarSkin.h"

#include <QTest>

class tst_Geometry : public QObject
{
    Q_OBJECT

private slots:
    void titlePlace_data()
    {
        QTest::addColumn<bool>("centred");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("navigation");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("title");
        QTest::addColumn<QPointF>("xAndWidth");

        // On a bar 780 wide, whose title keeps 26 from each group.
        QTest::newRow("centred on the whole bar") << true << 0 << 88 << 176 << 200 << QPointF(290, 200);
        QTest::newRow("a half rounds up") << true << 0 << 0 << 0 << 201 << QPointF(290, 201);
        QTest::newRow("moved right") << true << 0 << 264 << 0 << 300 << QPointF(290, 300);
        QTest::newRow("moved right and narrowed") << true << 0 << 264 << 0 << 500 << QPointF(290, 464);
        QTest::newRow("moved left") << true << 0 << 88 << 176 << 440 << QPointF(138, 440);
        QTest::newRow("moved left and narrowed") << true << 0 << 88 << 176 << 500 << QPointF(114, 464);
        QTest::newRow("too wide on both sides") << true << 0 << 88 << 176 << 700 << QPointF(114, 464);
        QTest::newRow("the same leaves out the padding") << true << 10 << 88 << 176 << 700 << QPointF(114, 464);
        QTest::newRow("padding moves the action group") << true << 10 << 88 << 176 << 440 << QPointF(128, 440);
        QTest::newRow("left-aligned") << false << 10 << 88 << 176 << 100 << QPointF(124, 444);
        QTest::newRow("room for the insets only") << true << 0 << 364 << 364 << 100 << QPointF(0, 0);
        QTest::newRow("no room") << true << 0 << 390 << 390 << 100 << QPointF(-1, -1);
    }

    void titlePlace()
    {
        QFETCH(bool, centred);
        QFETCH(int, padding);
        QFETCH(int, navigation);
        QFETCH(int, action);
        QFETCH(int, title);
        Style bar;
        bar.titleAlign = centred ? Qt::AlignHCenter : Qt::AlignLeft;
        bar.paddingLeft = bar.paddingRight = padding;

        const ActionBarLayout parts = ActionBarIOS7().layout(&bar, {780, 86}, navigation, action, title);
        QTEST(parts.titleVisible ? QPointF(parts.titleDisplay.x(), parts.titleDisplay.width()) : QPointF(-1, -1),
              "xAndWidth");
    }

    void actionBarSizesAndColours()
    {
        Style bar;
        for (const auto &[dpi, phone, tablet] :
             {std::tuple(320, 86, 129), {480, 130, 130}, {240, 65, 65}, {160, 43, 43}}) {
            QCOMPARE(ActionBarIOS7(nullptr, dpi).measure(&bar, {0, 0}, {0, 0}, {0, 40}).height(), phone);
            QCOMPARE(ActionBarIOS7_Tablet(nullptr, dpi).measure(&bar, {0, 0}, {0, 0}, {0, 40}).height(), tablet);
        }

        const ActionBarIOS7 skin;
        bar.paddingTop = 5;
        bar.paddingRight = 7;
        QCOMPARE(skin.measure(&bar, {88, 100}, {176, 48}, {200, 40}), QSizeF(523, 105));
        const ActionBarLayout parts = skin.layout(&bar, {780, 86}, 88, 176, 200);
        QCOMPARE(parts.art, QRectF(0, 0, 780, 92));
        QCOMPARE(parts.fill, QRectF(0, 2, 780, 82));
        QCOMPARE(parts.fill.top() + parts.chromeStop * 82, 82.0 * 80 / 255);
        QCOMPARE(parts.actionGroup, QRectF(597, 5, 176, 81));

        bar.chromeColor = QColor(0x9C, 0x3D, 0x00);
        bar.backgroundAlpha = 0;
        QCOMPARE(skin.topColor(&bar), QColor(0xAF, 0x63, 0x33, 0));
    }

    void spinnerBand_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRectF>("band");
        QTest::addColumn<QRectF>("shadow");
        QTest::newRow("phone") << 320 << 1.0 << 150 << QRectF(0, 40, 700, 70) << QRectF(8, 4, 684, 142);
        QTest::newRow("a half is dropped") << 320 << 1.0 << 151 << QRectF(0, 40, 700, 70) << QRectF(8, 4, 684, 143);
        QTest::newRow("too low") << 320 << 1.0 << 50 << QRectF(0, 8, 700, 70) << QRectF(8, 4, 684, 78);
        QTest::newRow("tablet") << 320 << 1.5 << 295 << QRectF(0, 95, 700, 105) << QRectF(8, 4, 684, 287);
        QTest::newRow("480 dpi") << 480 << 1.5 << 200 << QRectF(0, 28, 700, 144) << QRectF(0, 0, 700, 200);
        QTest::newRow("160 dpi") << 160 << 1.0 << 100 << QRectF(0, 26, 700, 48) << QRectF(2, 1, 696, 98);
    }

    void spinnerBand()
    {
        QFETCH(int, dpi);
        QFETCH(double, scale);
        QFETCH(int, height);
        const SpinnerLayout parts = SpinnerListContainerSkiniOS8(nullptr, dpi).layout(QSizeF(700, height), scale);
        QTEST(parts.selectionIndicator, "band");
        QTEST(parts.shadow, "shadow");
    }

    void buttonInsets()
    {
        QCOMPARE(ButtonSkin().measure({10, 40}), QSizeF(64, 86));
        QCOMPARE(ButtonSkin().fillRect({300, 86}), QRectF(0, 0, 300, 86));
        QCOMPARE(ButtonSkin().labelRect({300, 86}), QRectF(20, 0, 260, 86));
        QCOMPARE(ButtonSkin().cornerRadius(), 5);
        QCOMPARE(ButtonSkin(nullptr, 480).fillRect({300, 130}), QRectF(2, 2, 296, 126));
        QCOMPARE(ButtonSkin(nullptr, 240).measure({100, 40}), QSizeF(130, 70));
    }

    void tabsFillTheBarAndHaveTheirArts()
    {
        TabbedViewNavigatorTabBarSkin skin;
        qreal right = 0;
        for (int tab = 0; tab < 6; ++tab) {
            const QRectF place = skin.tabRect(tab, 6, {736.5, 104});
            QCOMPARE(place.left(), std::exchange(right, place.right()));
            const TabSkin *arts = skin.tabSkin(tab);
            const QSet files{arts->art(false, false), arts->art(true, false), arts->art(false, true)};
            QCOMPARE(files.size(), 3);
            for (const QString &file : files)
                QVERIFY2(QFile::exists(file) && file.contains("First") == (tab == 0), qPrintable(file));
        }
        QCOMPARE(right, 736.5);
    }
};

QTEST_GUILESS_MAIN(tst_Geometry)
#include "tst_Geometry.moc"
