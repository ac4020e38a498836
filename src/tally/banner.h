#pragma once
// The loudspeaker banner: a message that enters at the right end of the strip
// and moves left as each tick of 时钟4 cuts two bytes off the front of a text
// that starts with a lead-in of spaces.
#include "gui/restingbeat.h"

#include <QObject>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The banner's change announcement, a QObject of its own because the banner's
// handlers carry names moc cannot read. Any number may listen.
class BannerNotifier : public QObject {
    Q_OBJECT
signals:
    // After every push and clear.
    void changed();
};

class Banner {
public:
    // The strip's label 标签1, the input 编辑框11 and its push button 按钮16.
    Banner(QLabel& 标签1, QLineEdit& 编辑框11, QPushButton& 按钮16, QTimer& 时钟4);

    // Replaces whatever scrolls with message behind a fresh lead-in and
    // empties the input 编辑框11, as the host's push does. The prize draw's call.
    void push(std::string message);
    // The same push of a message that did not come through 编辑框11, which
    // keeps whatever the host is typing there (the PK result, other programs).
    void announce(std::string message);

    // Ends whatever scrolls at once (the tally's reset).
    void clear();

    // Pushes the message in 编辑框11.
    void 按钮16_clicked();
    void 时钟4_tick();

    // The message of the last push, without its lead-in; empty after a clear.
    const std::string& message() const { return message_; }
    BannerNotifier& notifier() { return notifier_; }

    // The caption as the last tick read it, before cutting.
    const std::string& lastRead() const { return text_; }

    // Spaces in front of every message.
    static constexpr int leadIn = 369;

private:
    // Puts the label so that the text after the lead-in starts exactly at the
    // right end of the visible strip, whatever the width of a space. Done at
    // the first push, not at start: measuring loads the banner's font, which
    // an empty banner does not need.
    void placeLabel();
    void show(const std::string& message);

    bool placed_ = false;
    QLabel& 标签1_;
    QLineEdit& 编辑框11_;
    std::string text_;
    std::string message_;
    gui::RestingBeat beat_;
    BannerNotifier notifier_;
};
