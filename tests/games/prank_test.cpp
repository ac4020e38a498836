// The show-off prank as the host plays it on the prank panel: the mock login
// with its notices, the three modes, the amount box's limit, and the fake
// top-up notice shown with the typed amount and a sound.
#include "games/prankpanel.h"
#include "gui/controls.h"
#include "support/mainform.h"
#include "support/modal.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// The top-up notices open now, oldest first.
QList<TopUpNotice*> notices()
{
    // Hidden notices are included, which lets tests see a notice that was loaded but is not
    // showing.
    QList<TopUpNotice*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* notice = dynamic_cast<TopUpNotice*>(window))
            found << notice;
    return found;
}

// The advanced notice's 透明标签1 sits at x 357 and the junior one's at 350, so the label's x tells
// the two apart.
bool isAdvanced(TopUpNotice* notice)
{
    return notice->form().透明标签1->x() == 357;
}

QString amountOf(TopUpNotice* notice)
{
    // The notice's amount is what 透明标签3 shows.
    return gui::shownText(notice->form().透明标签3);
}

// The prank panel's controls, found by name.
struct Controls {
    // ui() builds this again on each call, so the pointers always come from the current panel.
    explicit Controls(const QWidget& panel)
        : 按钮29(support::control<QPushButton>(&panel, "按钮29"))
        , 按钮30(support::control<QPushButton>(&panel, "按钮30"))
        , 编辑框17(support::control<QLineEdit>(&panel, "编辑框17"))
        , 编辑框18(support::control<QLineEdit>(&panel, "编辑框18"))
        , 编辑框19(support::control<QLineEdit>(&panel, "编辑框19"))
        , 图片框2(support::control<QLabel>(&panel, "图片框2"))
    {
    }
    QPushButton *按钮29, *按钮30;
    QLineEdit *编辑框17, *编辑框18, *编辑框19;
    QLabel* 图片框2;
};

} // namespace

class PrankTest : public QObject {
    Q_OBJECT

    // The main window's stand-in, with the panel as its child.
    std::unique_ptr<QWidget> window;
    // The panel is a child of window, so window.reset() in cleanup deletes it.
    PrankPanel* prank = nullptr;
    // Counts calls of the sound callback given to the panel in init.
    int sounds = 0;
    // URLs that reach openUrl through the https handler set in init.
    QList<QUrl> opened;

    Controls ui() const { return Controls(*prank); }
    QRadioButton* radio(const QString& name) { return support::control<QRadioButton>(prank, name); }

    // Clicks "开启装逼模式" with the radio named mode selected (none for ""),
    // closes every notice it opens with "确定" and returns their texts.
    QStringList startMode(const QString& mode)
    {
        // An empty mode name leaves the radio buttons as they are.
        if (!mode.isEmpty())
            radio(mode)->setChecked(true);
        support::AnswerModals answers;
        ui().按钮29->click();
        QStringList texts;
        // Only the first line of each modal's text is kept; that line is the message the tests
        // compare.
        for (const support::ShownModal& shown : answers.shown())
            texts << shown.texts.split('\n').first();
        return texts;
    }

    void typeAmount(const QString& amount)
    {
        // The box is cleared and then typed into key by key, so its length limit applies as it
        // would for a user.
        ui().编辑框19->selectAll();
        ui().编辑框19->del();
        QTest::keyClicks(ui().编辑框19, amount);
    }

private slots:
    // Must be a slot, because setUrlHandler calls it by name.
    void openUrl(const QUrl& url) { opened << url; }

    void init()
    {
        // A fresh 269 × 418 window and panel for each test.
        window = std::make_unique<QWidget>();
        window->resize(269, 418);
        sounds = 0;
        // The sound counter is reset before the panel is built, so the test counts every call.
        prank = new PrankPanel(*window, [this] { ++sounds; });
        window->show();
        prank->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        opened.clear();
        // Routes https URLs opened through QDesktopServices to openUrl, so no browser starts.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    }
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // Notices are top-level windows with no parent, so they are deleted here. The panel goes
        // with the window.
        qDeleteAll(notices());
        window.reset();
    }

    void photoLoadsWithThePanel()
    {
        // The 300 × 300 picture is scaled into the 148 × 148 label.
        QCOMPARE(ui().图片框2->pixmap().size(), QSize(300, 300));
        QVERIFY(ui().图片框2->hasScaledContents());
        QCOMPARE(ui().图片框2->size(), QSize(148, 148));
    }

    void untouchedLoginStartsAtOnce()
    {
        // With the login left as it is, the junior start shows no modal. It hides the photo and
        // loads one junior notice without showing it.
        QCOMPARE(startMode(QStringLiteral("单选框5")), QStringList());
        QVERIFY(!ui().图片框2->isVisible());
        QCOMPARE(notices().size(), 1);
        QVERIFY(!isAdvanced(notices().front()));
        QVERIFY(!notices().front()->isVisible());
        // The junior start limits the box to two characters, so "123" stops at "12". No sound
        // plays, because nothing was topped up.
        QTest::keyClicks(ui().编辑框19, QStringLiteral("123"));
        QCOMPARE(ui().编辑框19->text(), QStringLiteral("12"));
        QCOMPARE(sounds, 0);
    }

    // Starts that end in a notice change nothing else: the photo stays, the
    // amount box takes any length, no top-up notice opens.
    void startsEndingInANotice_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("shown");
        const QString empty = QStringLiteral("帐号或密码不能为空");
        const QString failed = QStringLiteral("帐号或密码错误");
        // An empty field shows the empty-field notice and then the failed-login notice.
        QTest::newRow("empty password") << "5172946" << "" << "单选框5" << QStringList{empty, failed};
        QTest::newRow("empty account") << "" << "584720" << "单选框6" << QStringList{empty, failed};
        // A one-digit change in the password fails.
        QTest::newRow("wrong password") << "5172946" << "584721" << "单选框5" << QStringList{failed};
        // The account must match exactly, so a trailing space fails even with the right password.
        QTest::newRow("account with a trailing space") << "5172946 " << "584720" << "单选框6" << QStringList{failed};
        QTest::newRow("ultimate mode") << "5172946" << "584720" << "单选框7"
                                       << QStringList{QStringLiteral("骚年，装逼无边 回头是岸！")};
        // With no mode chosen, the login is right and only the mode notice shows.
        QTest::newRow("no mode") << "5172946" << "584720" << "" << QStringList{QStringLiteral("请选择装逼模式")};
    }
    void startsEndingInANotice()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, mode);
        QFETCH(QStringList, shown);
        ui().编辑框17->setText(account);
        ui().编辑框18->setText(password);
        ui().编辑框19->setFocus();
        QCOMPARE(startMode(mode), shown);
        // After an empty-field notice, focus returns to the account box. QTRY waits in case focus
        // moves after the loop ends.
        if (shown.size() == 2)
            QTRY_COMPARE(window->focusWidget(), ui().编辑框17);
        QVERIFY(ui().图片框2->isVisible());
        QVERIFY(notices().isEmpty());
        // No start succeeded, so no limit applies and all five digits stay.
        QTest::keyClicks(ui().编辑框19, QStringLiteral("12345"));
        QCOMPARE(ui().编辑框19->text(), QStringLiteral("12345"));
    }

    void enterMovesOnThenStarts()
    {
        radio(QStringLiteral("单选框6"))->setChecked(true);
        ui().编辑框17->setFocus();
        // Return in the account box moves focus to the password box.
        QTest::keyClick(ui().编辑框17, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui().编辑框18);
        // Enter in the password box starts the mode, here the advanced one.
        QTest::keyClick(ui().编辑框18, Qt::Key_Enter);
        QCOMPARE(notices().size(), 1);
        QVERIFY(isAdvanced(notices().front()));
        QVERIFY(!ui().图片框2->isVisible());
    }

    void topUpShowsAmountAndSound()
    {
        startMode(QStringLiteral("单选框5"));
        typeAmount(QStringLiteral("88"));
        ui().按钮30->click();
        QCOMPARE(notices().size(), 1);
        TopUpNotice* notice = notices().front();
        QVERIFY(notice->isVisible());
        QCOMPARE(amountOf(notice), QStringLiteral("88"));
        QCOMPARE(sounds, 1);
        const QRect screen = notice->screen()->geometry(); // borderless: its outer size is 440 × 299
        // The notice is centred on the screen it is on, using its outer size.
        QCOMPARE(notice->pos(), QPoint(screen.x() + (screen.width() - 440) / 2, screen.y() + (screen.height() - 299) / 2));

        // A second top-up reuses the moved notice: it updates the amount and plays a sound, but
        // does not centre it again.
        notice->move(20, 30); // dragged by the host
        typeAmount(QStringLiteral("66"));
        ui().按钮30->click();
        QCOMPARE(notices(), QList<TopUpNotice*>{notice});
        QCOMPARE(amountOf(notice), QStringLiteral("66"));
        QCOMPARE(notice->pos(), QPoint(20, 30));
        QCOMPARE(sounds, 2);
    }

    void advancedNoticeMovesTheLinkRight()
    {
        startMode(QStringLiteral("单选框5"));
        startMode(QStringLiteral("单选框6"));
        QCOMPARE(notices().size(), 2);
        // Which notice comes first is not relied on, so the junior one is picked by its label's x.
        const bool firstIsJunior = !isAdvanced(notices()[0]);
        const Ui::TopUpNotice& junior = notices()[firstIsJunior ? 0 : 1]->form();
        const Ui::TopUpNotice& advanced = notices()[firstIsJunior ? 1 : 0]->form();
        // The advanced notice moves 透明标签1 and 透明标签2 seven pixels right, and 图形按钮1 seven right and
        // one down. The amount and the two top-right buttons stay where they are.
        QCOMPARE(junior.透明标签3->geometry(), QRect(328, 112, 30, 16));
        QCOMPARE(advanced.透明标签3->geometry(), junior.透明标签3->geometry());
        QCOMPARE(junior.透明标签1->geometry(), QRect(350, 113, 35, 18));
        QCOMPARE(advanced.透明标签1->geometry(), QRect(357, 113, 35, 18));
        QCOMPARE(junior.透明标签2->geometry(), QRect(381, 113, 48, 16));
        QCOMPARE(advanced.透明标签2->geometry(), QRect(388, 113, 48, 16));
        QCOMPARE(junior.图形按钮1->geometry(), QRect(379, 110, 55, 20));
        QCOMPARE(advanced.图形按钮1->geometry(), QRect(386, 111, 55, 20));
        for (const Ui::TopUpNotice* form : {&junior, &advanced}) {
            QCOMPARE(form->超级按钮2->geometry(), QRect(385, 0, 27, 30));
            QCOMPARE(form->超级按钮1->geometry(), QRect(413, 0, 27, 30));
        }
    }

    // A new limit stops typing but keeps what the box holds.
    void smallerLimitKeepsTheAmount()
    {
        // The advanced start allows three characters, so "8888" becomes "888".
        startMode(QStringLiteral("单选框6"));
        typeAmount(QStringLiteral("8888"));
        QCOMPARE(ui().编辑框19->text(), QStringLiteral("888"));
        // The junior start's limit of two blocks the "9" but keeps the three characters already in
        // the box, and they are shown in full.
        startMode(QStringLiteral("单选框5"));
        QTest::keyClicks(ui().编辑框19, QStringLiteral("9"));
        QCOMPARE(ui().编辑框19->text(), QStringLiteral("888"));
        ui().按钮30->click();
        TopUpNotice* junior = isAdvanced(notices()[0]) ? notices()[1] : notices()[0];
        QVERIFY(junior->isVisible());
        QCOMPARE(amountOf(junior), QStringLiteral("888"));
    }

    // The top-up opens the chosen mode's notice first where it is not open.
    void topUpWhereTheNoticeIsNotOpen_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("closed by its glyph") << "glyph";
        QTest::newRow("closed by Esc") << "esc";
        QTest::newRow("the other mode chosen after the start") << "switched";
        QTest::newRow("no mode start yet") << "none";
    }
    // Each row ends with no advanced notice showing. A top-up with 单选框6 checked must then open
    // one, show "52" and play one sound.
    void topUpWhereTheNoticeIsNotOpen()
    {
        QFETCH(QString, closing);
        if (closing == "glyph" || closing == "esc") {
            startMode(QStringLiteral("单选框6"));
            ui().按钮30->click();
            TopUpNotice* shown = notices().front();
            if (closing == "glyph")
                QTest::mouseClick(shown->form().超级按钮1, Qt::LeftButton);
            else
                QTest::keyClick(shown, Qt::Key_Escape);
            // QTRY waits, because closing may delete the notice later.
            QTRY_VERIFY(notices().isEmpty());
        } else if (closing == "switched") {
            startMode(QStringLiteral("单选框5"));
            // The junior start loads only the junior notice; 单选框6 is checked only afterwards.
            radio(QStringLiteral("单选框6"))->setChecked(true);
        } else {
            radio(QStringLiteral("单选框6"))->setChecked(true);
        }
        const int soundsBefore = sounds;
        typeAmount(QStringLiteral("52"));
        ui().按钮30->click();
        QList<TopUpNotice*> advanced;
        for (TopUpNotice* notice : notices())
            if (isAdvanced(notice))
                advanced << notice;
        QCOMPARE(advanced.size(), 1);
        QVERIFY(advanced.front()->isVisible());
        QCOMPARE(amountOf(advanced.front()), QStringLiteral("52"));
        QCOMPARE(sounds, soundsBefore + 1);
    }

    void topUpWithoutAFakeMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("none selected") << "";
        QTest::newRow("ultimate") << "单选框7";
    }
    void topUpWithoutAFakeMode()
    {
        QFETCH(QString, mode);
        startMode(QStringLiteral("单选框5"));
        // Exclusivity is switched off for a moment, because a checked auto-exclusive radio button
        // cannot be unchecked directly.
        radio(QStringLiteral("单选框5"))->setAutoExclusive(false);
        radio(QStringLiteral("单选框5"))->setChecked(false);
        radio(QStringLiteral("单选框5"))->setAutoExclusive(true);
        if (!mode.isEmpty())
            radio(mode)->setChecked(true);
        typeAmount(QStringLiteral("10"));
        ui().按钮30->click();
        // Only the junior notice from the start exists. It stays hidden with an empty amount, and
        // no sound plays.
        QCOMPARE(notices().size(), 1);
        QVERIFY(!notices().front()->isVisible());
        QCOMPARE(amountOf(notices().front()), QString());
        QCOMPARE(sounds, 0);
    }

    // Minimised to the taskbar and restored, or loaded again by a mode start:
    // the same notice with the same amount.
    void openNoticeKeepsItsAmount()
    {
        startMode(QStringLiteral("单选框5"));
        typeAmount(QStringLiteral("77"));
        ui().按钮30->click();
        TopUpNotice* notice = notices().front();
        // 超级按钮2 minimises the notice; restoring it keeps the amount.
        QTest::mouseClick(notice->form().超级按钮2, Qt::LeftButton);
        QVERIFY(notice->isMinimized());
        notice->showNormal();
        QVERIFY(!notice->isMinimized());
        QCOMPARE(amountOf(notice), QStringLiteral("77"));

        // A new start with the same mode hides the same notice but keeps its amount until the next
        // top-up.
        startMode(QStringLiteral("单选框5"));
        QCOMPARE(notices(), QList<TopUpNotice*>{notice});
        QVERIFY(!notice->isVisible());
        QCOMPARE(amountOf(notice), QStringLiteral("77"));
        typeAmount(QStringLiteral("78"));
        ui().按钮30->click();
        QVERIFY(notice->isVisible());
        QCOMPARE(amountOf(notice), QStringLiteral("78"));
    }

    void noticeLooksLikeAnotherProgram()
    {
        startMode(QStringLiteral("单选框5"));
        ui().按钮30->click();
        TopUpNotice* notice = notices().front();
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        QCOMPARE(notice->windowTitle(), QStringLiteral("温馨提示"));
        QVERIFY(!notice->parentWidget());
        QCOMPARE(notice->minimumSize(), QSize(440, 299));
        QCOMPARE(notice->maximumSize(), QSize(440, 299));
        QVERIFY(notice->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(notice->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Never the program's last window: closing it with the main window in
        // the tray must not end the program.
        QVERIFY(!notice->testAttribute(Qt::WA_QuitOnClose));
        const QImage icon(QStringLiteral(":/prank/notice_icon.png"));
        // The window icon is converted to the resource image's format, so both images share one
        // pixel format before comparing.
        QCOMPARE(notice->windowIcon().pixmap(64).toImage().convertToFormat(icon.format()), icon);
        QCOMPARE(notice->form().透明标签3->font().pixelSize(), 15);
        QVERIFY(notice->form().透明标签3->font().bold());
        QCOMPARE(notice->form().透明标签1->font().pixelSize(), 12);
        QCOMPARE(gui::shownText(notice->form().透明标签1), QStringLiteral("Q币，"));
        QCOMPARE(gui::shownText(notice->form().透明标签2), QStringLiteral("查询余额"));

        // The background unscaled from the corner, seen around the controls.
        const QImage picture = QImage(QStringLiteral(":/prank/topup_notice.png")).convertToFormat(QImage::Format_RGB32);
        const QImage shown = notice->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // These points lie away from the controls, so they must match the picture pixel for pixel,
        // unscaled from the top-left corner.
        for (const QPoint at : {QPoint(5, 40), QPoint(200, 150), QPoint(400, 250), QPoint(300, 100)})
            QCOMPARE(shown.pixel(at), picture.pixel(at));

        // The link button opens its address through QDesktopServices, which the handler records.
        QTest::mouseClick(notice->form().图形按钮1, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://vip.example.com/"))});

        // A press on the amount drags the whole notice.
        const QPoint before = notice->pos();
        // Pressing at (5, 5) and moving to (25, 15) drags by (20, 10), and the whole notice must
        // move by the same. QTRY allows for a late move.
        QTest::mousePress(notice->form().透明标签3, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(notice->form().透明标签3, QPoint(25, 15));
        QTest::mouseRelease(notice->form().透明标签3, Qt::LeftButton, {}, QPoint(25, 15));
        QTRY_COMPARE(notice->pos(), before + QPoint(20, 10));
    }

    void badInput()
    {
        // 1 << 20 is 1,048,576 nines.
        const QString megabyte(1 << 20, QLatin1Char('9'));
        QApplication::clipboard()->setText(megabyte);
        // Pasted before any mode start: no limit yet, all of it is kept and shown.
        ui().编辑框19->setFocus();
        ui().编辑框19->paste();
        QCOMPARE(ui().编辑框19->text().size(), megabyte.size());
        // The top-up after the start shows the whole megabyte, because the limit does not cut text
        // that is already in the box.
        startMode(QStringLiteral("单选框5"));
        ui().按钮30->click();
        QCOMPARE(amountOf(notices().front()).size(), megabyte.size());
        // After a mode start a paste is cut to the limit; letters are an amount too.
        typeAmount(QString());
        // After the junior start, a paste is cut to the two-character limit.
        ui().编辑框19->paste();
        QCOMPARE(ui().编辑框19->text(), QStringLiteral("99"));
        typeAmount(QStringLiteral("ab"));
        // Fifty clicks reuse one notice. Each click plays a sound, giving 51 with the earlier
        // top-up.
        for (int click = 0; click < 50; ++click)
            ui().按钮30->click();
        QCOMPARE(notices().size(), 1);
        QCOMPARE(amountOf(notices().front()), QStringLiteral("ab"));
        QCOMPARE(sounds, 51);
        // A megabyte account is a failed login like any other.
        ui().编辑框17->selectAll();
        // The paste replaces the selected account with the megabyte of nines.
        ui().编辑框17->paste();
        QCOMPARE(startMode(QStringLiteral("单选框5")), QStringList{QStringLiteral("帐号或密码错误")});
    }
};

QTEST_MAIN(PrankTest)
#include "prank_test.moc"
