// The about box keeps the texts it is given and adds the program's version
// under them once the application has one.
#include "gui/aboutbox.h"
#include "gui/controls.h"
#include "gui/modalwatch.h"

#include <QApplication>
#include <QtTest>

// Opens the about box for real, answers it through gui::ModalWatch, and checks which texts it
// shows and its title.
class AboutVersionTest : public QObject {
    Q_OBJECT
private slots:
    void versionLineFollowsTheGivenTexts_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        // With no application version set, only the given texts appear.
        QTest::newRow("no version") << QString() << QStringLiteral("由 Selvane 制作");
        QTest::newRow("the project's version")
            << QStringLiteral(VORLIX_VERSION) << QStringLiteral("由 Selvane 制作\n\nVorlix " VORLIX_VERSION);
    }
    void versionLineFollowsTheGivenTexts()
    {
        QFETCH(QString, version);
        QFETCH(QString, expected);
        // The version is application-wide, so each row sets it before the box opens.
        QCoreApplication::setApplicationVersion(version);
        QString title;
        QString texts;
        gui::ModalWatch watch([&](QWidget* modal) {
            title = modal->windowTitle();
            texts = gui::windowTexts(modal);
            // Pressing the button closes the modal box, which lets aboutBox return.
            QVERIFY(gui::pressButton(modal, QStringLiteral("确定")));
        });
        gui::aboutBox(gui::encode(QStringLiteral("围猫游戏")), gui::encode(QStringLiteral("由 Selvane 制作")));
        // The watch must have handled exactly one modal window.
        QCOMPARE(watch.count(), 1);
        QCOMPARE(title, QStringLiteral("关于 围猫游戏"));
        QVERIFY2(texts.contains(QStringLiteral("围猫游戏")), qPrintable(texts));
        QVERIFY2(texts.contains(expected), qPrintable(texts));
        // The program-name line appears exactly when a version is set.
        QCOMPARE(texts.contains(QStringLiteral("Vorlix")), !version.isEmpty());
    }
};

QTEST_MAIN(AboutVersionTest)
#include "aboutversion_test.moc"
