#include "shell/options.h"

#include <QTest>

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<int>("overlayPort"); // -1: none
        QTest::addColumn<bool>("error");
        QTest::newRow("nothing") << QStringList{"vorlix"} << false << -1 << false;
        QTest::newRow("help") << QStringList{"vorlix", "--help"} << true << -1 << false;
        QTest::newRow("short help") << QStringList{"vorlix", "-h"} << true << -1 << false;
        QTest::newRow("overlay port") << QStringList{"vorlix", "--overlay=18000"} << false << 18000 << false;
        QTest::newRow("highest port") << QStringList{"vorlix", "--overlay=65535"} << false << 65535 << false;
        QTest::newRow("other arguments ignored") << QStringList{"vorlix", "x", "--overlay=1"} << false << 1 << false;
        QTest::newRow("port 0") << QStringList{"vorlix", "--overlay=0"} << false << -1 << true;
        QTest::newRow("port too big") << QStringList{"vorlix", "--overlay=65536"} << false << -1 << true;
        QTest::newRow("port not a number") << QStringList{"vorlix", "--overlay=abc"} << false << -1 << true;
        QTest::newRow("signed port") << QStringList{"vorlix", "--overlay=+80"} << false << -1 << true;
        QTest::newRow("empty port") << QStringList{"vorlix", "--overlay="} << false << -1 << true;
        QTest::newRow("no port") << QStringList{"vorlix", "--overlay"} << false << -1 << true;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(int, overlayPort);
        QFETCH(bool, error);
        const shell::Options options = shell::parseOptions(arguments);
        QCOMPARE(options.help, help);
        QCOMPARE(options.overlayPort ? int(*options.overlayPort) : -1, overlayPort);
        QCOMPARE(!options.error.isEmpty(), error);
    }

    // Everything after --send is the command, even words that look like options.
    void sendTakesTheRest_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("send");
        QTest::newRow("add") << QStringList{"vorlix", "--send", "add", "1", "10"} << QStringList{"add", "1", "10"};
        QTest::newRow("a banner text like an option") << QStringList{"vorlix", "--send", "banner", "--help"} << QStringList{"banner", "--help"};
        QTest::newRow("nothing after it") << QStringList{"vorlix", "--send"} << QStringList{};
    }

    void sendTakesTheRest()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, send);
        const shell::Options options = shell::parseOptions(arguments);
        QVERIFY(options.send);
        QCOMPARE(*options.send, send);
        QVERIFY(!options.help);
        QVERIFY(options.error.isEmpty());
    }

    void helpNamesTheOverlay()
    {
        QVERIFY(shell::helpText().contains("--overlay=PORT"));
    }
};

QTEST_GUILESS_MAIN(OptionsTest)
#include "options_test.moc"
