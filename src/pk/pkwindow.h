#pragma once
// The host's PK window: small, always on top, beside the main window. The
// time left in large figures (red in the last 10 seconds), the length typed
// or picked (3, 5 or 10 minutes), "开始" / "暂停" / "继续" on one button and
// "结束本轮", the result once the round ends, and the two options (a short
// sound, off by default; "结束后锁定加分", off by default). It only shows the
// match and hands the host's clicks to it.
#include <QWidget>

class PkMatch;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class PkWindow : public QWidget {
public:
    // match outlives the window.
    PkWindow(PkMatch& match, QWidget* parent = nullptr);

    QCheckBox& soundOption() { return *sound_; }
    QCheckBox& lockOption() { return *lock_; }
    // Shows the window next to beside (to its right, or its left where the
    // screen ends) and raises it.
    void showBeside(const QWidget& beside);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setupControls();
    // The match's state into the controls.
    void showMatch();
    void lengthChosen();
    void startOrPauseClicked();

    PkMatch& match_;
    QLabel* clock_;
    QComboBox* length_;
    QPushButton* startPause_;
    QPushButton* end_;
    QLabel* message_;
    QCheckBox* sound_;
    QCheckBox* lock_;
};
