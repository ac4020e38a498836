#include "gui/firstshow.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Counts the paints a widget receives.
class Painted : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class FirstPaintTest : public QObject {
    Q_OBJECT
private slots:
    // The actions run once each, in the order given, after the first frame.
    void actionsFollowTheFirstPaintInOrder()
    {
        Painted window;
        window.resize(100, 80);
        std::vector<int> ran;
        std::vector<int> paintsSeen;
        gui::afterFirstPaint(&window, [&] { ran.push_back(1); paintsSeen.push_back(window.paints); }, 10s);
        gui::afterFirstPaint(&window, [&] { ran.push_back(2); paintsSeen.push_back(window.paints); }, 10s);
        QTest::qWait(50);
        QVERIFY(ran.empty()); // not shown, not painted, the fallback far off
        window.show();
        QTRY_COMPARE(ran, (std::vector<int>{1, 2}));
        QVERIFY(paintsSeen[0] >= 1);
        window.update();
        QTRY_VERIFY(window.paints >= 2);
        QTest::qWait(20);
        QCOMPARE(ran.size(), size_t(2));
    }

    // A window never painted still gets the work, once, after the fallback.
    void unpaintedWindowRunsAfterFallback()
    {
        QWidget hidden;
        int runs = 0;
        gui::afterFirstPaint(&hidden, [&] { ++runs; }, 30ms);
        QTRY_COMPARE(runs, 1);
        hidden.show();
        QTest::qWait(60);
        QCOMPARE(runs, 1);
    }

    void destroyedWindowDropsTheWork()
    {
        auto window = std::make_unique<QWidget>();
        int runs = 0;
        gui::afterFirstPaint(window.get(), [&] { ++runs; }, 10ms);
        window.reset();
        QTest::qWait(40);
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(FirstPaintTest)
#include "firstpaint_test.moc"
