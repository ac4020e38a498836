#include "games/popups.h"

#include "gui/controls.h"
#include "gui/fittext.h"
#include "gui/look.h"
#include "gui/popup.h"
#include "ui_guessrules.h"
#include "ui_notice.h"
#include "ui_restartconfirm.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <string_view>

namespace games {

namespace {

// A popup built from its form, fixed to the form's size. The window font is
// the Windows dialog font, SimSun 12 pixels, for which the forms' places are
// made, in the face the main window has.
template <class Form>
class Popup : public QWidget {
public:
    explicit Popup(gui::PopupStyle style = {})
    {
        setFont(gui::songFont(12));
        form.setupUi(this);
        gui::setupPopup(this, size(), style);
    }
    Form form;
};

// Notice texts: bold, 13 pixels high.
void setNoticeFont(QLabel* label)
{
    label->setFont(gui::songFont(13, true));
}

// The answer is the one number the room waits for: as large as the label
// holds it.
constexpr int answerPixels = 40;

// The texts break their lines with CR LF, which a form cannot carry.
void breakLinesWithCrLf(QLabel* label)
{
    gui::setText(label, gui::encode(label->text().replace(u'\n', QStringLiteral("\r\n"))));
}

struct NoticeDesign {
    std::u16string_view caption;
    std::u16string_view text;
    bool besideMainWindow;
};

NoticeDesign design(Notice notice)
{
    switch (notice) {
    case Notice::NoLevel: return {u"温馨提示", u"一个都不选怎么玩呀", true};
    case Notice::CorrectGuess: return {u"温馨提示", u"恭喜你，猜对啦！", true};
    case Notice::FailedGuess: return {u"温馨提示", u"很遗憾，您没有猜中！", true};
    case Notice::LoginFailed: return {u"登录失败", u"帐号或密码错误", false};
    case Notice::ChooseMode: return {u"提示", u"请选择装逼模式", false};
    case Notice::UltimateMode: return {u"莫装逼", u"骚年，装逼无边 回头是岸！", false};
    case Notice::EmptyLogin: return {u"登录失败", u"帐号或密码不能为空", false};
    }
    return {u"", u"", false};
}

// The games' popup that is open, if any: a second one never opens over it.
QPointer<QWidget> openPopup;

// Runs created, shows the popup modal and returns once it is destroyed. With
// another of the games' popups still open, the new one is discarded unseen
// (created never runs) and the open one comes to the front.
void openAlone(QWidget* popup, const std::function<void()>& created)
{
    if (openPopup) {
        delete popup;
        openPopup->raise();
        openPopup->activateWindow();
        return;
    }
    openPopup = popup;
    created();
    gui::openModal(popup);
}

using NoticeWindow = Popup<Ui::NoticeWindow>;

NoticeWindow* newNotice(std::u16string_view caption, std::u16string_view text)
{
    auto* window = new NoticeWindow;
    gui::setText(window, gui::bytes(caption));
    gui::setText(window->form.标签1, gui::bytes(text));
    setNoticeFont(window->form.标签1);
    return window;
}

} // namespace

void openNotice(Notice notice, const QWidget& mainWindow)
{
    const NoticeDesign d = design(notice);
    NoticeWindow* window = newNotice(d.caption, d.text);
    QObject::connect(window->form.按钮1, &QPushButton::clicked, window, &QWidget::close);
    openAlone(window, [&] {
        if (d.besideMainWindow)
            gui::placeBesideMainWindow(window, mainWindow);
    });
}

void openPrizeWindow(const QWidget& mainWindow, const std::function<void(QWidget& window, QLabel& 标签1)>& created)
{
    NoticeWindow* window = newNotice(u"中奖啦", u"标签");
    window->form.标签1->setWordWrap(true);
    QObject::connect(window->form.按钮1, &QPushButton::clicked, window, &QWidget::close);
    openAlone(window, [&] {
        gui::placeBesideMainWindow(window, mainWindow);
        created(*window, *window->form.标签1);
    });
}

void openAnswerWindow(const QWidget& mainWindow, const std::function<void(QLabel& 标签1)>& created)
{
    NoticeWindow* window = newNotice(u"正确随机数", u"");
    QObject::connect(window->form.按钮1, &QPushButton::clicked, window, &QWidget::close);
    openAlone(window, [&] {
        gui::placeBesideMainWindow(window, mainWindow);
        created(*window->form.标签1);
        gui::growToFit(window->form.标签1, gui::songFont(answerPixels, true));
    });
}

void openRestartConfirm(const QWidget& mainWindow, const std::function<void()>& confirmed)
{
    auto* window = new Popup<Ui::RestartConfirmWindow>;
    setNoticeFont(window->form.标签1);
    breakLinesWithCrLf(window->form.标签1);
    QObject::connect(window->form.按钮1, &QPushButton::clicked, window, [window, confirmed] {
        confirmed();
        window->close();
    });
    QObject::connect(window->form.按钮2, &QPushButton::clicked, window, &QWidget::close);
    openAlone(window, [&] { gui::placeBesideMainWindow(window, mainWindow); });
}

void openGuessLimitWindow(const std::function<void(QWidget& window, Ui::GuessLimitWindow& form)>& created)
{
    auto* window = new Popup<Ui::GuessLimitWindow>(gui::PopupStyle{gui::Frame::Bordered, false});
    openAlone(window, [&] { created(*window, window->form); });
}

void openGuessRules()
{
    auto* window = new Popup<Ui::GuessRulesWindow>;
    setNoticeFont(window->form.标签1);
    breakLinesWithCrLf(window->form.标签1);
    QObject::connect(window->form.按钮1, &QPushButton::clicked, window, &QWidget::close);
    openAlone(window, [] {});
}

} // namespace games
