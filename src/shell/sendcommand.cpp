#include "shell/sendcommand.h"

#include "core/controlwords.h"
#include "gui/appsettings.h"
#include "gui/controltoken.h"
#include "overlay/overlay.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace shell {

namespace {

void say(std::FILE* to, const QString& text)
{
    std::fputs((text + '\n').toLocal8Bit().constData(), to);
    std::fflush(to);
}

QString refusalMessage(const QByteArray& body)
{
    const QJsonObject error = QJsonDocument::fromJson(body).object();
    return error.value("message").toString(QString::fromUtf8(body).trimmed());
}

} // namespace

int sendCommand(const QStringList& words)
{
    std::vector<std::string> utf8;
    for (const QString& word : words)
        utf8.push_back(word.toStdString());
    const auto request = control::requestForWords(utf8);
    if (const auto* wrong = std::get_if<std::string>(&request)) {
        say(stderr, QStringLiteral("vorlix --send: %1\nusage: vorlix --send %2")
                        .arg(QString::fromStdString(*wrong), QString::fromLatin1(control::wordsUsage)));
        return 2;
    }

    const gui::AppSettings settings;
    const QByteArray token = gui::ControlToken().read();
    const uint port = settings.value(QStringLiteral("controlPort")).toUInt();
    const QString turnOn = QStringLiteral("turn it on in Vorlix: right-click the tray icon, \"允许其他程序控制…\"");
    if (settings.value(QStringLiteral("control")) != QStringLiteral("on") || token.isEmpty() || port == 0 || port > 65535) {
        say(stderr, QStringLiteral("vorlix --send: control by other programs is off; ") + turnOn);
        return 4;
    }

    const overlay::SentAnswer answer = overlay::sendControlRequest(quint16(port), token, std::get<control::Request>(request));
    if (answer.status == 0) {
        say(stderr, QStringLiteral("vorlix --send: Vorlix is not running (%1)").arg(answer.error));
        return 3;
    }
    say(stdout, QString::fromUtf8(answer.body).trimmed());
    if (answer.status >= 200 && answer.status < 300)
        return 0;
    if (answer.status == 503 && answer.body.contains("\"control_off\"")) {
        say(stderr, QStringLiteral("vorlix --send: control by other programs is off; ") + turnOn);
        return 4;
    }
    say(stderr, QStringLiteral("vorlix --send: refused (%1): %2").arg(answer.status).arg(refusalMessage(answer.body)));
    return 1;
}

} // namespace shell
