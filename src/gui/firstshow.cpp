#include "gui/firstshow.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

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

} // namespace

void onFirstShow(QWidget* watched, std::function<void()> action)
{
    new FirstShowWatcher(watched, std::move(action));
}

} // namespace gui
