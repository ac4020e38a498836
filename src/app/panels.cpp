#include "app/panels.h"

#include "app/settingspanel.h"
#include "games/gamespage.h"
#include "gui/controls.h"

#include <QApplication>
#include <QPushButton>

namespace {

// A game added to the games page: its opening button, in the page's first free place.
void addGamesPageButton(PanelNeeds& needs, const PanelRow& row)
{
    const QString name = QString::fromUtf16(row.opening);
    if (!needs.panel<SettingsPanel>().gamesPage().addButton(name, QString::fromUtf16(row.openingCaption)))
        qWarning("no free place on the games page for %s", qPrintable(name));
}

} // namespace

Panels::Panels(QPushButton& 按钮20, std::function<void()> buildPanels)
    : 按钮20_(按钮20)
    , buildPanels_(std::move(buildPanels))
{
    QObject::connect(&按钮20_, &QPushButton::clicked, &按钮20_, [this] { 按钮20_clicked(); });
}

void Panels::destroy()
{
    for (auto each = panels_.rbegin(); each != panels_.rend(); ++each)
        delete each->panel.data();
    panels_.clear();
}

void Panels::build(PanelNeeds needs, std::span<const PanelRow> rows)
{
    if (built())
        return;
    for (const PanelRow& row : rows) {
        QWidget* panel = row.build(needs);
        panel->move(row.place);
        needs.built.push_back(panel);
        panels_.push_back({panel, &row});
    }
    // Once all are built: a button may lie on any panel.
    for (const Built& each : panels_) {
        if (each.row->openingCaption)
            addGamesPageButton(needs, *each.row);
    }
    for (const Built& each : panels_) {
        QWidget* panel = each.panel;
        if (each.row->opening)
            connectButton(needs.window, each.row->opening, [panel] { panel->show(); });
        if (each.row->closing)
            connectButton(needs.window, each.row->closing, [this, panel] { hide(panel); });
    }
}

void Panels::connectButton(QWidget& window, const char16_t* name, std::function<void()> clicked)
{
    auto* button = window.findChild<QPushButton*>(QString::fromUtf16(name));
    if (!button) {
        qWarning("no panel button %s", qPrintable(QString::fromUtf16(name)));
        return;
    }
    QObject::connect(button, &QPushButton::clicked, button, std::move(clicked));
}

void Panels::按钮20_clicked()
{
    // The caption alone decides, compared byte for byte.
    if (gui::text(&按钮20_) == gui::bytes(openSettingsCaption)) {
        if (buildPanels_)
            buildPanels_();
        if (built())
            panels_.front().panel->show();
        gui::setText(&按钮20_, gui::bytes(u"关闭设置"));
        gui::setTip(&按钮20_, gui::bytes(u"再次点击即可恢复Vorlix主界面"));
        return;
    }
    for (const Built& each : panels_) {
        if (each.row->closesWithSettings)
            hide(each.panel);
    }
    gui::setText(&按钮20_, gui::bytes(openSettingsCaption));
    gui::setTip(&按钮20_, gui::bytes(openSettingsTip));
}

// Qt would pass the focus of a hidden panel on to the next control, a total,
// with its text selected for overtyping; 按钮20 is always there to take it.
void Panels::hide(QWidget* panel)
{
    if (panel->isAncestorOf(QApplication::focusWidget()))
        按钮20_.setFocus();
    panel->hide();
}
