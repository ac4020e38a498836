#include "shell/sessionbussearch.h"

#include <QTest>

#include <set>

// The program tells D-Bus there is no session bus only where D-Bus's own
// search could not find or start one: a wrong "vain" would cut the program
// off a bus it could have used.
class SessionBusSearchTest : public QObject {
    Q_OBJECT
private slots:
    void vainOnlyWhereNoBusCanBeFound_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("runtimeFolder");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("vain");
        const QString path = QStringLiteral("/usr/local/bin:/usr/bin:/bin");
        const QStringList none;
        QTest::newRow("nothing to find") << "" << "" << ":0" << path << none << true;
        QTest::newRow("a bus named") << "unix:path=/run/user/1000/bus" << "" << ":0" << path << none << false;
        QTest::newRow("the user bus") << "" << "/run/user/1000" << ":0" << path << QStringList{"/run/user/1000/bus"}
                                      << false;
        QTest::newRow("a runtime folder without a bus") << "" << "/run/user/1000" << ":0" << path << none << true;
        QTest::newRow("no display: no fork to save") << "" << "" << "" << path << none << false;
        QTest::newRow("dbus-launch in its own folder") << "" << "" << ":0" << "/opt/x"
                                                       << QStringList{"/usr/bin/dbus-launch"} << false;
        QTest::newRow("dbus-launch on the path") << "" << "" << ":0" << path
                                                 << QStringList{"/usr/local/bin/dbus-launch"} << false;
        QTest::newRow("dbus-launch in the last folder") << "" << "" << ":0" << "/a:/b" << QStringList{"/b/dbus-launch"}
                                                        << false;
        QTest::newRow("an empty entry is the current folder") << "" << "" << ":0" << "/a::/b"
                                                              << QStringList{"./dbus-launch"} << false;
        QTest::newRow("no path: the default one") << "" << "" << ":0" << "" << QStringList{"/bin/dbus-launch"} << false;
    }
    void vainOnlyWhereNoBusCanBeFound()
    {
        QFETCH(QString, address);
        QFETCH(QString, runtimeFolder);
        QFETCH(QString, display);
        QFETCH(QString, path);
        QFETCH(QStringList, files);
        QFETCH(bool, vain);
        const std::string values[] = {address.toStdString(), runtimeFolder.toStdString(), display.toStdString(),
                                      path.toStdString()};
        std::set<std::string> existing;
        for (const QString& file : files)
            existing.insert(file.toStdString());
        const shell::BusSearchEnvironment environment{values[0], values[1], values[2], values[3]};
        QCOMPARE(shell::busSearchIsVain(environment, [&](const std::string& file) { return existing.count(file) > 0; }),
                 vain);
    }
};

QTEST_MAIN(SessionBusSearchTest)
#include "sessionbussearch_test.moc"
