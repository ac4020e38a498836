#include "gui/firstshow.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

namespace gui {
namespace {

class FirstShowWatcher : public QObject {
public:
    FirstShowWatcher(QWidget* watched, std::function<void()> action)
        : QObject(watched), action_(std::move(action))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            action_();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

// One per widget, so that the actions keep their order.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* watched, std::chrono::milliseconds fallback)
        : QObject(watched), watched_(watched)
    {
        watched->installEventFilter(this);
        fallback_.setSingleShot(true);
        connect(&fallback_, &QTimer::timeout, this, &FirstPaintWatcher::run);
        fallback_.start(fallback);
    }

    static FirstPaintWatcher* of(QWidget* watched)
    {
        for (QObject* child : watched->children())
            if (auto* watcher = dynamic_cast<FirstPaintWatcher*>(child))
                return watcher;
        return nullptr;
    }

    void add(std::function<void()> action) { actions_.push_back(std::move(action)); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The frame is flushed to the screen when the painting ends; the
        // actions wait for the next turn of the event loop.
        if (event->type() == QEvent::Paint) {
            watched_->removeEventFilter(this);
            fallback_.start(0);
        }
        return false;
    }

private:
    void run()
    {
        watched_->removeEventFilter(this);
        const auto actions = std::move(actions_);
        // Gone before the actions run, so an action given now starts a new watch.
        setParent(nullptr);
        deleteLater();
        for (const auto& action : actions)
            action();
    }

    QWidget* watched_;
    QTimer fallback_;
    std::vector<std::function<void()>> actions_;
};

} // namespace

void onFirstShow(QWidget* watched, std::function<void()> action)
{
    new FirstShowWatcher(watched, std::move(action));
}

void afterFirstPaint(QWidget* watched, std::function<void()> action, std::chrono::milliseconds fallback)
{
    FirstPaintWatcher* watcher = FirstPaintWatcher::of(watched);
    if (!watcher)
        watcher = new FirstPaintWatcher(watched, fallback);
    watcher->add(std::move(action));
}

} // namespace gui
