#include "modal.h"

#include <QTest>

namespace support {

AnswerModals::AnswerModals(QString button, std::function<void(QWidget*)> whileShown)
    : watch_([this, button = std::move(button), whileShown = std::move(whileShown)](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        shown_.append({modal->windowTitle(), gui::windowTexts(modal), box ? box->icon() : QMessageBox::NoIcon,
                       modal->parentWidget()});
        if (whileShown)
            whileShown(modal);
        if (button.isEmpty())
            modal->close();
        else
            QVERIFY2(gui::pressButton(modal, button), qPrintable(button));
    })
{
}

} // namespace support
