// The main window as built at start: places, texts and looks of the controls,
// the overlay panels' stacking, and what the creation handler sets up.
#include "gui/controls.h"
#include "app/mainwindow.h"
#include "gui/look.h"
#include "gui/program.h"
#include "support/mainform.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QImage>
#include <QTextEdit>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// Each test function, and each data row, gets a window built by init and deleted by cleanup, while
// catGame_ and random_ stay the same for every window the fixture builds.
class MainWindowTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;
    // Owned by the fixture: made in init, deleted in cleanup, so no test sees another's changes to
    // the controls.
    MainWindow* window_ = nullptr;

    // The frame line as the box draws it (its children left out): the first
    // and last rows and columns that are not the box's background, looked for
    // right of the caption and across the middle.
    static QRect drawnFrame(QGroupBox* box)
    {
        // RGB32 is opaque, so comparing pixels with == compares colours only.
        QImage picture(box->size(), QImage::Format_RGB32);
        // Only DrawWindowBackground is passed, without DrawChildren, so the box and its frame are
        // painted but none of its child controls are.
        box->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const int w = picture.width();
        const int h = picture.height();
        // The centre pixel is taken as the background, so the frame line must not pass through the
        // box's middle.
        const QRgb ground = picture.pixel(w / 2, h / 2);
        int top = 0, bottom = h - 1, left = 0, right = w - 1;
        // The top row is looked for near the right edge, at w - 4, so the caption's glyphs at the
        // left do not stop the scan. Each scan stops at the halfway mark, so a box with no visible
        // line yields a rectangle reaching its middle.
        while (top < h / 2 && picture.pixel(w - 4, top) == ground)
            ++top;
        while (bottom > h / 2 && picture.pixel(w / 2, bottom) == ground)
            --bottom;
        while (left < w / 2 && picture.pixel(left, h / 2) == ground)
            ++left;
        while (right > w / 2 && picture.pixel(right, h / 2) == ground)
            --right;
        // A QRect built from two points includes both corners: left 2 and right 262 give a width
        // of 261.
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // Finds a control of window_ by its object name through support::control, cast to T, which is
    // QWidget unless given.
    template <class T = QWidget>
    T* control(const QString& name)
    {
        return support::control<T>(window_, name);
    }

private slots:
    // The look main() gives the program: its style and UI font.
    void initTestCase()
    {
        // Runs once before all tests. The heart picture given here is what windowFrame and
        // pictures later find as the window icon.
        gui::applyProgramLook(QIcon(QStringLiteral(":/pictures/heart.png")));
    }
    void init()
    {
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        // The overlay panels are built for every test, so rows for the 选择夹 pages and 分组框19 find
        // their controls.
        window_->buildPanels();
    }
    void cleanup()
    {
        delete window_;
    }

    void windowFrame()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Vorlix - 至尊版"));
        // Minimum and maximum sizes are equal, so the window cannot be resized; together with the
        // missing maximise hint, it keeps one size.
        QCOMPARE(window_->minimumSize(), QSize(269, 418));
        QCOMPARE(window_->maximumSize(), QSize(269, 418));
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window_->windowIcon().isNull());
        // value(0) gives an invalid QSize when the icon has no sizes, so an empty icon fails the
        // comparison instead of indexing past the list.
        QCOMPARE(window_->windowIcon().availableSizes().value(0), QSize(64, 64));
    }

    void centredOnScreen()
    {
        // availableGeometry leaves out the screen's panels, and frameGeometry includes the title
        // bar, so both centres are of what is really seen.
        const QRect screen = window_->screen()->availableGeometry();
        const QPoint offset = window_->frameGeometry().center() - screen.center();
        // The window manager's decorations may shift the window. A Manhattan length of 40 lets,
        // for example, an offset of (25, 15) pass, while (30, 15), which sums to 45, fails.
        QVERIFY2(offset.manhattanLength() <= 40,
                 qPrintable(QStringLiteral("window centre off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    // Places are relative to the named container, which may be a grand-parent
    // (the settings panel's pages span the whole tab control).
    void placesAndTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        const QString window = QStringLiteral("MainWindow");
        // Each row's tag doubles as the control's object name, so tags must be unique and must
        // match the names exactly.
        auto row = [](const char* tag, const QString& container, QRect geometry, const QString& text) {
            QTest::newRow(tag) << QString::fromUtf8(tag) << container << geometry << text;
        };
        // A negative y places the strip 3 pixels above the window's top edge, as the form has it.
        row("分组框10", window, {3, -3, 265, 35}, {});
        row("分组框12", "分组框10", {0, 0, 35, 35}, {});
        row("图片框1", "分组框12", {4, 7, 25, 25}, {});
        row("分组框1", window, {3, 32, 85, 45}, "棒棒糖队");
        row("编辑框1", "分组框1", {2, 15, 80, 28}, {});
        row("分组框7", window, {96, 32, 80, 45}, "相差");
        row("编辑框7", "分组框7", {1, 15, 77, 28}, {});
        row("分组框2", window, {183, 32, 85, 45}, "小黄鸭队");
        row("编辑框2", "分组框2", {2, 15, 80, 28}, {});
        row("分组框3", window, {3, 77, 85, 125}, " 队 员 ");
        row("编辑框5", "分组框3", {3, 18, 80, 105}, {});
        row("分组框4", window, {183, 77, 85, 125}, " 队 员 ");
        row("编辑框6", "分组框4", {2, 18, 80, 105}, {});
        row("按钮18", window, {106, 90, 60, 25}, "猫眼快照");
        row("按钮1", window, {106, 169, 60, 25}, "重新开始");
        row("分组框11", window, {96, 77, 80, 125}, {});
        row("按钮19", "分组框11", {10, 53, 60, 25}, "点击抽奖");
        row("分组框8", window, {3, 205, 265, 50}, "加棒棒糖");
        row("按钮2", "分组框8", {6, 15, 25, 25}, "10");
        row("按钮3", "分组框8", {38, 15, 25, 25}, "33");
        row("按钮4", "分组框8", {70, 15, 25, 25}, "66");
        row("按钮5", "分组框8", {102, 15, 26, 25}, "199");
        row("按钮6", "分组框8", {135, 15, 26, 25}, "521");
        row("按钮7", "分组框8", {168, 15, 32, 25}, "1314");
        row("编辑框8", "分组框8", {207, 15, 25, 25}, {});
        row("按钮8", "分组框8", {238, 15, 25, 25}, "+");
        row("分组框9", window, {3, 261, 265, 50}, "加小黄鸭");
        row("按钮9", "分组框9", {6, 15, 25, 25}, "10");
        row("按钮12", "分组框9", {102, 15, 26, 25}, "199");
        row("按钮14", "分组框9", {168, 15, 32, 25}, "1314");
        row("编辑框9", "分组框9", {207, 15, 25, 25}, {});
        row("按钮15", "分组框9", {238, 15, 25, 25}, "+");
        row("编辑框11", window, {3, 321, 200, 25}, {});
        row("按钮16", window, {208, 321, 60, 25}, "小喇叭");
        row("编辑框12", window, {3, 355, 90, 25}, " 队 员 ");
        row("编辑框13", window, {113, 355, 90, 25}, " 队 员 ");
        row("按钮17", window, {208, 355, 60, 25}, "设置队伍");
        row("编辑框10", window, {3, 389, 150, 25}, "小键盘 - 微型计算器");
        row("编辑框14", window, {152, 389, 50, 25}, "*");
        row("按钮20", window, {208, 388, 60, 25}, "更多设置");

        // The five overlay panels sit in the window itself and overlap the main controls;
        // panelsHiddenAndStacked checks their order.
        row("分组框19", window, {0, 0, 270, 205}, {});
        row("选择夹4", window, {1, 2, 270, 200}, {});
        row("选择夹3", window, {2, 0, 270, 200}, {});
        row("选择夹2", window, {2, -3, 270, 205}, {});
        row("选择夹1", window, {2, 32, 270, 170}, {});

        // Controls on different pages of 选择夹1 share coordinates (标签3 at 12,40 and 按钮21 at 10,30)
        // because only one page shows at a time.
        row("标签3", "选择夹1", {12, 40, 45, 25}, "色  泽：");
        row("滑块条1", "选择夹1", {53, 40, 200, 25}, {});
        row("标签4", "选择夹1", {12, 75, 45, 25}, "饱和度：");
        row("滑块条3", "选择夹1", {53, 110, 200, 25}, {});
        row("编辑框15", "选择夹1", {12, 31, 242, 112}, {});
        row("分组框14", "选择夹1", {5, 36, 260, 100}, "版权归属");
        row("图形按钮1", "分组框14", {167, 7, 90, 90}, {});
        row("按钮21", "选择夹1", {10, 30, 75, 25}, "数猜游戏");
        row("按钮28", "选择夹1", {97, 30, 75, 25}, "装逼神器");
        row("按钮32", "选择夹1", {185, 30, 75, 25}, "摇 骰 子");
        row("按钮35", "选择夹1", {10, 65, 75, 25}, "围猫游戏");

        // The box reaches 2 pixels left of its panel and is wider than it (280 against 270).
        row("分组框5", "选择夹2", {-2, 0, 280, 30}, {});
        row("单选框1", "选择夹2", {20, 42, 110, 25}, "初级（1-10）");
        row("单选框4", "选择夹2", {20, 125, 200, 25}, "自定义（输入最低数和最高数）");
        row("编辑框4", "选择夹2", {66, 160, 50, 25}, {});
        row("编辑框3", "选择夹2", {175, 160, 50, 25}, {});
        row("按钮24", "选择夹2", {155, 40, 100, 25}, "开始游戏");
        row("按钮22", "选择夹2", {155, 70, 100, 25}, "游戏说明");
        row("按钮23", "选择夹2", {155, 99, 100, 25}, "退出游戏");

        row("标签12", "选择夹3", {5, 15, 88, 21}, "游戏级别：");
        row("编辑框16", "选择夹3", {47, 40, 75, 25}, {});
        row("按钮27", "选择夹3", {127, 40, 45, 25}, "确定");
        row("按钮26", "选择夹3", {174, 40, 45, 25}, "重玩");
        row("按钮25", "选择夹3", {221, 40, 45, 25}, "设置");
        row("超级列表框1", "选择夹3", {1, 69, 265, 127}, {});

        // 分组框15 to 分组框18 have no rows of their own; only their children's places relative to them
        // are checked.
        row("编辑框17", "分组框15", {2, 13, 95, 20}, "5172946");
        row("编辑框18", "分组框16", {2, 13, 95, 20}, "584720");
        row("分组框13", "选择夹4", {0, 0, 120, 200}, {});
        row("单选框5", "分组框17", {3, 10, 70, 20}, "初级装逼");
        row("单选框6", "分组框17", {3, 35, 70, 20}, "高级装逼");
        row("单选框7", "分组框17", {3, 58, 70, 20}, "终极装逼");
        // The line breaks stack the characters vertically in a label only 20 pixels wide.
        row("标签15", "分组框18", {2, 13, 20, 60}, "莫\n\n装\n\n逼");
        row("按钮29", "分组框13", {10, 166, 100, 25}, "开启装逼模式");
        row("图片框2", "选择夹4", {120, 0, 148, 148}, {});
        row("标签16", "选择夹4", {123, 19, 72, 24}, "输入充值数量");
        row("编辑框19", "选择夹4", {200, 16, 60, 27}, {});
        row("按钮30", "选择夹4", {200, 51, 60, 27}, "确定充值");
        row("按钮31", "选择夹4", {143, 166, 100, 25}, "回 头 是 岸");

        row("图片框3", "分组框19", {15, 35, 63, 63}, {});
        row("图片框4", "分组框19", {100, 35, 63, 63}, {});
        row("图片框5", "分组框19", {185, 35, 63, 63}, {});
        row("按钮33", "分组框19", {206, 171, 55, 25}, "开始");
        // 图片框6 covers nearly all of 分组框19 and is itself the container of 按钮34.
        row("图片框6", "分组框19", {3, 8, 265, 195}, {});
        row("按钮34", "图片框6", {5, 163, 55, 25}, "退出");
    }
    void placesAndTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        // Shown so that the settings pages take their final geometry.
        window_->show();
        // The panels start hidden, so 选择夹1 is shown explicitly for its page controls to take their
        // geometry.
        control("选择夹1")->show();
        QWidget* w = control(name);
        // The name "MainWindow" stands for window_ itself instead of a lookup among its children.
        QWidget* box = container == QLatin1String("MainWindow") ? window_ : control(container);
        // isAncestorOf accepts grand-parents, so containers more than one level up pass.
        QVERIFY(box->isAncestorOf(w));
        // mapTo gives the position in the container's coordinates. 按钮19 at (10, 53) inside 分组框11,
        // which is at (96, 77), lies at (106, 130) in the window.
        QCOMPARE(QRect(w->mapTo(box, QPoint(0, 0)), w->size()), geometry);
        QCOMPARE(gui::shownText(w), text);
    }

    void looks()
    {
        auto* total = control<QLineEdit>("编辑框1");
        // pixelSize returns -1 when a font's size was set in points, so this also checks that the
        // size was set in pixels.
        QCOMPARE(total->font().pixelSize(), 24);
        QVERIFY(total->font().bold());
        // The families are compared with whatever gui::songFont gives, so the test follows that
        // helper instead of a fixed family list.
        QCOMPARE(total->font().families(), gui::songFont(24, true).families());
        QCOMPARE(total->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(total->alignment(), Qt::AlignCenter);
        QVERIFY(!total->hasFrame());
        QVERIFY(control<QLineEdit>("编辑框7")->isReadOnly());
        QVERIFY(!control<QLineEdit>("编辑框2")->isReadOnly());
        // The 6-character limit restricts typing only; the edit itself must
        // accept any text the program writes.
        QCOMPARE(total->maxLength(), 32767);

        auto* members = control<QTextEdit>("编辑框6");
        QCOMPARE(members->font().pixelSize(), 15);
        QVERIFY(members->font().bold());
        QCOMPARE(members->palette().color(QPalette::Text), QColor(Qt::red));

        // A group box's WindowText colour is the colour its caption is drawn in.
        QCOMPARE(control("分组框8")->palette().color(QPalette::WindowText), QColor(255, 128, 192));
        QCOMPARE(control("分组框9")->palette().color(QPalette::WindowText), QColor(255, 128, 192));
        QVERIFY(control("分组框7")->font().bold());
        QCOMPARE(control("分组框2")->palette().color(QPalette::WindowText), QColor(Qt::red));

        // The banner moves its label sideways for the installed font; the strip's
        // line and height are the form's.
        QWidget* bannerLine = control("标签1");
        QCOMPARE(bannerLine->parentWidget(), control("分组框10"));
        QCOMPARE(bannerLine->y(), 8);
        QCOMPARE(bannerLine->height(), 25);
        const QFont banner = bannerLine->font();
        QCOMPARE(banner.pixelSize(), 16);
        QVERIFY(banner.bold());
        // contains, not equality: the font may list further families after this one.
        QVERIFY(banner.families().contains("AR PL UKai CN"));

        auto* calc = control<QLineEdit>("编辑框10");
        auto* result = control<QLineEdit>("编辑框14");
        QVERIFY(result->isReadOnly());
        QVERIFY(!calc->isReadOnly());
        for (QLineEdit* field : {calc, result}) {
            QCOMPARE(field->alignment(), Qt::AlignCenter);
            // Rendered colours: the field must really be white on pink.
            const QImage look = field->grab().toImage();
            // The pixel is near the top right, away from the centred text, so it samples the
            // field's background and not a glyph.
            QCOMPARE(look.pixelColor(field->width() - 4, 4), QColor(255, 128, 192));
        }

        auto* password = control<QLineEdit>("编辑框18");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // The stored text 584720 has six characters, so Password echo shows six mask characters.
        QCOMPARE(password->displayText(), QStringLiteral("******"));
    }

    void pictures()
    {
        // Stored at its box's size, as the box would scale it: nothing to
        // decode or scale beyond the pixels shown.
        QCOMPARE(control<QLabel>("图片框1")->pixmap().size(), control<QLabel>("图片框1")->size());
        QVERIFY(control<QLabel>("图片框1")->hasScaledContents());
        // The first frame's pictures are built in as pixels: the same as their files.
        const auto sameAsFile = [](const QPixmap& shown, const QString& file) {
            // Both sides are converted to one format, so the comparison ignores how each image
            // happens to be stored.
            return shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                == QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QVERIFY(sameAsFile(control<QLabel>("图片框1")->pixmap(), QStringLiteral(":/pictures/loudspeaker.png")));
        // pixmap(64) asks for the 64 by 64 size that windowFrame finds as the icon's only size.
        QVERIFY(sameAsFile(window_->windowIcon().pixmap(64), QStringLiteral(":/pictures/heart.png")));
        // The contact page's portrait is decoded when the page first shows.
        auto* portrait = control<QAbstractButton>("图形按钮1");
        window_->show();
        // Opening the settings panel alone must not decode the portrait; the null icon after this
        // click shows that.
        control<QAbstractButton>("按钮20")->click();
        QVERIFY(portrait->icon().isNull());
        // Index 2 is the 联系作者 page, which holds 图形按钮1.
        control<QTabBar>("选择夹1标签")->setCurrentIndex(2);
        QCOMPARE(portrait->icon().availableSizes().value(0), QSize(90, 90));
        QCOMPARE(portrait->iconSize(), QSize(90, 90));
        // So is the guild advert's font, a size no other control has.
        auto* advert = control<QPlainTextEdit>("编辑框15");
        QCOMPARE(advert->font().pixelSize(), 12);
        // Index 1 is the 公会广告 page; the advert's font changes from 12 to 19 pixels only when that
        // page first shows.
        control<QTabBar>("选择夹1标签")->setCurrentIndex(1);
        QCOMPARE(advert->font().pixelSize(), 19);
    }

    void sliders_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("pageStep");
        // The tags are the sliders' object names; sliders() looks each one up through
        // QTest::currentDataTag.
        QTest::newRow("滑块条1") << 0 << 360 << 1;
        QTest::newRow("滑块条2") << 1 << 10 << 5;
        QTest::newRow("滑块条3") << 1 << 10 << 5;
    }
    void sliders()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, pageStep);
        auto* slider = control<QSlider>(QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        // Each slider starts at its minimum: 0 for 滑块条1, 1 for the other two.
        QCOMPARE(slider->value(), minimum);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), pageStep);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(slider->tickInterval(), 1);
    }

    void settingsTabs()
    {
        auto* tabs = control<QTabBar>("选择夹1标签");
        QCOMPARE(tabs->count(), 4);
        const QStringList captions{"皮肤设置", "公会广告", "联系作者", "小游戏"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tabs->tabText(i), captions[i]);
        // Page 0, 皮肤设置, is current at start, which is why 滑块条1 is visible and 按钮21 is not until
        // index 3, 小游戏, is chosen.
        QCOMPARE(tabs->currentIndex(), 0);

        window_->show();
        control("选择夹1")->show();
        QVERIFY(control("滑块条1")->isVisible());
        QVERIFY(!control("按钮21")->isVisible());
        tabs->setCurrentIndex(3);
        QVERIFY(control("按钮21")->isVisible());
        QVERIFY(!control("滑块条1")->isVisible());

        // Every tab is whole inside the window, the last one too.
        for (int i = 0; i < 4; ++i) {
            // tabRect is in the tab bar's coordinates, so its corner is mapped into the window
            // before the whole rectangle is tested; a tab cut off at the right edge fails.
            const QRect tab(tabs->mapTo(window_, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
            QVERIFY2(window_->rect().contains(tab), qPrintable(tabs->tabText(i)));
        }
    }

    // A group box's frame line runs through the middle of its caption; every
    // control placed in the box lies inside the line, none on or across it.
    void childrenInsideGroupBoxFrames()
    {
        window_->show();
        // By design: the banner line runs through its frame, clipped; the
        // speaker's box and the "莫装逼" box share their outer box's frame
        // lines; the credit is a transparent label whose centred text is inside.
        const QStringList throughFrame{"标签1", "分组框12", "分组框18", "透明标签1"};
        QStringList crossing;
        // findChildren searches at every depth, so boxes inside the hidden panels are checked too.
        for (QGroupBox* box : window_->findChildren<QGroupBox*>()) {
            // Shrinking by one pixel on each side makes a child that touches the line itself count
            // as crossing: a frame from (2, 8) to (262, 33) leaves (3, 9) to (261, 32).
            const QRect inside = drawnFrame(box).adjusted(1, 1, -1, -1);
            // Only direct children are compared with a box's frame; deeper controls are checked
            // against the frame of their own box.
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (throughFrame.contains(child->objectName()))
                    continue;
                // geometry() is in the parent's coordinates, the same coordinates the box was
                // rendered in.
                if (!inside.contains(child->geometry()))
                    crossing << child->objectName() + " in " + box->objectName();
            }
        }
        // Every offender is gathered first, so one failure names all crossings.
        QVERIFY2(crossing.isEmpty(), qPrintable(crossing.join(", ")));
    }

    // Numbers the program writes show from their first digit, as a Windows
    // edit box shows them, even when they are too long for the box; the
    // host's own typing keeps the caret, and so the text's end, in view.
    // (The totals shrink their text to fit instead.)
    void overlongTextsShowTheirStart()
    {
        window_->show();
        auto& ui = window_->ui();
        // Key clicks reach the edit only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::mouseClick(ui.编辑框10, Qt::LeftButton);
        QTest::keyClicks(ui.编辑框10, QStringLiteral("3469025"));
        QTest::keyClick(ui.编辑框10, Qt::Key_Asterisk, Qt::ShiftModifier);
        QTest::keyClicks(ui.编辑框10, QStringLiteral("40"));
        // Return makes the calculator compute 3469025 * 40, which is 138761000, and write it to
        // 编辑框14.
        QTest::keyClick(ui.编辑框10, Qt::Key_Return);
        // Pairs of an edit and the number the program writes into it; the loop checks each pair
        // the same way.
        const QList<std::pair<QLineEdit*, QString>> written{{ui.编辑框14, "138761000"}};
        for (const auto& [edit, number] : written) {
            QCOMPARE(edit->text(), number);
            // The number must be wider than the box, or showing its start would prove nothing.
            QVERIFY2(edit->fontMetrics().horizontalAdvance(number) > edit->contentsRect().width(),
                     qPrintable(number + " fits its box"));
            // A line edit scrolls its text as it paints.
            edit->grab();
            const QPoint leftEdge(edit->contentsRect().left() + 1, edit->height() / 2);
            // Position 0 at the left edge means the first digit is what is shown there.
            QCOMPARE(edit->cursorPositionAt(leftEdge), 0);
        }

        const QString typed = QStringLiteral("Welcome to the show, go ducks, go lollipops!");
        QTest::keyClicks(ui.编辑框11, typed);
        // The typed text must overflow the box for the check on its end to mean anything.
        QVERIFY(ui.编辑框11->fontMetrics().horizontalAdvance(typed) > ui.编辑框11->width());
        ui.编辑框11->grab();
        const QPoint rightEdge(ui.编辑框11->contentsRect().right() - 1, ui.编辑框11->height() / 2);
        // A position equal to the text's length at the right edge means the caret, after the last
        // character, is in view.
        QCOMPARE(ui.编辑框11->cursorPositionAt(rightEdge), typed.size());
    }

    void gameControlsAtStart()
    {
        // No difficulty or prank mode is chosen at start.
        for (const char* radio : {"单选框1", "单选框2", "单选框3", "单选框4", "单选框5", "单选框6", "单选框7"})
            QVERIFY2(!control<QAbstractButton>(radio)->isChecked(), radio);
        // The custom range edits stay disabled until a range choice enables them.
        QVERIFY(!control("编辑框4")->isEnabled());
        QVERIFY(!control("编辑框3")->isEnabled());
        auto* list = control<QTreeWidget>("超级列表框1");
        QCOMPARE(list->columnCount(), 2);
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("输入的数字"));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("内容"));
        QCOMPARE(list->columnWidth(0), 75);
        QCOMPARE(list->columnWidth(1), 150);
        QCOMPARE(list->topLevelItemCount(), 0);
    }

    void panelsHiddenAndStacked()
    {
        window_->show();
        // Listed from the topmost panel down; each starts hidden and is shown here.
        const QStringList topDown{"分组框19", "选择夹4", "选择夹3", "选择夹2", "选择夹1"};
        for (const QString& name : topDown) {
            QVERIFY2(!control(name)->isVisible(), qPrintable(name));
            control(name)->show();
        }
        // A point that every panel covers: each hidden in turn uncovers the next.
        const QPoint probe(60, 150);
        for (const QString& name : topDown) {
            // childAt returns the deepest control at the point, hence the isAncestorOf check
            // against the panel.
            QWidget* hit = window_->childAt(probe);
            QVERIFY2(hit && (hit == control(name) || control(name)->isAncestorOf(hit)),
                     qPrintable(name + " is not on top"));
            // Hiding the current top panel makes the next name in the list the expected one on the
            // following pass.
            control(name)->hide();
        }
        QWidget* members = control("编辑框5");
        QWidget* hit = window_->childAt(probe);
        QVERIFY(hit == members || members->isAncestorOf(hit));
    }

    // Inside a panel, where two controls overlap, the one named first is seen.
    void stackedInsidePanels_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // The prank photo covers the amount controls until a mode start hides it.
        for (const char* amountControl : {"标签16", "编辑框19", "按钮30"})
            QTest::addRow("图片框2 over %s", amountControl) << "选择夹4" << "图片框2" << amountControl;
    }
    void stackedInsidePanels()
    {
        QFETCH(QString, panel);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        window_->show();
        control(panel)->show();
        QWidget* below = control(lower);
        // The lower control's centre, in window coordinates, is where childAt is asked.
        const QPoint centre = below->mapTo(window_, below->rect().center());
        QWidget* hit = window_->childAt(centre);
        QVERIFY2(hit && (hit == control(upper) || control(upper)->isAncestorOf(hit)),
                 qPrintable(upper + " does not cover " + lower));
        control(upper)->hide();
        hit = window_->childAt(centre);
        // With the upper control hidden, the lower one must be the next thing at that point, not
        // another control between them.
        QVERIFY2(hit && (hit == below || below->isAncestorOf(hit)), qPrintable(lower + " is not next below"));
    }

    void timersAndTips()
    {
        const QList<std::pair<const char*, int>> periods{{"时钟2", 1000}, {"时钟3", 1000}, {"时钟4", 500}};
        for (const auto& [name, period] : periods) {
            auto* timer = window_->findChild<QTimer*>(name);
            QVERIFY2(timer, name);
            QCOMPARE(timer->interval(), period);
            // The timers are running already after construction, before the window is shown.
            QVERIFY(timer->isActive());
        }
        const QList<std::pair<const char*, QString>> tips{
            {"按钮16", "输入内容点击此按钮内容即可在顶部小喇叭位置滚动出来"},
            {"按钮17", "输入双方队伍名字后点击此按钮即可将队伍名转换为您设置的名字"},
            {"按钮20", "点击打开更多设置，各种小游戏尽在其中"},
            {"单选框5", "初级装逼仅支持10-99之间充值"},
            {"单选框6", "高级装逼仅支持100-999之间充值"},
            {"单选框7", "终极装逼，慎用！"},
        };
        for (const auto& [name, tip] : tips)
            QCOMPARE(control(name)->toolTip(), tip);
    }

    // "重新开始" clears the tally, ends the banner's message and clears the calculator.
    void resetReachesBannerAndCalculator()
    {
        auto& ui = window_->ui();
        ui.编辑框1->setText(QStringLiteral("5"));
        ui.编辑框10->setText(QStringLiteral("1+2"));
        ui.编辑框14->setText(QStringLiteral("3"));
        ui.编辑框11->setText(QStringLiteral("欢迎"));
        // The banner's message is started by calling its click handler directly, so the reset has
        // a message to end.
        window_->banner().按钮16_clicked();
        QTest::mouseClick(ui.按钮1, Qt::LeftButton);
        // The explicit QWidget* list lets line edits and the label share one loop.
        for (QWidget* emptied : std::initializer_list<QWidget*>{ui.编辑框1, ui.编辑框10, ui.编辑框14, ui.标签1})
            QVERIFY2(gui::text(emptied).empty(), qPrintable(emptied->objectName()));
        QCOMPARE(window_->banner().message(), std::string());
        // The tally's own state is cleared too, not only the edit showing it.
        QCOMPARE(window_->tally().state().lollipopTotal, std::string());
    }
};

// QTEST_MAIN makes the program's main; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
