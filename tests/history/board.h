#pragma once
// The main window's controls with the tally and what its reset clears: the
// fixture the undo and store tests share.
#include "calc/calculator.h"
#include "gui/controls.h"
#include "tally/banner.h"
#include "tally/tally.h"
#include "ui_mainwindow.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

struct Board {
    QWidget window;
    Ui::MainWindow ui;
    QTimer 时钟2;
    QTimer 时钟4;
    Banner banner;
    Calculator calculator;
    Tally tally;

    Board()
        : banner((ui.setupUi(&window), ui), 时钟4)
        , calculator(*ui.编辑框10, *ui.编辑框14)
        , tally(ui, 时钟2, banner, calculator)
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

    // What undo must bring back: totals, gap, team names and member lists.
    QStringList shown() const
    {
        QStringList texts;
        for (const QWidget* control : {static_cast<QWidget*>(ui.编辑框1), static_cast<QWidget*>(ui.编辑框2),
                                       static_cast<QWidget*>(ui.编辑框7), static_cast<QWidget*>(ui.分组框3),
                                       static_cast<QWidget*>(ui.分组框4), static_cast<QWidget*>(ui.编辑框5),
                                       static_cast<QWidget*>(ui.编辑框6)})
            texts << gui::decode(gui::text(control));
        return texts;
    }
};
