#include "Content/MetadatenHandler.h"
#include "Content/Namen.h"
#include "Content/ToolKit.h"
#include "support/Sandbox.h"

#include <QTest>

class tst_Links : public QObject
{
    Q_OBJECT

private slots:
    void links_data()
    {
        QTest::addColumn<QString>("link");
        const QString play = "https://play.google.com/store/apps/details?id=p.";
        const QString amazon = "amzn://apps/android?s=";
        const QString apple = "itms-apps://itunes.apple.com/app/id";

        // Each row's name is its case: edition, store and app code.
        QTest::newRow("AD Goo DieseApp") << play + "ad";
        QTest::newRow("LITE Goo DieseApp") << play;
        QTest::newRow("FULL Goo DieseApp") << play + "full";
        QTest::newRow("AD Amz DieseApp") << amazon + "ad";
        QTest::newRow("AD iOS DieseApp") << apple + "2";
        QTest::newRow("LITE iOS DieseApp") << apple + "3";
        QTest::newRow("LITE Amz DieseApp_FULL") << amazon + "full";
        QTest::newRow("AD iOS DieseApp_FULL") << apple + "1";
        QTest::newRow("AD Goo ESSN") << play + "e.lite";
        QTest::newRow("AD iOS ESSN") << apple + "12";
        QTest::newRow("LITE Amz PLAN") << amazon + "p.ad";
        QTest::newRow("LITE iOS PLAN") << apple + "23";
        QTest::newRow("FULL Goo PLAN") << play + "p";
        QTest::newRow("FULL iOS ESSN") << apple + "11";
        QTest::newRow("LITE Goo TRVX") << play + "ad";
        QTest::newRow("AD Goo QVX") << "https://play.google.com/store/apps/developer?id=A%20%26%20B";
        QTest::newRow("AD Amz QVX") << amazon + "all.";
        QTest::newRow("AD iOS QVX") << "itms-apps://itunes.apple.com/artist/ab/id9";
        QTest::newRow("AD Goo unknown") << play;
        QTest::newRow("AD iOS unknown") << "";
        QTest::newRow("AD Goo page") << "https://ad.example?utm_source=APP&utm_medium=TRVX&utm_content=TRVX_AD_Goo";
        QTest::newRow("FULL Amz page") << "https://f.example?utm_source=APP&utm_medium=TRVX&utm_content=TRVX_FULL_Amz";
        QTest::newRow("LITE iOS page") << "";
    }

    void links()
    {
        const QStringList given = QString(QTest::currentDataTag()).split(u' ');
        Sandbox sandbox;
        sandbox.environment.settings.insert(BuildSettings{
            {"EDITION", given[0]},
            {"ANDROID_SHOP", given[1] == u"Amz" ? "2" : "1"},
            {"ANDROID_ID_FULL", "full"},
            {"ANDROID_ID_AD", "ad"},
            {"ANDROID_ID_LITE", ""},
            {"APPLE_ID_FULL", "1"},
            {"APPLE_ID_AD", "2"},
            {"APPLE_ID_LITE", "3"},
            {"PLAY_PACKAGE_PREFIX", "p."},
            {"PLAY_DEVELOPER", "A & B"},
            {"AMAZON_PACKAGE_PREFIX", "all."},
            {"APPLE_DEVELOPER", "ab"},
            {"APPLE_DEVELOPER_ID", "9"},
            {"APPS_PAGE_AD", "https://ad.example"},
            {"APPS_PAGE_FULL", "https://f.example"},
            {"APP_ESSN", "E|e|11|e.lite|12||"},
            {"APP_PLAN", "P|p|21|||p.ad|23"},
        });
        const QString maker = given[1] == u"iOS" ? "an android in small letters" : "Some Android Phone";

        QCOMPARE(MetadatenHandler::gibAnyticsBasisString(maker), "TRVX " + given[0] + ' ' + given[1]);
        QTEST(given[2] == u"page" ? MetadatenHandler::gibUrlQuelvoraApps(maker)
                                  : ToolKit::gibAppURL(given[2], maker, "any").text(Feld::appURL),
              "link");
    }
};

QTEST_GUILESS_MAIN(tst_Links)
#include "tst_Links.moc"
