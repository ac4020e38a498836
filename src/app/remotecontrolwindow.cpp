#include "app/remotecontrolwindow.h"

#include "app/remotecontrol.h"
#include "gui/controls.h"
#include "gui/messagebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int exampleCount = 3;

} // namespace

RemoteControlWindow::RemoteControlWindow(RemoteControl& control, QWidget* parent)
    : QWidget(parent, Qt::Window), control_(control)
{
    setObjectName(QStringLiteral("remoteControlWindow"));
    setWindowTitle(QStringLiteral("允许其他程序控制"));

    auto* grid = new QGridLayout(this);
    switch_ = new QCheckBox(QStringLiteral("允许其他程序控制比分（机器人、按键盒、脚本）"), this);
    switch_->setObjectName(QStringLiteral("controlSwitch"));
    grid->addWidget(switch_, 0, 0, 1, 3);
    connect(switch_, &QCheckBox::clicked, this, [this](bool on) { switched(on); });

    address_ = addCopyableRow(*grid, QStringLiteral("地址："), QStringLiteral("controlAddress"));
    token_ = addCopyableRow(*grid, QStringLiteral("令牌："), QStringLiteral("controlToken"));
    // Hosts share their screen: the token shows only when copied out.
    token_->setEchoMode(QLineEdit::Password);
    auto* regenerate = new QPushButton(QStringLiteral("重新生成"), this);
    regenerate->setObjectName(QStringLiteral("controlRegenerate"));
    grid->addWidget(regenerate, grid->rowCount(), 2);
    connect(regenerate, &QPushButton::clicked, this, [this] { this->regenerate(); });

    auto* hint = new QLabel(QStringLiteral("令牌只在本机使用，别让观众看到。重新生成后旧令牌立即失效。"), this);
    hint->setWordWrap(true);
    grid->addWidget(hint, grid->rowCount(), 0, 1, 3);
    for (int i = 0; i < exampleCount; ++i)
        examples_.append(addCopyableRow(*grid, i == 0 ? QStringLiteral("示例：") : QString(),
                                        QStringLiteral("controlExample%1").arg(i + 1)));
    grid->setColumnMinimumWidth(1, 420);
    refresh();
}

QLineEdit* RemoteControlWindow::addCopyableRow(QGridLayout& grid, const QString& caption, const QString& name)
{
    const int row = grid.rowCount();
    auto* line = new QLineEdit(this);
    line->setObjectName(name);
    line->setReadOnly(true);
    auto* copy = new QPushButton(QStringLiteral("复制"), this);
    copy->setObjectName(name + QStringLiteral("Copy"));
    connect(copy, &QPushButton::clicked, this, [this, line] {
        // The token's box shows dots: copy what it holds, not what it shows.
        QApplication::clipboard()->setText(line == token_ ? QString::fromLatin1(control_.token()) : line->text());
    });
    grid.addWidget(new QLabel(caption, this), row, 0);
    grid.addWidget(line, row, 1);
    grid.addWidget(copy, row, 2);
    return line;
}

void RemoteControlWindow::refresh()
{
    const bool on = control_.isOn();
    switch_->setChecked(on);
    const QString address = on ? control_.address() : QStringLiteral("（未开启）");
    address_->setText(address);
    token_->setText(QString::fromLatin1(control_.token()));
    token_->setPlaceholderText(QStringLiteral("开启后生成"));
    const QString tokenFile = QDir::toNativeSeparators(control_.tokenFile());
    const QString base = on ? control_.address() : QStringLiteral("http://127.0.0.1:端口/api/v1/");
    const QString texts[exampleCount] = {
        QStringLiteral("vorlix --send add 1 10"),
        QStringLiteral("vorlix --send banner \"感谢老板的火箭\""),
        QStringLiteral("curl -H \"Authorization: Bearer $(cat %1)\" -d '{\"amount\":10}' %2teams/1/add").arg(tokenFile, base),
    };
    for (int i = 0; i < exampleCount; ++i)
        examples_[i]->setText(texts[i]);
}

void RemoteControlWindow::switched(bool on)
{
    if (!control_.setOn(on) && on)
        gui::messageBox(gui::bytes(u"其他程序控制无法开启。"), gui::ErrorIcon, gui::bytes(u"Vorlix"));
    refresh();
}

void RemoteControlWindow::regenerate()
{
    if (control_.regenerateToken().isEmpty())
        gui::messageBox(gui::bytes(u"新令牌无法保存，旧令牌仍然有效。"), gui::ErrorIcon, gui::bytes(u"Vorlix"));
    refresh();
}
