// "点击抽奖" on the assembled main window with a fixed clock: the prize
// window, the banner and 编辑框11 as the host sees them.
#include "app/mainwindow.h"
#include "core/catgame.h"
#include "core/text.h"
#include "gui/controls.h"
#include "support/modal.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

std::string gb(const char* utf8) { return gui::encode(QString::fromUtf8(utf8)); }

// What the host saw while the prize window was open.
struct Seen {
    QString caption;
    std::string label;
    QPoint at;
    std::string banner;
    std::string input;
};

} // namespace

class PrizeDrawTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ticks = 0;
        clockCalls = 0;
        random = text::Random();
        window = std::make_unique<MainWindow>(catGame, random, [this] {
            ++clockCalls;
            return ticks;
        });
        window->move(100, 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void drawShowsAndAnnounces_data()
    {
        QTest::addColumn<uint>("tick");
        QTest::addColumn<QByteArray>("windowText");
        QTest::addColumn<QByteArray>("bannerText");
        QTest::addColumn<QString>("caption");
        const auto row = [](const char* name, uint tick, const char* window, const char* banner, const char* caption) {
            QTest::newRow(name) << tick << QByteArray::fromStdString(gb(window)) << QByteArray::fromStdString(gb(banner))
                                << QString::fromUtf8(caption);
        };
        row("38: spaced window text, comma in the banner", 111, "男/拿出内裤深吸一口气    女/胸罩带头上          ",
            "男/拿出内裤深吸一口气，女/胸罩带头上", "中奖啦");
        row("42: spaced window text, comma in the banner", 1, "      男/俯卧撑30个      女/抖胸十下",
            "男/俯卧撑30个，女/抖胸十下", "中奖啦");
        row("12: no win", 119, "很遗憾，您未中奖！", "很遗憾，您未中奖！", "未中奖");
        row("52: Real Madrid, a win", 4, "恭喜您，皇马一枚/7天", "恭喜您，皇马一枚/7天", "中奖啦");
    }
    void drawShowsAndAnnounces()
    {
        QFETCH(uint, tick);
        QFETCH(QByteArray, windowText);
        QFETCH(QByteArray, bannerText);
        QFETCH(QString, caption);
        ticks = tick;
        Ui::MainWindow& ui = window->ui();
        // The host's unsent message is lost to the draw.
        QTest::keyClicks(ui.编辑框11, "hello");
        QCOMPARE(gui::text(ui.编辑框11), std::string("hello"));

        Seen seen;
        support::AnswerModals answer(QString::fromUtf8("确定"), [&](QWidget* prize) {
            seen = {prize->windowTitle(), gui::text(prize->findChild<QLabel*>("标签1")), prize->pos(),
                    gui::text(ui.标签1), gui::text(ui.编辑框11)};
        });
        QTest::mouseClick(ui.按钮19, Qt::LeftButton);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(QByteArray::fromStdString(seen.label), windowText);
        QCOMPARE(seen.at, QPoint(135, 255));
        QCOMPARE(QByteArray::fromStdString(seen.banner), QByteArray(369, ' ') + bannerText);
        QCOMPARE(seen.input, std::string());
        QCOMPARE(clockCalls, 1);
        // Closing the window leaves the banner as it was.
        QVERIFY(QByteArray::fromStdString(gui::text(ui.标签1)).endsWith(bannerText));
    }

    // Each opening is a fresh window: a no-win caption does not carry over.
    void everyOpeningStartsFromTheDesign()
    {
        support::AnswerModals answer;
        ticks = 119; // 12, no win
        QTest::mouseClick(window->ui().按钮19, Qt::LeftButton);
        ticks = 0;   // 26, 主播脸上写字
        QTest::mouseClick(window->ui().按钮19, Qt::LeftButton);
        QCOMPARE(answer.count(), 2);
        QCOMPARE(answer.shown()[0].title, QString::fromUtf8("未中奖"));
        QCOMPARE(answer.shown()[1].title, QString::fromUtf8("中奖啦"));
        QVERIFY(answer.shown()[1].texts.contains(QString::fromUtf8("主播脸上写字")));
    }

    // Clicks as fast as the host can, by mouse (the open window blocks them)
    // and by the button's own action: one window, one draw.
    void repeatedClicksOpenOneWindow()
    {
        Ui::MainWindow& ui = window->ui();
        int modalsOpen = 0;
        support::AnswerModals answer(QString::fromUtf8("确定"), [&](QWidget*) {
            for (int i = 0; i < 5; ++i) {
                QTest::mouseClick(ui.按钮19, Qt::LeftButton);
                ui.按钮19->click();
            }
            QTest::qWait(20);
            const auto windows = QApplication::topLevelWidgets();
            modalsOpen = int(std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
                return w->isVisible() && w->isModal();
            }));
        });
        ui.按钮19->click();
        QCOMPARE(answer.count(), 1);
        QCOMPARE(modalsOpen, 1);
        QCOMPARE(clockCalls, 1);
    }

    // The banner's timer goes on inside the prize window's modal loop.
    void bannerScrollsWhileThePrizeIsOpen()
    {
        Ui::MainWindow& ui = window->ui();
        qsizetype pushed = 0;
        qsizetype later = 0;
        support::AnswerModals answer(QString::fromUtf8("确定"), [&](QWidget*) {
            pushed = qsizetype(gui::text(ui.标签1).size());
            QTRY_VERIFY(qsizetype(gui::text(ui.标签1).size()) < pushed);
            later = qsizetype(gui::text(ui.标签1).size());
        });
        ui.按钮19->click();
        QCOMPARE(answer.count(), 1);
        QVERIFY(pushed > 369);
        QVERIFY(later > 0 && later < pushed);
    }

private:
    cat::Game catGame;
    text::Random random;
    std::uint32_t ticks = 0;
    int clockCalls = 0;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(PrizeDrawTest)
#include "prizedraw_test.moc"
