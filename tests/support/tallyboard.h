#pragma once
// The main window's controls with the tally model shown on them: the fixture
// of the tally, undo and crash-safe store tests.
#include "core/tallymodel.h"
#include "gui/controls.h"
#include "support/mainform.h"
#include "tally/tallyview.h"

#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

namespace support {

struct TallyBoard : MainForm {
    QTimer 时钟2;
    tally::Model tally;
    TallyView view{ui, 时钟2, tally};

    TallyBoard()
    {
        window.show();
        window.activateWindow();
    }

    void click(const QString& name)
    {
        auto* button = window.findChild<QPushButton*>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // What undo must bring back: totals, gap, team names, member lists.
    QStringList shown() const
    {
        QStringList texts;
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 ui.编辑框1, ui.编辑框2, ui.编辑框7, ui.分组框3, ui.分组框4, ui.编辑框5, ui.编辑框6})
            texts << gui::decode(gui::text(control));
        return texts;
    }
};

} // namespace support
