// The dice panel on the assembled main window with a fixed clock: the cover
// and the design faces, the caption toggle with a throw on every click, and
// the panel reopening as it was left.
#include "app/mainwindow.h"
#include "core/catgame.h"
#include "core/text.h"
#include "gui/controls.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

QImage face(int n) { return QImage(QStringLiteral(":/dice/face%1.png").arg(n)); }

// The face a picture box shows, 0 for none.
int shownFace(const QLabel* box)
{
    const QImage shown = box->pixmap().toImage();
    for (int n = 1; n <= 6; ++n)
        if (!shown.isNull() && shown == face(n).convertToFormat(shown.format()))
            return n;
    return 0;
}

template <class T>
T* find(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromUtf8(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The dice panel's controls and its opening button, found by name on the window.
struct Controls {
    explicit Controls(const QWidget& window)
        : 按钮32(find<QPushButton>(window, "按钮32"))
        , 按钮33(find<QPushButton>(window, "按钮33"))
        , 按钮34(find<QPushButton>(window, "按钮34"))
        , 分组框19(find<QWidget>(window, "分组框19"))
        , 图片框3(find<QLabel>(window, "图片框3"))
        , 图片框4(find<QLabel>(window, "图片框4"))
        , 图片框5(find<QLabel>(window, "图片框5"))
        , 图片框6(find<QLabel>(window, "图片框6"))
    {
    }
    QPushButton *按钮32, *按钮33, *按钮34;
    QWidget* 分组框19;
    QLabel *图片框3, *图片框4, *图片框5, *图片框6;
};

} // namespace

class DicePanelTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ticks = 0;
        random = text::Random();
        window = std::make_unique<MainWindow>(catGame, random, [this] { return ticks++; });
        window->buildPanels();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    // Nothing is loaded for a panel the host has not opened.
    void picturesWaitForThePanel()
    {
        const Controls ui(*window);
        for (QLabel* box : {ui.图片框3, ui.图片框4, ui.图片框5, ui.图片框6})
            QVERIFY(box->pixmap().isNull());
        ui.按钮32->click();
        QVERIFY(ui.分组框19->isVisible());
        QCOMPARE(ui.图片框6->pixmap().toImage(), QImage(":/dice/cover.png").convertToFormat(ui.图片框6->pixmap().toImage().format()));
        QCOMPARE(shownFace(ui.图片框3), 1);
        QCOMPARE(shownFace(ui.图片框4), 3);
        QCOMPARE(shownFace(ui.图片框5), 6);
        QVERIFY(ui.图片框6->isVisible());
        QVERIFY(ui.按钮34->isVisible());
        QCOMPARE(gui::shownText(ui.按钮33), QString::fromUtf8("开始"));
        // "开始" lies on the cover's area and takes the host's click there.
        const QPoint onStart = ui.按钮33->geometry().center();
        QCOMPARE(ui.分组框19->childAt(onStart), ui.按钮33);
    }

    // Each click throws (ticks 0, 1, 2, ...; one seeding, left to right);
    // every other click hides the throw under the cover.
    void clicksAlternateAndAlwaysThrow_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("faces");
        QTest::newRow("first click reveals a throw") << 1 << false << "轮回" << QList<int>{3, 4, 5};
        QTest::newRow("second click covers a new throw") << 2 << true << "开始" << QList<int>{3, 1, 6};
        QTest::newRow("third click reveals yet another throw") << 3 << false << "轮回" << QList<int>{3, 1, 3};
        QTest::newRow("fourth click covers again") << 4 << true << "开始" << QList<int>{6, 1, 6};
    }
    void clicksAlternateAndAlwaysThrow()
    {
        QFETCH(int, clicks);
        QFETCH(bool, covered);
        QFETCH(QString, caption);
        QFETCH(QList<int>, faces);
        const Controls ui(*window);
        ui.按钮32->click();
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(ui.按钮33, Qt::LeftButton);
        QCOMPARE(gui::shownText(ui.按钮33), caption);
        QCOMPARE(ui.图片框6->isVisible(), covered);
        QCOMPARE(ui.按钮34->isVisible(), covered);
        QCOMPARE((QList<int>{shownFace(ui.图片框3), shownFace(ui.图片框4), shownFace(ui.图片框5)}), faces);
        QCOMPARE(int(ticks), clicks);
    }

    // 退出 on the cover closes the panel; 摇 骰 子 brings it back unchanged.
    void panelReopensAsItWasLeft()
    {
        const Controls ui(*window);
        ui.按钮32->click();
        QTest::mouseClick(ui.按钮33, Qt::LeftButton);
        QTest::mouseClick(ui.按钮33, Qt::LeftButton);
        const QList<int> thrown{shownFace(ui.图片框3), shownFace(ui.图片框4), shownFace(ui.图片框5)};
        QTest::mouseClick(ui.按钮34, Qt::LeftButton);
        QVERIFY(!ui.分组框19->isVisible());
        ui.按钮32->click();
        QVERIFY(ui.分组框19->isVisible());
        QVERIFY(ui.图片框6->isVisible());
        QCOMPARE(gui::shownText(ui.按钮33), QString::fromUtf8("开始"));
        QCOMPARE((QList<int>{shownFace(ui.图片框3), shownFace(ui.图片框4), shownFace(ui.图片框5)}), thrown);
        QCOMPARE(int(ticks), 2);
    }

private:
    cat::Game catGame;
    text::Random random;
    std::uint32_t ticks = 0;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(DicePanelTest)
#include "dicepanel_test.moc"
