#include "Journey.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

/// The bus on which screen readers talk to programs, reached as another program reaches it.
QDBusConnection screenReaderBus()
{
    if (!QTest::qWaitFor([] { return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.a11y.Bus"); }))
        return QDBusConnection("none");
    const QDBusMessage address = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    return QDBusConnection::connectToBus(address.arguments().value(0).toString(), "screen reader");
}

/// Qt's bridge names each object by its id, and its own connection "a11y".
QString pathOf(QQuickItem *item)
{
    return "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(&AppDriver::accessible(item)));
}

} // namespace

/// What a screen reader learns of the app over the accessibility bus: the app in a real window, with Qt's bridge, and
/// the questions asked from a second connection, as a screen reader asks them. The test runs in a session of its own
/// with a display and that bus.
class tst_ScreenReader : public QObject
{
    Q_OBJECT

    /// Asks about the item and turns the event loop, in which the app answers, until the answer is in.
    QDBusMessage ask(QQuickItem *item, const QString &interface, const QString &method, const QVariantList &arguments)
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QDBusConnection("a11y").baseService(), pathOf(item), interface, method);
        call.setArguments(arguments);
        const QDBusPendingCallWatcher answer(m_bus.asyncCall(call));
        if (!QTest::qWaitFor([&] { return answer.isFinished(); }))
            qWarning("The app did not answer %s.", qPrintable(method));
        return answer.reply();
    }
    QMap<QString, QString> attributes(QQuickItem *item)
    {
        return qdbus_cast<QMap<QString, QString>>(
            ask(item, accessibleInterface, "GetAttributes", {}).arguments().value(0));
    }

    QDBusConnection m_bus{QString()};

private slots:
    void initTestCase()
    {
        m_bus = screenReaderBus();
        QVERIFY2(m_bus.isConnected(), "There is no accessibility bus.");
    }

    void headingsTellTheirLevel()
    {
        Journey user;
        user.startAccepted();
        // Qt's bridge puts the app on the bus once it has been told that a screen reader listens.
        QTRY_VERIFY(QDBusConnection("a11y").objectRegisteredAt("/org/a11y/atspi/accessible"));

        QQuickItem *heading = user.find("Nestaria", Role::Heading);
        QQuickItem *subheading = user.find("So funktioniert die App", Role::Heading);
        QQuickItem *paragraph = user.find("Herzlichen Glückwunsch zu deiner Schwangerschaft!", Role::StaticText);
        QCOMPARE(attributes(heading).value("level"), "1");
        QCOMPARE(attributes(subheading).value("level"), "2");
        QVERIFY(!attributes(paragraph).contains("level"));
        // Everything else is still Qt's to answer.
        const QDBusMessage name =
            ask(subheading, "org.freedesktop.DBus.Properties", "Get", {accessibleInterface, "Name"});
        QCOMPARE(qdbus_cast<QDBusVariant>(name.arguments().value(0)).variant().toString(), "So funktioniert die App");
    }
};

QTEST_MAIN(tst_ScreenReader)
#include "tst_ScreenReader.moc"
