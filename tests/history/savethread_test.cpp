// Saving off the window's thread: the newest bytes win over those that wait,
// finishing waits for the save under way, a failure is heard, and nothing
// handed over is dropped when the thread ends.
#include "history/savethread.h"

#include <QTest>

#include <future>
#include <vector>

class SaveThreadTest : public QObject {
    Q_OBJECT
private slots:
    void newestWinsAndFinishWaits();
    void endSavesWhatWaits();
};

void SaveThreadTest::newestWinsAndFinishWaits()
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> firstStarted;
    std::vector<std::string> written; // only the save thread writes it before finish()
    std::vector<bool> heard;
    SaveThread saver(
        [&](const std::string& bytes) {
            if (written.empty()) {
                firstStarted.set_value();
                released.wait(); // a slow disk
            }
            written.push_back(bytes);
            return bytes != "refused";
        },
        [&](bool ok) { heard.push_back(ok); });

    saver.save("first");
    firstStarted.get_future().wait();
    for (const char* bytes : {"second", "third", "refused"})
        saver.save(bytes);
    release.set_value();
    saver.finish();
    QCOMPARE(written, (std::vector<std::string>{"first", "refused"}));
    QCOMPARE(heard, (std::vector<bool>{true, false}));

    saver.save("after a quiet spell");
    saver.finish();
    QCOMPARE(written.back(), "after a quiet spell");
}

void SaveThreadTest::endSavesWhatWaits()
{
    std::vector<std::string> written;
    {
        SaveThread saver(
            [&](const std::string& bytes) {
                written.push_back(bytes);
                return true;
            },
            [](bool) {});
        saver.save("closed");
    }
    QCOMPARE(written, std::vector<std::string>{"closed"});
}

QTEST_GUILESS_MAIN(SaveThreadTest)
#include "savethread_test.moc"
