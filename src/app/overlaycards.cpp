#include "app/overlaycards.h"

#include "gui/controls.h"

namespace overlaycards {

overlay::Card prize(const prizes::Prize& prize)
{
    return {QStringLiteral("prize"), prize.noWin ? QStringLiteral("未中奖") : QStringLiteral("抽奖结果"),
            QString::fromUtf16(prize.windowText.data(), qsizetype(prize.windowText.size())), {}, 0};
}

overlay::Card dice(const dice::Faces& faces)
{
    const int sum = faces[0] + faces[1] + faces[2];
    return {QStringLiteral("dice"), QStringLiteral("掷骰子"), QStringLiteral("共 %1 点").arg(sum),
            {faces[0], faces[1], faces[2]}, 0};
}

overlay::Card guess(const std::string& typed, const guessing::Answer& answer)
{
    const QString number = gui::decode(typed).trimmed();
    QString text;
    switch (answer.verdict) {
    case guessing::Verdict::correct: text = QStringLiteral("%1 猜对啦！").arg(number); break;
    case guessing::Verdict::tooBig: text = QStringLiteral("%1 大了").arg(number); break;
    case guessing::Verdict::tooSmall: text = QStringLiteral("%1 小了").arg(number); break;
    }
    if (answer.limitReached)
        text += QStringLiteral("，次数用完");
    return {QStringLiteral("guess"), QStringLiteral("猜数字"), text, {}, 0};
}

} // namespace overlaycards
