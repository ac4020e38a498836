#pragma once
// Answers each modal window (message box or popup) shown while it lives, as
// the host would: reads what it shows, then presses one of its buttons.
#include "gui/modalwatch.h"

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

namespace support {

struct ShownModal {
    QString title;
    // Its visible texts, one per line (gui::windowTexts).
    QString texts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
};

class AnswerModals {
public:
    // Presses button in every modal window; whileShown runs first, inside the
    // window's loop, to read the program's state at that moment. An empty
    // button closes the window by its close box instead.
    explicit AnswerModals(QString button = QStringLiteral("确定"),
                          std::function<void(QWidget* modal)> whileShown = {});

    const QList<ShownModal>& shown() const { return shown_; }
    int count() const { return int(shown_.size()); }

private:
    QList<ShownModal> shown_;
    gui::ModalWatch watch_;
};

} // namespace support
